"""Saves the craft houses that _crafts draws, whole and in ruins, with the parts of the flower shop and the
jeweller's, what plays while each works, and their clips."""

from board.buildings import _crafts as c
from board.buildings._workshops import inset, smoke, yard_ground, yard_shadow
from board.buildings._yard import building_clips, save_building, still, write_clips
from kit.palette import GOLD
from kit.svg import group, save

STEPS = 12


def smoke_frames(origin):
    return [smoke(origin, step, STEPS, "workshops_smoke") for step in range(STEPS)]


def loop(frames, icon, fps=6):
    return {"fps": fps, "icon": icon, "frames": frames}


def with_smoke(sprites, origin):
    """Frames of the sprites in turn, each with the smoke of its step over them."""
    puffs = smoke_frames(origin) if origin else [[] for _ in range(STEPS)]
    return [still(sprites[step % len(sprites)]) + puffs[step] if sprites else puffs[step] for step in range(STEPS)]


clips = {}


def building(kind, footprint, body, ruins, block, icon, seed, work=None, above=None, parts=None, scaffolded=None):
    """`scaffolded` is the parts table's body, where the kind has one, round which the scaffolds stand."""
    save_building(kind, body, ruins, yard_ground(footprint, seed=seed), yard_shadow(footprint, block))
    main = building_clips(kind, footprint, icon, scaffolded)
    if work:
        main["work"] = loop(work, icon, 8)
    if above:
        main["complete_above"] = loop(above, icon, 8)
    main.update(parts or {})
    clips[kind] = {"size": list(footprint.size), "clips": main}


def overlays(kind, drawings):
    names = []
    for step, drawing in enumerate(drawings):
        names.append(f"{kind}_work_{step}")
        save(names[-1], drawing, outline=[])
    return names


# The manor kitchen: smoke from both chimneys while it cooks.
building("bl_rich_kitchen", c.RICH_KITCHEN, c.rich_kitchen(), c.rich_kitchen_ruins(), c.rich_kitchen_block(), [0, 150], 61,
         work=with_smoke(None, c.RICH_KITCHEN_SMOKE))

building("bl_furniture_workshop", c.FURNITURE, c.furniture(), c.furniture_ruins(), c.furniture_block(), [0, 150], 62,
         work=[frame + glint for frame, glint in zip(with_smoke(None, c.FURNITURE_SMOKE),
                                                    [still(n) for n in overlays("bl_furniture_workshop", [
                                                        c.glints(c.FURNITURE, [(5.8, 3.4, 20), (2.6, 5.8, 16)], s)
                                                        for s in range(6)])] * 2)])

press_drops = overlays("bl_juice_press", [c.falling(c.PRESS, (4.3 + 0.9, 3.8 + 0.4, 6), s, GOLD) for s in range(6)])
press_beam = overlays("bl_juice_press_beam", [c.PRESS.place(c.press(turn)) for turn in (0, 0.6, 1, 0.6, 0, -0.6, -1, -0.6)])
building("bl_juice_press", c.PRESS, c.press_house(), c.press_ruins(), c.press_block(), [20, 130], 63,
         work=[still(press_beam[s % 8]) + still(press_drops[s % 6]) for s in range(24)])

soup = overlays("bl_soup_pot", [c.soup_fire(s) for s in range(4)])
building("bl_soup_pot", c.SOUP, c.soup_pot(), c.soup_pot_ruins(), inset(c.SOUP, 0.8), [0, 150], 64,
         work=with_smoke(soup, c.SOUP_SMOKE))

pinwheel = overlays("bl_toy_factory_pinwheel", [group(c.pinwheel(turn), at=c.TOYS_PINWHEEL)
                                                for turn in range(0, 90, 15)])
toy_glints = overlays("bl_toy_factory", [c.glints(c.TOYS, [(4.8, 1.6, 20), (4.8, 4.4, 26), (1.6, 5.4, 20)], s)
                                         for s in range(6)])
building("bl_toy_factory", c.TOYS, c.toy_house(), c.toy_house_ruins(), c.toys_block(), [0, 170], 65,
         work=[still(toy_glints[s % 6]) for s in range(6)], above=[still(n) for n in pinwheel])

flower_glints = overlays("bl_flower_shop", [c.glints(c.FLOWER_SHOP, [(7.4, 4.6, 24), (6.6, 1.4, 22), (8.2, 7.4, 26)], s)
                                            for s in range(6)])
