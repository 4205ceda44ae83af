#pragma once

#include "engine/scene/component.h"
#include "save/container/fatal_dialog.h"
#include "ui/scenes/restart_survivor.h"

namespace quoffles {

/// Tells the player that saving has stopped. It is there from before the first frame to the last, depends
/// on no scene, and shows over the loading screen and every dialog.
class FatalPanel final : public Component, public FS::FatalDialogHost, public RestartSurvivor {
public:
    void ShowFatalDialog(FS::FatalDialog dialog) override;

private:
    void Wake() override;

    Handle<Node> m_Panel;
};

}  // namespace quoffles
