#pragma once

#include <deque>

#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "play/camera/camera_ports.h"

namespace quoffles {

class ActiveObject;
class HintText;
class WidgetGroup;

/// The info panel beside the selected object: its title, what its action needs and does, and a row of
/// what it gives. It follows the object as the view moves, and refreshes when the object says that its
/// hint changed, so a growing crop's panel counts down. The board camera drives it (it provides
/// BoardHintPanel).
///
/// Objects that come faster than the fades are dropped but for the last two. It shows nothing in a mode
/// other than none, planting and fast growing.
class Hint final : public Component, public BoardHintPanel {
public:
    static constexpr float kFadeOutSeconds = 0.1f;
    static constexpr float kFadeInSeconds = 0.2f;
    /// The panel stands this much above the object's icon point, in world units.
    static constexpr float kAboveIcon = 0.25f;
    /// World units between the top of help's arrow and the panel, when an arrow hangs over the object.
    static constexpr float kAboveArrow = 0.05f;
    /// Room kept between the panel and the screen's edge (or the HUD's strip at the top, ScreenCover), in
    /// the panel's units. An object near the edge has its panel moved in, so that it is read whole.
    static constexpr float kScreenMargin = 12;

    /// Adds the panel on a world canvas of its own below `parent`.
    static Hint& AddTo(Node& parent);

    BoardObject* HintObject() const override;
    void SetHintObject(BoardObject* obj) override;
    void UpdateHintPanelPosition() override;
    bool IsHintShown() const override;
    void SetHintShown(bool shown) override;

    /// What the panel shows now, or null.
    ActiveObject* ShownObject() const { return m_Active.Get(); }
    /// Whether the panel is up, fading in or out included.
    bool IsPanelActive() const;
    HintText& Text() const { return *m_Text; }

private:
    void Wake() override;
    void LateUpdate() override;
    /// Help's arrow over the object while it shows, or null.
    static const Node* ArrowOver(const ActiveObject& obj);

    void UpdatePanel();
    void OnHintDirty(ActiveObject& obj);
    Routine ShowRoutine();
    void Refresh(ActiveObject& obj);
    void FadeTo(float alpha, float seconds);
    /// How far the panel at `position` must move to lie inside the view.
    Vec2 OntoTheScreen(Vec2 position) const;

    Handle<Node> m_Shown;  ///< Hidden while a dialog covers the board.
    Handle<Node> m_Panel;
    Handle<HintText> m_Text;
    Handle<WidgetGroup> m_Group;
    std::deque<Handle<ActiveObject>> m_NextHintObjects;  ///< An empty entry hides the panel.
    Handle<ActiveObject> m_LastHintObject;
    Handle<ActiveObject> m_Active;
    /// The panel was last placed above help's arrow.
    bool m_AboveArrow = false;
    Connection m_HintDirty;
    Tween m_Fade;
    Tween m_Punch;
    bool m_Running = false;
};

}  // namespace quoffles
