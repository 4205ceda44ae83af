#pragma once

#include <concepts>

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {

class Visual;

/// A part of the screen that is shown over the board: while it is shown it holds one count of the board's
/// interaction lock, and its background catches the pointer. Hidden, it stays active for a second, so that
/// it can be seen leaving, and is then switched off unless it has been shown again.
///
/// Panels start hidden: make them with AddTo.
class Panel : public Component {
public:
    /// How long a hidden panel stays active.
    static constexpr double kHideSeconds = 1;

    /// Adds a `P` to `node` and switches the node off.
    template <std::derived_from<Panel> P = Panel, class... Args>
    static P& AddTo(Node& node, Args&&... args) {
        P& panel = node.Add<P>(std::forward<Args>(args)...);
        node.SetActive(false);
        return panel;
    }

    /// Nothing happens while the panel is shown already.
    virtual void Show();
    /// Nothing happens while the panel is hidden already.
    virtual void Hide();

    /// Hides the panel shown last, if it has not been hidden since.
    static void HideCurrent();
    /// The panel shown last and not hidden since, or an empty handle.
    static Handle<Panel> ActivePanel();

    bool IsVisible() const { return m_IsVisible; }
    /// Hidden less than a second ago, and still active.
    bool IsHiding() const { return m_Hiding; }
    bool HoldsBoardLock() const { return m_Lock.IsHeld(); }

    /// Catches the pointer while the panel is shown. Without one, the panel's own node is searched for a
    /// Visual when it is first shown.
    void SetBackground(Visual& background);

protected:
    void OnDisable() override;
    void OnDestroy() override;

    /// Destroys all below `node`, and `node` itself unless it is the panel's own.
    void DestroyAllChild(Node& node);

private:
    Routine DeactivateLater();

    Handle<Visual> m_Background;
    bool m_BackgroundSought = false;
    BoardLock m_Lock;
    StartedTask<> m_Deactivation{Routine{}};
    bool m_IsVisible = false;
    bool m_Hiding = false;
};

}  // namespace quoffles
