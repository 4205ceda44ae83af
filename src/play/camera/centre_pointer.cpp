/*
 * Shows a ring with an optional sign and a ground patch at a world point, built from sprites on
 * two nested nodes. The outer node carries the position and the zoom's scale, the inner body the
 * click's scale, so placing the pointer and playing a click do not overwrite each other. The calls
 * that change the look go through handles that Wake fills, so Wake must have run first.
 */
#include "play/camera/centre_pointer.h"

#include "engine/animation/motion.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "play/camera/area_manager.h"

namespace quoffles {
namespace {

Node& AddSprite(Node& parent, std::string name, std::string_view sprite, int order, Vec2 at = {}) {
    Node& node = parent.AddChild(std::move(name));
    node.SetPosition(at);
    SpriteDrawable& drawable = node.Add<SpriteDrawable>(Service<Assets>().GetSprite(sprite));
    drawable.SetSortLayer(CentrePointer::kSortLayer);
    drawable.SetSortOrder(order);
    return node;
}

}  // namespace

Node& CentrePointer::AddTo(Node& parent) {
    Node& node = parent.AddChild("CentrePointer");
    node.Add<CentrePointer>();
    node.SetActive(false);
    return node;
}

void CentrePointer::Wake() {
    Node& body = GetNode().AddChild("Body");
    m_Body = body;
    m_Fertilizing = AddSprite(body, "FertilizingArea", "view_fertilizing_area", 0);
    m_Ring = AddSprite(body, "Ring", "view_pointer", 1).Get<SpriteDrawable>();
    // The two signs can share one offset and one sort order above the ring, because SetIcon shows
    // at most one of them.
    m_Move = AddSprite(body, "Move", "view_pointer_move", 2, {0.42f, 0.42f});
    m_Storage = AddSprite(body, "Storage", "view_pointer_storage", 2, {0.42f, 0.42f});
    m_Fertilizing->SetActive(false);
    m_Move->SetActive(false);
    m_Storage->SetActive(false);
}

void CentrePointer::SetIcon(int icon) {
    using enum AreaManager::CursorIcon;
    const auto which = static_cast<AreaManager::CursorIcon>(icon);
    // A value that is neither of the two signs hides both and leaves the bare ring.
    m_Move->SetActive(which == IconMove);
    m_Storage->SetActive(which == IconStorage);
}

void CentrePointer::SetCancel(bool cancel) {
    // Repeated calls with the same state stop here, so the sprite is looked up only on a change.
    if (std::exchange(m_Cancel, cancel) == cancel) return;
    m_Ring->SetSprite(Service<Assets>().GetSprite(cancel ? "view_pointer_cancel" : "view_pointer"));
}

void CentrePointer::SetFertilizingArea(bool shown) {
    m_Fertilizing->SetActive(shown);
}

void CentrePointer::Place(Vec2 world, float zoom) {
    GetNode().SetPosition(Vec3(world, 0));
    // At a zoom of kSceneSize the scale is 1, at twice that it is 2, which makes up for the wider
    // view.
    GetNode().SetScale(Vec2(zoom / AreaManager::kSceneSize));
}

Tween CentrePointer::PlayClick(Tween running) {
    // Ending the earlier click first keeps two tweens from driving the same scale.
    running.Complete();
    Node& body = *m_Body;
    body.SetScale({1, 1});
    return Tween::Play(*this, Motion::Sequence({Motion::ScaleTo(body, Vec2(0.94f), 0.1f),
                                                Motion::ScaleTo(body, Vec2(1), 0.2f)}));
}

}  // namespace quoffles
