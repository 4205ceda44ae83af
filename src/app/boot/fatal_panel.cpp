#include "app/boot/fatal_panel.h"

#include "engine/base/port.h"
#include "engine/widgets/canvas/canvas.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/scenes/curtains.h"

namespace quoffles {

void FatalPanel::Wake() {
    Port<FS::FatalDialogHost>::Provide(*this);
}

void FatalPanel::ShowFatalDialog(FS::FatalDialog dialog) {
    // Closing one quits, and all say the same: a second would only dim the screen further.
    if (m_Panel) return;

    // It has a canvas of its own, above the curtains, since saving may fail while no dialog manager exists.
    Node& canvas = AddInterfaceCanvas(GetNode(), "Canvas", 2 * Curtains::kSortOrder);
    canvas.Require<Canvas>().SetCarriesNested(true);
    auto& panel =
        static_cast<MessageDialog&>(BaseDialog::Create(canvas, "FatalDialog", [&](Node& node) -> BaseDialog& {
            return node.Add<MessageDialog>(dialog.title, dialog.message);
        }));
    m_Panel = panel.GetNode();
    panel.SetAvatar(MessageDialog::Avatar::SAD_HEDGEHOG);
    panel.KeepUntilAnswered();
    panel.AddOKButton(dialog.okLabel).Buttons().back()->GetNode().SetName("OK");
    panel.AddCustomButton(dialog.helpLabel, MessageRetval::RT_CUSTOM_1)
        .Buttons()
        .back()
        ->GetNode()
        .SetName("Help");
    panel.evDialogDidClose.Connect(*this, [onClosed = dialog.onClosed](BaseDialog&) { onClosed(); });
    panel.Show([onHelp = dialog.onHelp](const MessageRetval& answer) {
        if (answer == MessageRetval::RT_CUSTOM_1) onHelp();
        return true;
    });
}

}  // namespace quoffles
