/*
 * Keeps each live drawable in exactly one set, that of the nearest live DrawGroup above it or else
 * the world's, and paints a set in order. Enabling, disabling and a change of parent all lead to
 * Rehome, which compares the wanted set with the present one. Drawing maps the list's clip back
 * into the world, gathers the members that reach into it, sorts them by paint key and draws them
 * one by one.
 */
#include "engine/graphics/drawable.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/draw_group.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"

namespace quoffles {

// Worked out only when asked for, after InvalidateBounds or a move of the node. The reference is
// to the cache, so a later call may change what it shows.
const std::optional<Rect>& Drawable::WorldBounds() const {
    const Node& node = GetNode();
    if (m_BoundsStale || m_BoundsVersion != node.WorldVersion()) {
        m_WorldBounds = LocalBounds();
        if (m_WorldBounds) m_WorldBounds = node.LocalToWorld().Bounds(*m_WorldBounds);
        m_BoundsVersion = node.WorldVersion();
        m_BoundsStale = false;
    }
    return m_WorldBounds;
}

PaintKey Drawable::GetPaintKey() const {
    // A NaN has no place in an order, and would lead a sort astray.
    const float depth = GetNode().WorldPosition().z;
    // Negated so that a smaller z sorts later and is painted in front: z = 5 gives -5, which comes
    // before the -2 of z = 2.
    return {m_SortLayer, m_SortOrder, std::isnan(depth) ? 0 : -depth, m_Serial};
}

Affine Drawable::LocalToScreen(const DrawView& view) const {
    return view.worldToScreen * GetNode().LocalToWorld();
}

void Drawable::OnEnable() {
    // Given once and kept, so that switching a drawable off and on does not change its place among
    // equals. Zero means none yet.
    if (m_Serial == 0) m_Serial = ++Service<Renderer>().m_LastSerial;
    Rehome();
}

void Drawable::OnDisable() {
    Rehome();
}

void Drawable::OnParentChanged() {
    Rehome();
}

void Drawable::Rehome() {
    DrawableSet* home = IsSeen() ? &FindHome() : nullptr;
    if (home == m_Set) return;
    // Removal comes first: it needs the old slot, which Add overwrites.
    if (m_Set) m_Set->Remove(*this);
    if (home) home->Add(*this);
}

DrawableSet& Drawable::FindHome() const {
    // Begins at the parent, so a group on the drawable's own node is not its home. Groups that are
    // not live are passed over.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (auto* group = node->Get<DrawGroup>(); group && group->IsLive()) return group->m_Members;
    }
    return Service<Renderer>().m_World;
}

void DrawableSet::Add(Drawable& drawable) {
    drawable.m_Set = this;
    drawable.m_Slot = m_Members.size();
    m_Members.push_back(&drawable);
}

// The last member fills the gap, which takes constant time but disturbs the order; FindVisible
// sorts anyway. The drawable must be in this set, or its slot would name another.
void DrawableSet::Remove(Drawable& drawable) {
    m_Members[drawable.m_Slot] = m_Members.back();
    m_Members.back()->m_Slot = drawable.m_Slot;
    m_Members.pop_back();
    drawable.m_Set = nullptr;
}

void DrawableSet::Draw(DrawList& list, const DrawView& view, LayerMask layers) {
    FindVisible(view.worldToScreen.Inverse().Bounds(list.Clip()), layers);
    for (const Place& place : m_Visible) Guarded([&] { place.drawable->Draw(list, view); });
}

void DrawableSet::DrawOutlines(DrawList& list, const DrawView& view, const Outline& outline) const {
    for (Drawable* drawable : m_Members) drawable->DrawOutline(list, view, outline);
}

void DrawableSet::FindVisible(const Rect& area, LayerMask layers) {
    m_Visible.clear();
    for (Drawable* drawable : m_Members) {
        if (!layers.Has(drawable->m_Layer)) continue;
        if (const auto& bounds = drawable->WorldBounds(); bounds && !bounds->Overlaps(area)) continue;
        // Keys are taken once here, so the sort does not ask the nodes again at each comparison.
        m_Visible.push_back({drawable->GetPaintKey(), drawable});
    }
    std::ranges::sort(m_Visible, {}, &Place::key);
}

}  // namespace quoffles
