#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace quoffles {

class Canvas;
class WidgetGroup;

/// Lets a dialog be closed by one who does not know its type.
class IDismissible {
public:
    virtual void Dismiss() = 0;

protected:
    ~IDismissible() = default;
};

/// How a dialog stacks on those that are open already.
enum class DialogPresentationMode {
    OVER,
    PUSH,     ///< Hides them until it closes.
    REPLACE,  ///< Dismisses the top one first.
};

/// The base of every dialog: made once, hidden, on a node that covers the screen, then shown and closed many
/// times. That node is inactive in between, so work that goes on meanwhile hangs on signals or StartTask.
///
/// A showing runs DialogWillShow, DialogShow, DialogDidShow and UpdateContext; a close runs DialogWillClose,
/// DialogHide and DialogDidClose. An override of a hook must call the base class's.
class BaseDialog : public Component, public IDismissible {
public:
    using Factory = std::function<BaseDialog&(Node&)>;

    /// Makes a closed dialog on a new child of `canvas`; `add` adds the component. The game leaves this to
    /// the DialogManager, which gives each open dialog its order. Elsewhere the dialog's order stays 0, so
    /// `canvas` must carry its own order down to it.
    static BaseDialog& Create(Node& canvas, std::string name, const Factory& add);

    /// Does nothing unless the dialog is closed.
    void Show();
    /// Closes without a result. Ignored while a close is running, but not for a closed dialog.
    void Dismiss() final;
    void Close() { Dismiss(); }
    /// The back key, when this is the top dialog. Most dialogs are dismissed by it; one that must leave
    /// in its own way (at the end of an animation) starts that instead.
    virtual void OnBackKey() { Dismiss(); }
    /// Also true while a PUSH dialog hides it.
    bool IsOpen() const { return m_State != State::Closed; }

    /// Fills the views from the dialog's data.
    virtual void UpdateContext() = 0;

    virtual DialogPresentationMode PresentationMode() const { return DialogPresentationMode::OVER; }
    virtual bool IsVisible() const { return GetNode().IsActiveSelf(); }
    /// Runs no hook, and leaves the dialog as open or closed as it was.
    virtual void SetVisible(bool visible) { GetNode().SetActive(visible); }

    /// Without interaction the dialog is still seen, but touches pass through it.
    void EnableInteraction();
    void DisableInteraction();
    bool IsInteractionEnabled() const;

    /// The orders of the canvases inside the dialog count from this one's.
    Canvas& GetDialogCanvas() const { return *m_Canvas; }

    Signal<BaseDialog&> evDialogWillShow;
    Signal<BaseDialog&> evDialogDidShow;
    Signal<BaseDialog&> evDialogDidClose;

protected:
    /// Makes what the dialog keeps for life. It comes once, before anything is asked of the dialog.
    virtual void Build() {}

    /// Whether UpdateContext runs again when the screen turns while the dialog is open. One frame later the
    /// lists in the dialog are told to lay themselves out anew for the new size.
    virtual bool IsRefreshOnOrientationChanged() const { return false; }
    /// By the shape of the screen, as a dialog chooses its layout in UpdateContext.
    static bool IsVerticalOrientation();

    virtual void DialogWillShow();
    virtual void DialogShow() { SetVisible(true); }
    virtual void DialogDidShow();
    virtual void DialogWillClose(bool /*dismissed*/) {}
    virtual void DialogHide() { SetVisible(false); }
    virtual void DialogDidClose(bool dismissed);

    /// Closes as having given a result, unless `accepts` answers false.
    void CloseIf(const std::function<bool()>& accepts) { RunClose(false, accepts); }

private:
    enum class State { Closed, Showing, Open };

    void RunClose(bool dismissed, const std::function<bool()>& accepts);
    void OnOrientationChanged();
    Routine RelayoutLists();
    /// Turns the dialog again once nothing hides it any more, or drops the turn if it closes first.
    Routine TurnWhenUncovered();

    Connection m_Turns;
    StartedTask<> m_TurnWaiting{Routine{}};
    Handle<Canvas> m_Canvas;
    Handle<WidgetGroup> m_Group;
    State m_State = State::Closed;
    bool m_Closing = false;
};

}  // namespace quoffles
