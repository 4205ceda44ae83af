#include "objects/buildings/part_picture.h"

#include <fmt/core.h>

#include "board/objects/board_object.h"
#include "engine/scene/node.h"

namespace quoffles {

PartPicture* PartPicture::Show(BoardObject& building, AnimationPtr clip, int frame, Cell offset, Vec2i size) {
    Node* layer = building.VisualLayer();
    if (!clip || !layer) return nullptr;
    Node& node = layer->AddChild(fmt::format("{}:{}", building.Kind().ToString(), clip->name));
    PartPicture& picture = node.Add<PartPicture>(building, size);
    VOAnimationTimeline& timeline = node.Add<VOAnimationTimeline>();
    timeline.SetOwner(picture);
    // Minus half the rectangle stands the picture on the building's front corner, and the offset moves it
    // onto the rectangle's. The depth is that of the rectangle's middle.
    const Vec2 at = -Vec2(size) / 2.0f - Vec2(offset);
    timeline.AddAnimation(std::move(clip), ModeFlags::NONE, at, at + 0.5f, "part");
    timeline.GotoAndStop("part", frame);
    return &picture;
}

bool PartPicture::IsFlipped() const {
    return m_Building.Flipped();
}

Vec2i PartPicture::ImageSize() const {
    return m_Building.Flipped() ? Vec2i(m_Size.y, m_Size.x) : m_Size;
}

}  // namespace quoffles
