/*
 * Swaps the pictures of objects that are damaged step by step. Show takes off what is under the
 * fixed aliases "step" and "anim" and puts the new clips there, so Shown and the highlighting find
 * the current step without knowing its number. Clips are reached through the ObjectPictures port;
 * without it, or without a visual layer, Has is false, Count is 0 and Shown is null.
 */
#include "objects/garbage/step_clips.h"

#include <fmt/core.h>

#include "board/objects/object_pictures.h"
#include "engine/base/port.h"

namespace quoffles::StepClips {
namespace {

ObjectPictures* Pictures() {
    return Port<ObjectPictures>::Get().Get();
}

}  // namespace

std::vector<std::string> HighlightedClips() {
    return {std::string(kStep), std::string(kGround)};
}

bool Has(const BoardObject& object, std::string_view name) {
    ObjectPictures* pictures = Pictures();
    return pictures && object.VisualLayer() && pictures->HasClip(*object.VisualLayer(), name);
}

int Count(const BoardObject& object) {
    // With step1, step2 and step4 the count is 2, because the gap at step3 ends the loop.
    int count = 0;
    while (Has(object, Name(count + 1))) ++count;
    return count;
}

std::string Name(int step) {
    return fmt::format("{}{}", kStep, step);
}

void Show(BoardObject& object, std::string_view name, const Vec2* animOffset) {
    ObjectPictures* pictures = Pictures();
    Node* layer = object.VisualLayer();
    const ModeFlags lit = object.Highlighted() ? ModeFlags::HIGHLIGHTED : ModeFlags::NONE;
    if (pictures && layer) {
        // The ground is laid once and kept through later steps; only step, companion and shadow
        // are replaced.
        if (Has(object, kGround) && !pictures->ClipOf(*layer, BoardObject::C_GROUND))
            object.SetGround(kGround, 0, lit);
        object.SetShadow({});
        pictures->RemoveClip(*layer, kStep);
        pictures->RemoveClip(*layer, kAnim);
        // When the named clip is missing, no step is shown at all, as the old one is already
        // removed.
        if (Has(object, name)) {
            object.SetShadow(name);
            object.AddAnimation(name, lit, kStep, 1);
        }
        const std::string companion = std::string(name) + std::string(kAnimSuffix);
        if (Has(object, companion)) {
            const ModeFlags looping = ModeFlags::LOOP | ModeFlags::AUTOPLAY;
            if (animOffset) {
                object.AddAnimation(companion, looping, *animOffset, *animOffset, kAnim, 1);
            } else {
                object.AddAnimation(companion, looping, kAnim, 1);
            }
        }
    }
    object.SetDirty(DirtyFlags::COLLIDER);
}

AnimationPtr Shown(const BoardObject& object) {
    ObjectPictures* pictures = Pictures();
    return pictures && object.VisualLayer() ? pictures->ClipOf(*object.VisualLayer(), kStep) : nullptr;
}

}  // namespace quoffles::StepClips
