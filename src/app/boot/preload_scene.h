#pragma once

#include "app/boot/boot_panels.h"
#include "engine/base/signal.h"

namespace quoffles {

class PreloadImage;

/// Boot: takes the application from a cold start, or a restart, to the switch to the game scene. A failure
/// that no step expects is logged and leaves the loading screen up.
class PreloadScene final : public Component {
public:
    PreloadScene(BootPanels& panels, PreloadImage& content);

    /// The very first step, while the player has no farm yet: the time to choose an orientation.
    Signal<> evFreshInstallation;
    /// The last step before the switch. The scenes "director" and "resources" have started.
    Signal<> evPreloadSounds;

private:
    void Start() override { StartTask(Run()); }

    Routine Run();
    Routine CheckApplicationVersionAsync();
    Routine PreloadImagesDataAsync();
    Routine InitTimeServiceAsync();

    Handle<BootPanels> m_Panels;
    Handle<PreloadImage> m_Content;
};

}  // namespace quoffles
