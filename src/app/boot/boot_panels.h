#pragma once

#include "engine/scene/component.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles {

/// The three messages with which boot can stop and wait for the player. Each routine shows one and ends
/// when the player lets boot go on. There is no dialog manager yet, so they live on a canvas of their own.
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
    MessageDialog& AddPanel(std::string name, std::string_view titleKey, std::string_view messageKey,
                            MessageDialog::Avatar avatar);
    /// Ends when the panel has closed, which also takes it away.
    Routine ShowUntilClosed(Handle<MessageDialog> panel, DialogResult<MessageRetval> result);
};

}  // namespace quoffles
