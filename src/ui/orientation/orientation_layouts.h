#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/layout/grid_layout.h"
#include "ui/orientation/by_orientation.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {

/// Gives a box an anchored position and a scale for each orientation. Only the coordinates that are
/// given change; the others keep whatever they hold.
class RectTransformOrientationAdjuster final : public AbstractByOrientationAdjuster {
public:
    /// Answers in place of the screen's shape, or not at all.
    using CustomIsVertical = std::function<std::optional<bool>()>;

    /// Without a target, the adjuster's own box.
    explicit RectTransformOrientationAdjuster(Box* target = nullptr)
        : m_Target(target), m_HasOwnTarget(target == nullptr) {}

    RectTransformOrientationAdjuster& AnchoredX(ByOrientation<float> x) { return Keep(m_AnchoredX, x); }
    RectTransformOrientationAdjuster& AnchoredY(ByOrientation<float> y) { return Keep(m_AnchoredY, y); }
    RectTransformOrientationAdjuster& ScaleX(ByOrientation<float> x) { return Keep(m_ScaleX, x); }

    using AbstractByOrientationAdjuster::Refresh;
    /// Sets the answer in place of the shape, and lays the box out with it.
    void Refresh(CustomIsVertical custom);

private:
    void RefreshInternal(const OrientationObserver& screen) override;
    RectTransformOrientationAdjuster& Keep(std::optional<ByOrientation<float>>& field,
                                           ByOrientation<float> value);
    Box& Target() const { return m_HasOwnTarget ? GetBox() : *m_Target; }

    Handle<Box> m_Target;
    bool m_HasOwnTarget;
    std::optional<ByOrientation<float>> m_AnchoredX;
    std::optional<ByOrientation<float>> m_AnchoredY;
    std::optional<ByOrientation<float>> m_ScaleX;
    std::optional<ByOrientation<float>> m_ScaleY;
    CustomIsVertical m_CustomIsVertical;
};

/// Shows one of two views, whichever suits the screen's shape.
class ViewByOrientationActivator final : public AbstractByOrientationAdjuster {
public:
    ViewByOrientationActivator(Node& verticalView, Node& horizontalView)
        : m_VerticalView(verticalView), m_HorizontalView(horizontalView) {}

private:
    void RefreshInternal(const OrientationObserver& screen) override;

    Handle<Node> m_VerticalView;
    Handle<Node> m_HorizontalView;
};

/// Sets its box's anchored height for each orientation. A tablet on its side is taller for its width than
/// the layouts were made for, so there the offset shrinks by as much.
class FixSingleDialogView final : public AbstractByOrientationAdjuster {
public:
    FixSingleDialogView(float verticalPosY, float horizontalPosY)
        : m_VerticalPosY(verticalPosY), m_HorizontalPosY(horizontalPosY) {}

private:
    void RefreshInternal(const OrientationObserver& screen) override;

    float m_VerticalPosY;
    float m_HorizontalPosY;
};

/// Moves a dialog's sideways view toward its anchor on a tablet, by the same measure. It takes the
/// position that it finds at the first sideways refresh for the one that the layout meant, and never
/// touches an upright one.
class FixHorizontalDialogViewForTablet final : public AbstractByOrientationAdjuster {
public:
    /// Before each sideways refresh: the time to put the view where the layout means it to be.
    Signal<> evWillRefresh;

private:
    void RefreshInternal(const OrientationObserver& screen) override;

    std::optional<Vec2> m_DefaultAnchoredPosition;
};

/// Lays the loading screen out upright on a tablet, whichever way it is held, and on its side there
/// makes the content smaller and lifts it.
class FixLoadingScreenViewForTablet final : public AbstractByOrientationAdjuster {
public:
    static constexpr float kSidewaysTabletScale = 0.8f;
    static constexpr float kSidewaysTabletLift = 150;

    /// The adjusters on and below this node are found by themselves; `external` names any elsewhere.
    explicit FixLoadingScreenViewForTablet(
        Box& content, std::vector<Handle<RectTransformOrientationAdjuster>> external = {})
        : m_Content(content), m_External(std::move(external)) {}

private:
    void RefreshInternal(const OrientationObserver& screen) override;
    void TakeOverAdjusters();

    Handle<Box> m_Content;
    std::vector<Handle<RectTransformOrientationAdjuster>> m_External;
    std::optional<Vec2> m_DefaultPosition;
    std::optional<Vec2> m_DefaultScale;
    std::optional<std::vector<Handle<RectTransformOrientationAdjuster>>> m_Adjusters;
};

/// Sets its box's anchored height for each orientation, keeping its x.
class Paw final : public AbstractByOrientationAdjuster {
public:
    explicit Paw(float verticalModePosY = 250, float horizontalModePosY = 0)
        : m_VerticalModePosY(verticalModePosY), m_HorizontalModePosY(horizontalModePosY) {}

private:
    void RefreshInternal(const OrientationObserver& screen) override;

    float m_VerticalModePosY;
    float m_HorizontalModePosY;
};

/// A grid with as many cells to a line as it has children to show, within bounds: a row of rewards that
/// is filled anew each time.
class Fix1GridLayoutGroup final : public GridLayout {
public:
    Fix1GridLayoutGroup(Vec2 cellSize, Vec2 spacing, int minConstraintCount, int maxConstraintCount,
                        bool isChangeConstraintCount = true)
        : GridLayout(cellSize, spacing),
          m_IsChangeConstraintCount(isChangeConstraintCount),
          m_MinConstraintCount(minConstraintCount),
          m_MaxConstraintCount(maxConstraintCount) {}

    /// Takes `customActualChildCount`, or else the children whose own flag is on, as the line's length.
    void Refresh(std::optional<int> customActualChildCount = std::nullopt);

private:
    bool m_IsChangeConstraintCount;
    int m_MinConstraintCount;
    int m_MaxConstraintCount;
};

}  // namespace quoffles
