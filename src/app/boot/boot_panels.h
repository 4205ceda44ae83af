#pragma once

#include "app/boot/message_panel.h"
#include "engine/scene/component.h"

namespace quoffles {

/// The three messages with which boot can stop and wait for the player. Each routine shows one and ends
/// when the player lets boot go on.
class BootPanels final : public Component {
public:
    /// The boot scene's loading screen sorts here, so a panel draws above it.
    static constexpr int kLoadingScreenOrder = 100;

    /// Adds the boot canvas.
    static BootPanels& AddTo(Node& scene);

    /// The game clock could not be set from the server.
    Routine HandleLoadTimeError();
    /// The content could not be downloaded.
    Routine HandleLoadResourcesError();
    /// A newer version is out. Only an `optional` update can be skipped; for any other this never ends.
    Routine OfferUpdate(bool optional);

private:
    Routine ShowUntilDismissed(std::string name, MessagePanel content);
    void Hide();
    void Dismiss();

    Handle<Node> m_Panel;
    bool m_Dismissed = false;
};

}  // namespace quoffles
