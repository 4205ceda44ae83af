#pragma once

#include <functional>
#include <string>

#include "engine/base/object.h"

namespace quoffles::FS {

/// Tells the player that the game can no longer save. The texts are ready to show.
struct FatalDialog {
    std::string title;
    std::string message;
    std::string okLabel;
    std::string helpLabel;

    /// For the help button, which then closes the dialog as OK does. Opens the mail to support.
    std::function<void()> onHelp;
    /// For when the dialog has closed, in whatever way. Quits with exit code 1.
    std::function<void()> onClosed;
};

/// A port. Its provider must work at any moment, over the loading screen too, and must not save.
class FatalDialogHost {
public:
    virtual void ShowFatalDialog(FatalDialog dialog) = 0;

protected:
    ~FatalDialogHost() = default;
};

/// Sees to it that no stop error goes unseen. A dialog waits until the port has a provider, and is shown
/// again by the next one if that provider goes first. A Service.
class FatalDialogs : public Object {
public:
    FatalDialogs();

    void ShowOne();

private:
    void Deliver();

    int m_Waiting = 0;
    bool m_HasShown = false;
    Handle<FatalDialogHost> m_ShownBy;
};

}  // namespace quoffles::FS
