"""Saves the workshop, the greenhouse, the summer kitchen, the oven, the bench, the old fence and the bridge
that _workshops draws, with their clips."""

from board.buildings._workshops import (BENCH, BRIDGE, BRIDGE_FRONT, FENCE, FENCE_BODY, FENCE_BODY_CUT, FENCE_PARTS, GREENHOUSE, KITCHEN, KITCHEN_SMOKE, OVEN, OVEN_SMOKE,
                                        WORKSHOP, bench, bench_block, bench_hammer, bridge, greenhouse,
                                        greenhouse_block, greenhouse_ruins, inset, kitchen, kitchen_block,
                                        kitchen_fire, kitchen_ruins, old_fence, oven, oven_fire, paint_pots, smoke, smoke_puffs, workplace, workshop, workshop_block,
                                        workshop_ruins, yard_ground, yard_shadow)
from board.buildings._yard import NOTHING, Footprint, building_clips, cut_into_parts, save_building, still, write_clips
from kit.svg import save

FRAMES = 4
SMOKE_STEPS = 12

save_building("bl_workshop", workshop(), workshop_ruins(), yard_ground(WORKSHOP, seed=31),
              yard_shadow(WORKSHOP, workshop_block()))
save("bl_workshop_paint", paint_pots())
save("bl_workshop_workplace", workplace())

save_building("bl_greenhouse", greenhouse(), greenhouse_ruins(), yard_ground(GREENHOUSE, seed=32),
              yard_shadow(GREENHOUSE, greenhouse_block()))

save_building("bl_summer_kitchen", kitchen(), kitchen_ruins(), yard_ground(KITCHEN, seed=33),
              yard_shadow(KITCHEN, kitchen_block()))
for step in range(FRAMES):
    save(f"bl_summer_kitchen_work_{step}", kitchen_fire(step), outline=[])

save_building("bl_oven", oven(), oven(broken=True), yard_ground(OVEN, seed=34), yard_shadow(OVEN, inset(OVEN, 0.8)))
for step in range(FRAMES):
    save(f"bl_oven_work_{step}", oven_fire(step), outline=[])

save_building("bl_bench", bench(), bench(broken=True), yard_ground(BENCH, seed=35), yard_shadow(BENCH, bench_block()))
for step in range(FRAMES):
    save(f"bl_bench_work_{step}", bench_hammer(step), outline=[])

fence_parts = cut_into_parts("bl_old_fence", FENCE, FENCE_BODY, FENCE_BODY_CUT, FENCE_PARTS, old_fence(),
                             "bl_old_fence_body", along="v")
save("bl_bridge_body", bridge(near=False))
save("bl_bridge_front", Footprint.on_own_corner(BRIDGE_FRONT, bridge(far=False)))
save("bl_bridge_ruins", bridge(broken=True))

smoke_puffs("workshops_smoke", save)

# Where hints and bars stand, in art pixels from the front corner, upward.
WORKSHOP_ICON = [-20, 170]
GREENHOUSE_ICON = [0, 130]
KITCHEN_ICON = [0, 140]
OVEN_ICON = [0, 120]
BENCH_ICON = [0, 140]
FENCE_ICON = [117, 110]
BRIDGE_ICON = [63, -40]


def smoke_loop(origin, icon):
    return {"fps": 6, "icon": icon, "frames": [smoke(origin, step, SMOKE_STEPS, "workshops_smoke")
                                               for step in range(SMOKE_STEPS)]}


def working(kind, icon, origin=None):
    """What plays while it makes something: its fire or its hammer, and the smoke over it."""
    frames = []
    for step in range(SMOKE_STEPS):
        frame = still(f"{kind}_work_{step % FRAMES}")
        if origin:
            frame += smoke(origin, step, SMOKE_STEPS, "workshops_smoke")
        frames.append(frame)
    return {"fps": 8, "icon": icon, "frames": frames}


def building(kind, yard, icon, extra=None, body=None):
    clips = building_clips(kind, yard, icon, body)
    clips.update(extra or {})
    return clips


write_clips("workshops.clips", {
    "bl_workshop": {"size": list(WORKSHOP.size), "clips": building("bl_workshop", WORKSHOP, WORKSHOP_ICON, body=((2, -1), (7, 8)), extra={
        "paint": {"frames": [still("bl_workshop_paint")]},
        "workplace": {"frames": [still("bl_workshop_workplace")]}})},
    "bl_greenhouse": {"size": list(GREENHOUSE.size), "clips": building("bl_greenhouse", GREENHOUSE, GREENHOUSE_ICON)},
    "bl_summer_kitchen": {"size": list(KITCHEN.size), "clips": building("bl_summer_kitchen", KITCHEN, KITCHEN_ICON, {
        "work": working("bl_summer_kitchen", KITCHEN_ICON, KITCHEN_SMOKE),
        "complete_above": smoke_loop(KITCHEN_SMOKE, KITCHEN_ICON)})},
    "bl_oven": {"size": list(OVEN.size), "clips": building("bl_oven", OVEN, OVEN_ICON, {
        "work": working("bl_oven", OVEN_ICON, OVEN_SMOKE)})},
    "bl_bench": {"size": list(BENCH.size), "clips": building("bl_bench", BENCH, BENCH_ICON, {
        "work": working("bl_bench", BENCH_ICON)})},
    # Both stand on one cell, and the parts table lays their rest out from there.
    "bl_old_fence": {"size": list(FENCE.size), "clips": {
        "ruins": {"frames": [still("bl_old_fence_body")], "icon": FENCE_ICON}, **fence_parts}},
    "bl_bridge": {"size": [1, 1], "clips": {
        "complete": {"frames": [still("bl_bridge_body")], "icon": BRIDGE_ICON},
        "ruins": {"frames": [still("bl_bridge_ruins")], "icon": BRIDGE_ICON},
        "front": {"frames": [still("bl_bridge_front")]}, "front_ruins": NOTHING}},
})
