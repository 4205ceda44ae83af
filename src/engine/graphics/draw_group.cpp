/*
 * Draws a group's members as one piece under the group's tint, and calls `Rehome` on the drawables
 * below the node whenever the group is enabled or disabled.
 */
#include "engine/graphics/draw_group.h"

#include "engine/scene/node.h"

namespace quoffles {

void DrawGroup::Draw(DrawList& list, const DrawView& view) {
    // The outline enters the list ahead of the members.
    if (m_Outline.IsVisible()) DrawOutline(list, view, m_Outline);
    m_Members.Draw(list, MembersView(view), LayerMask::All());
}

void DrawGroup::DrawOutline(DrawList& list, const DrawView& view, const Outline& outline) {
    m_Members.DrawOutlines(list, MembersView(view), outline);
}

void DrawGroup::OnEnable() {
    Drawable::OnEnable();
    RehomeMembers();
}

void DrawGroup::OnDisable() {
    Drawable::OnDisable();
    RehomeMembers();
}

void DrawGroup::RehomeMembers() {
    for (Drawable* drawable : GetNode().FindAllInChildren<Drawable>(Search::All)) drawable->Rehome();
}

void Stage::Paint(DrawList& list, const Affine& toScreen, Color tint) {
    // The inverse takes world points back to the node's own space before `toScreen` places them,
    // which cancels out where the node stands.
    Draw(list, {toScreen * GetNode().LocalToWorld().Inverse(), tint});
}

}  // namespace quoffles