save("bl_flower_shop_part1", c.pot_stand(c.FLOWER_PART1, [c.ALERT.light, c.GOLD.light, c.LILAC.dark]))
save("bl_flower_shop_part2", c.pot_stand(c.FLOWER_PART2, [c.LILAC.light, c.ALERT.light]))
building("bl_flower_shop", c.FLOWER_SHOP, c.flower_shop(), c.flower_shop_ruins(), c.flower_shop_block(), [-40, 170], 66,
         work=[still(n) for n in flower_glints],
         parts={"part1": {"frames": [still("bl_flower_shop_part1")]},
                "part2": {"frames": [still("bl_flower_shop_part2")]}}, scaffolded=((3, 1), (6, 9)))

ripples = overlays("bl_paint_tank", [c.PAINT.place(c.vat(3.8, 1.6, c.ALERT, r), c.vat(1.6, 4.4, c.SKY, -r),
                                                   c.vat(4.2, 4.4, c.GOLD, r)) for r in (0, 1, 2, 1, 0, -1, -2, -1)])
building("bl_paint_tank", c.PAINT, c.paint_vats(), c.paint_vats_ruins(), inset(c.PAINT, 0.6), [0, 120], 67,
         work=[still(n) for n in ripples])

sushi_glints = overlays("bl_sushibar", [c.glints(c.SUSHI, [(1.8, 4.75, 20), (2.6, 4.75, 20), (3.4, 4.75, 20)], s)
                                        for s in range(6)])
building("bl_sushibar", c.SUSHI, c.sushi_bar(), c.sushi_bar_ruins(), c.sushi_block(), [0, 130], 68,
         work=[still(n) for n in sushi_glints])

building("bl_jam_maker", c.JAM_HOUSE, c.jam_cottage(), c.jam_cottage_ruins(), c.jam_block(), [0, 140], 69,
         work=with_smoke(None, c.JAM_SMOKE))

cranks = overlays("bl_candy_machine", [c.candy_machine(turn) for turn in range(2)])
sweets = overlays("bl_candy_machine_sweet", [c.falling(c.CANDY_MACHINE, (3.6 + 0.5, 3.6 + 0.5, 18), s, c.ALERT, fall=16)
                                             for s in range(6)])
building("bl_candy_machine", c.CANDY_MACHINE, c.candy_machine(), c.candy_machine_ruins(), inset(c.CANDY_MACHINE, 0.8),
         [0, 150], 70, work=[still(cranks[(s // 3) % 2]) + still(sweets[s % 6]) for s in range(12)])

kiln_glow = overlays("bl_ancient_oven", [c.kiln(lit) for lit in (0.2, 0.6, 1.0, 0.6)])
building("bl_ancient_oven", c.KILN, c.kiln(), c.kiln_ruins(), inset(c.KILN, 1.0), [0, 140], 71,
         work=with_smoke(kiln_glow, c.KILN_SMOKE))

hearth_fire = overlays("bl_ancient_kitchen", [c.hearth_fire(s) for s in range(4)])
building("bl_ancient_kitchen", c.HEARTH, c.hearth(), c.hearth_ruins(), c.hearth_block(), [0, 160], 72,
         work=with_smoke(hearth_fire, c.HEARTH_SMOKE))

building("bl_coffeehouse", c.COFFEE_HOUSE, c.coffee_house(), c.coffee_house_ruins(), c.coffee_block(), [0, 150], 73,
         work=with_smoke(None, c.COFFEE_SMOKE))

sways = overlays("bl_dryer", [c.drying_racks(sway) for sway in (0, 2, 3, 2, 0, -2, -3, -2)])
building("bl_dryer", c.DRYER, c.drying_racks(), c.drying_racks_ruins(), inset(c.DRYER, 0.7), [0, 120], 74,
         work=[still(n) for n in sways])

jeweler_glints = overlays("bl_jeweler", [c.glints(c.JEWELER, [(3.0, 7.4, 24), (5.0, 7.6, 24), (7.2, 7.8, 24)], s)
                                         for s in range(6)])
save("bl_jeweler_table", c.jeweler_table())
building("bl_jeweler", c.JEWELER, c.jeweler(), c.jeweler_ruins(), c.jeweler_block(), [-20, 170], 75,
         work=[still(n) for n in jeweler_glints],
         parts={"table": {"frames": [still("bl_jeweler_table")]}}, scaffolded=((3, 4), (7, 6)))

building("bl_shoes_workshop", c.SHOES, c.shoemaker(), c.shoemaker_ruins(), c.shoes_block(), [0, 140], 76,
         work=with_smoke(None, c.SHOES_SMOKE))

furnace = overlays("bl_smeltery", [c.smeltery(lit) for lit in (0.2, 0.6, 1.0, 0.6)])
building("bl_smeltery", c.SMELTERY, c.smeltery(), c.smeltery_ruins(), c.FURNACE, [0, 170], 77,
         work=with_smoke(furnace, c.SMELTERY_SMOKE))

write_clips("crafts.clips", clips)
