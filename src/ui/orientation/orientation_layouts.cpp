/*
 * Holds the layout reactions to a turn of the screen: each adjuster gets the observer in
 * RefreshInternal and rewrites positions, scales or visibility from values it keeps. Those that
 * correct for tablets work from a remembered starting layout, so that repeated refreshes give the
 * same result. The loading screen also steers other adjusters by handing them an answer to use in
 * place of the shape. The grid at the end does not follow the orientation and changes only when
 * its Refresh is called.
 */
#include "ui/orientation/orientation_layouts.h"

#include <algorithm>

#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

/// How much taller for its width a sideways tablet is than the screens that layouts are made for; 0
/// elsewhere.
float SidewaysTabletDelta(const OrientationObserver& screen) {
    if (!screen.IsHorizontal()) return 0;
    const OrientationObserver::CanvasData canvas = screen.CalcCanvasData();
    // Negative on a tablet: 4:3 gives 4/3 - 16/9 = -0.444, so y + y * delta turns an offset of 90
    // into 50.
    return canvas.IsTablet ? canvas.DeltaAspectRatio : 0;
}

}  // namespace

void RectTransformOrientationAdjuster::Refresh(CustomIsVertical custom) {
    // Stays in force for later refreshes too, and is kept even if the service is missing now. An
    // empty function goes back to the screen's shape.
    m_CustomIsVertical = std::move(custom);
    Refresh();
}

RectTransformOrientationAdjuster& RectTransformOrientationAdjuster::Keep(
    std::optional<ByOrientation<float>>& field, ByOrientation<float> value) {
    // Only stores the value; the box moves at the next refresh.
    field = value;
    return *this;
}

void RectTransformOrientationAdjuster::RefreshInternal(const OrientationObserver& screen) {
    std::optional<bool> custom;
    if (m_CustomIsVertical) custom = m_CustomIsVertical();
    // An answer of nullopt falls back to the shape. The function is asked anew at each refresh, so
    // its answer may change over time.
    const bool vertical = custom.value_or(screen.IsVertical());

    Box& box = Target();
    Vec2 position = box.AnchoredPosition();
    if (m_AnchoredX) position.x = m_AnchoredX->For(vertical);
    if (m_AnchoredY) position.y = m_AnchoredY->For(vertical);
    box.SetAnchoredPosition(position);

    Node& node = box.GetNode();
    Vec2 scale = node.Scale();
    if (m_ScaleX) scale.x = m_ScaleX->For(vertical);
    if (m_ScaleY) scale.y = m_ScaleY->For(vertical);
    node.SetScale(scale);
}

void ViewByOrientationActivator::RefreshInternal(const OrientationObserver& screen) {
    m_VerticalView->SetActive(screen.IsVertical());
    m_HorizontalView->SetActive(screen.IsHorizontal());
}

void FixSingleDialogView::RefreshInternal(const OrientationObserver& screen) {
    const float y = screen.IsVertical() ? m_VerticalPosY : m_HorizontalPosY;
    GetBox().SetAnchoredY(y + SidewaysTabletDelta(screen) * y);
}

void FixHorizontalDialogViewForTablet::RefreshInternal(const OrientationObserver& screen) {
    if (!screen.IsHorizontal()) return;
    evWillRefresh.Raise();
    Box& box = GetBox();
    // Taken once, after the listeners have had their chance to place the view. Reading it at each
    // refresh would shrink an offset that is already shrunk.
    if (!m_DefaultAnchoredPosition) m_DefaultAnchoredPosition = box.AnchoredPosition();
    const Vec2 position = *m_DefaultAnchoredPosition;
    box.SetAnchoredPosition({position.x, position.y + position.y * SidewaysTabletDelta(screen)});
}

void FixLoadingScreenViewForTablet::RefreshInternal(const OrientationObserver& screen) {
    for (const auto& adjuster : m_External) {
        if (!adjuster) {
            Log::Error("null {0}, need check serialized list in inspector, this={1}",
                       "externalRectTransformOrientationAdjuster", ToString());
        }
    }
    if (!m_DefaultPosition) {
        m_DefaultPosition = m_Content->AnchoredPosition();
        m_DefaultScale = m_Content->GetNode().Scale();
    }
    if (!m_Adjusters) TakeOverAdjusters();

    const bool sidewaysTablet = screen.IsHorizontal() && screen.CalcCanvasData().IsTablet;
    // Both values are written at every refresh, from the defaults: a scale of 1 becomes 0.8 on a
    // sideways tablet and returns to 1 when it is turned upright.
    m_Content->GetNode().SetScale(*m_DefaultScale * (sidewaysTablet ? kSidewaysTabletScale : 1.0f));
    m_Content->SetAnchoredPosition(*m_DefaultPosition + Vec2(0, sidewaysTablet ? kSidewaysTabletLift : 0));
}

void FixLoadingScreenViewForTablet::TakeOverAdjusters() {
    // Filled even when nothing is found, which marks the takeover as done. Adjusters added below
    // this node afterwards are not picked up.
    m_Adjusters.emplace();
    for (RectTransformOrientationAdjuster* own :
         GetNode().FindAllInChildren<RectTransformOrientationAdjuster>(Search::All)) {
        m_Adjusters->emplace_back(*own);
    }
    for (const auto& adjuster : m_External) {
        if (adjuster) m_Adjusters->push_back(adjuster);
    }
    // On a tablet this answers upright for either way of holding it; elsewhere it gives no answer,
    // and each adjuster follows the shape.
    const RectTransformOrientationAdjuster::CustomIsVertical uprightOnTablets = []() -> std::optional<bool> {
        if (!OrientationService::HasInstance()) return std::nullopt;
        if (OrientationService::Instance()->Observer().CalcCanvasData().IsTablet) return true;
        return std::nullopt;
    };
    for (const auto& adjuster : *m_Adjusters) {
        if (adjuster) adjuster->Refresh(uprightOnTablets);
    }
}

void Paw::RefreshInternal(const OrientationObserver& screen) {
    GetBox().SetAnchoredY(screen.IsVertical() ? m_VerticalModePosY : m_HorizontalModePosY);
}

void Fix1GridLayoutGroup::Refresh(std::optional<int> customActualChildCount) {
    if (!m_IsChangeConstraintCount) return;
    int count = 0;
    if (customActualChildCount) {
        count = *customActualChildCount;
    } else {
        for (const Node* child : GetNode().Children()) count += child->IsActiveSelf() ? 1 : 0;
    }
    // With bounds 3 and 5, a count of 1 gives 3, 4 gives 4 and 9 gives 5.
    const int length =
        count < m_MinConstraintCount ? m_MinConstraintCount : std::min(count, m_MaxConstraintCount);
    // A line holds one cell at least, as in any grid.
    SetLines(LineAxis(), std::max(length, 1));
}

}  // namespace quoffles
