/*
 * Shows one tooltip for the item that is tapped and takes it away again. A tap on a
 * HintController, or on a HintProxy that forwards to one, leads to HintManager::DisplayHint, which
 * fills and places the plate and lets a clear area over the screen take taps. The next tap then
 * comes to HintManager::OnClick, which looks up what lies beneath and either moves the tooltip
 * there or hides it. m_Owner remembers whose tooltip shows, and LateUpdate hides it once that node
 * is gone or inactive.
 */
#include "ui/hints/item_hints.h"

#include <algorithm>
#include <stdexcept>

#include "core/data/items/item_description.h"
#include "core/values/kindable.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

// ---- Controllers

void HintController::Wake() {
    m_Kindable = GetNode().Get<IKindable>();
    if (!m_Kindable) {
        throw std::logic_error(fmt::format("{} has a hint but no kind to take it from", GetNode().Path()));
    }
}

bool HintController::HasHint() const {
    return m_Kindable && !m_Kindable->GetKind().empty();
}

HintData HintController::Hint() const {
    const std::string kind = m_Kindable ? m_Kindable->GetKind() : std::string();
    return {Lang::GetString(kind), Utils::GetItemDescription(kind)};
}

void HintController::OnClick(const PointerEvent& event) {
    if (!m_Interactable || !HasHint()) return;
    if (const auto& manager = HintManager::Instance()) manager->DisplayHint(*this, event.position, GetNode());
}

void HintProxy::OnClick(const PointerEvent& event) {
    if (!m_Proxied) return;
    const bool was = m_Proxied->Interactable();
    // The controller ignores taps while it is not interactable, so it is made so for this one call
    // and then put back as it was.
    m_Proxied->SetInteractable(true);
    m_Proxied->OnClick(event);
    m_Proxied->SetInteractable(was);
}

// ---- The tooltip

HintManager& HintManager::AddTo(Node& parent) {
    Node& canvas = AddInterfaceCanvas(parent, "ItemHints", kSortOrder);
    Node& node = canvas.AddChild("HintManager");
    node.Add<Box>().Stretch();
    // Catches the tap that closes the tooltip, only while one shows.
    Image& outArea = node.Add<Image>(Color::Clear());
    outArea.SetTapTarget(false);
    Node& plate = HintText::Plate().AddTo(node);
    plate.Require<Box>().SetIgnoresLayout(true).SetAnchors(Spot::kBottomLeft, Spot::kBottomLeft);
    plate.SetActive(false);
    HintManager& manager = node.Add<HintManager>();
    manager.m_OutArea = outArea;
    manager.m_Hint = plate.Require<HintText>();
    return manager;
}

void HintManager::OnEnable() {
    if (const auto& orientation = OrientationService::Instance()) {
        m_Turns = orientation->evOrientationChanged.Connect(*this, [this] { HideHint(); });
    }
}

void HintManager::OnDisable() {
    m_Turns.Disconnect();
}

void HintManager::LateUpdate() {
    if (IsShown() && !(m_Owner && m_Owner->IsActive())) HideHint();
}

bool HintManager::IsShown() const {
    return m_Hint && m_Hint->GetNode().IsActiveSelf();
}

void HintManager::DisplayHint(const IHintable& hintable, Vec2 screenPoint, const Node& owner) {
    const HintData hint = hintable.Hint();
    Node& plate = m_Hint->GetNode();
    Box& box = plate.Require<Box>();
    // Toward the middle: from the right half it opens to the left of the tap.
    const bool right = 2 * screenPoint.x > static_cast<float>(Service<Screen>().Size().x);
    // At a width of 1080 a tap at x = 700 counts as right (1400 > 1080) and one at exactly 540 as
    // left. Both pivots are at the bottom, so the plate opens upward.
    box.SetPivot(right ? Spot::kBottomRight : Spot::kBottomLeft);
    const Vec2 local = WidgetToScreen(GetNode()).Inverse().Apply(screenPoint);
    const Rect area = GetNode().Require<Box>().LocalRect();
    // The plate is anchored to the bottom left corner, so its position counts from there: with
    // area.min at (-540, -960), a tap at local (0, 0) gives (540, 960).
    box.SetAnchoredPosition(local - area.min);
    m_Hint->SetText(hint.header, hint.body);
    m_Owner = const_cast<Node&>(owner);
    plate.SetActive(true);
    m_OutArea->SetTapTarget(true);
    box.RebuildLayout();
}

void HintManager::HideHint() {
    if (m_Hint) m_Hint->GetNode().SetActive(false);
    if (m_OutArea) m_OutArea->SetTapTarget(false);
    m_Owner = nullptr;
}

void HintManager::OnClick(const PointerEvent& event) {
    // The clear area lies under the same tap, so it must stop being a target before the hits are
    // collected. DisplayHint turns it on again; HideHint leaves it off.
    m_OutArea->SetTapTarget(false);
    std::vector<PointerHit> hits;
    Service<Canvases>().CollectHits(event.position, hits);
    // The frontmost of the interface, as the pointer would have found it.
    const PointerHit* top = nullptr;
    for (const PointerHit& hit : hits) {
        if (!hit.node || hit.layer != HitLayer::Interface || hit.node->IsWithin(m_Hint->GetNode())) continue;
        // Of hits with equal order the first one found stays.
        if (!top || hit.order > top->order) top = &hit;
    }
    const IHintable* hintable = top ? top->node->FindInParents<IHintable>() : nullptr;
    if (hintable && hintable->HasHint()) {
        // The owner is the node that was hit, which may be a descendant of the one that has the
        // hint.
        DisplayHint(*hintable, event.position, *top->node);
    } else {
        HideHint();
    }
}

void HintManager::OnDragBegin(const PointerEvent& /*event*/) {
    HideHint();
}

}  // namespace quoffles
