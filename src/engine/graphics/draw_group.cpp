#include "engine/graphics/draw_group.h"

#include "engine/scene/node.h"

namespace quoffles {

void DrawGroup::Draw(DrawList& list, const DrawView& view) {
    m_Members.Draw(list, {view.worldToScreen, view.tint * m_Tint}, LayerMask::All(), m_Outline);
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
    Draw(list, {toScreen * GetNode().LocalToWorld().Inverse(), tint});
}

}  // namespace quoffles
