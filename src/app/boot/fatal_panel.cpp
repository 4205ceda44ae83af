#include "app/boot/fatal_panel.h"

#include "app/boot/message_panel.h"
#include "engine/base/port.h"
#include "engine/widgets/canvas/canvas.h"
#include "ui/scenes/curtains.h"

namespace quoffles {

void FatalPanel::Wake() {
    Port<FS::FatalDialogHost>::Provide(*this);
}

void FatalPanel::ShowFatalDialog(FS::FatalDialog dialog) {
    // Closing one quits, and all say the same: a second would only dim the screen further.
    if (m_Panel) return;

    const auto help = [dialog] {
        dialog.onHelp();
        dialog.onClosed();
    };
    Node& canvas = AddWidget<ScreenCanvas>(GetNode(), "Canvas", 2 * Curtains::kSortOrder).GetNode();
    m_Panel =
        AddMessagePanel(canvas, "FatalDialog",
                        {dialog.title,
                         dialog.message,
                         {{"Help", dialog.helpLabel, help, false}, {"OK", dialog.okLabel, dialog.onClosed}}});
}

}  // namespace quoffles
