#pragma once

#include <string_view>

#include "board/animation/animation_timeline.h"
#include "core/level/cell.h"
#include "engine/scene/component.h"

namespace quoffles {

class BoardObject;

/// A picture that stands still on a rectangle of its own beside a building's body: a fence, a flower bed, a
/// piece of scaffolding. It is one frame of a clip, shown below the building's visual layer at the depth of
/// its own rectangle, and cut into columns by that rectangle, so that a long fence hides a passer-by only
/// where it stands before him. It goes with its node.
class PartPicture final : public Component, public TimelineOwner {
public:
    /// Null when there is no such clip. The rectangle's front corner lies `offset` cells before the
    /// building's position, and the picture stands on that corner, as the art draws every part.
    static PartPicture* Show(BoardObject& building, AnimationPtr clip, int frame, Cell offset, Vec2i size);

    PartPicture(const BoardObject& building, Vec2i size) : m_Building(building), m_Size(size) {}

    bool IsFlipped() const override;
    Vec2i ImageSize() const override;

private:
    const BoardObject& m_Building;
    Vec2i m_Size;
};

}  // namespace quoffles
