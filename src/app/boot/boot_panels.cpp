/*
 * Builds the message dialogs that can hold up boot, and turns each into a routine that boot can
 * wait on. A request adds a panel to the boot canvas and gives it its buttons, then raises the
 * canvas, shows the panel and waits until it has closed. The panels share that canvas and its sort
 * order, which goes back to 0 when one closes, so they have to run one after another.
 */
#include "app/boot/boot_panels.h"

#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/canvas/canvas.h"
#include "sdk/lang/lang.h"
#include "sdk/settings/services_config.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {
namespace {

// Above the loading screen's 100 while a panel shows; at rest the canvas lies at 0, beneath it.
constexpr int kRaisedOrder = 150;

/// Under a name of its own, by which it can be found.
void NameLastButton(const MessageDialog& panel, std::string name) {
    // Takes the button added last, so this has to follow each added button before the next one is
    // added.
    panel.Buttons().back()->GetNode().SetName(std::move(name));
}

}  // namespace

BootPanels& BootPanels::AddTo(Node& scene) {
    Node& canvas = AddInterfaceCanvas(scene, "BootCanvas");
    // A panel's own canvas then counts from this one's order.
    canvas.Require<Canvas>().SetCarriesNested(true);
    return canvas.Add<BootPanels>();
}

MessageDialog& BootPanels::AddPanel(std::string name, std::string_view titleKey, std::string_view messageKey,
                                    MessageDialog::Avatar avatar) {
    auto& panel = static_cast<MessageDialog&>(
        BaseDialog::Create(GetNode(), std::move(name), [&](Node& node) -> BaseDialog& {
            return node.Add<MessageDialog>(Lang::GetString(titleKey), Lang::GetString(messageKey));
        }));
    // Boot can only go on through a button.
    panel.KeepUntilAnswered();
    panel.SetAvatar(avatar);
    return panel;
}

Routine BootPanels::HandleLoadTimeError() {
    MessageDialog& panel =
        AddPanel("TimePanel", "boot_time_title", "boot_time_message", MessageDialog::Avatar::SAD_HEDGEHOG);
    NameLastButton(panel.AddOKButton(Lang::GetString("boot_retry")), "OK");
    // The retry itself is left to whoever awaits this routine.
    return ShowUntilClosed(panel, nullptr);
}

Routine BootPanels::HandleLoadResourcesError() {
    MessageDialog& panel = AddPanel("ContentPanel", "boot_content_title", "boot_content_message",
                                    MessageDialog::Avatar::SAD_HEDGEHOG);
    NameLastButton(panel.AddOKButton(Lang::GetString("boot_retry")), "OK");
    return ShowUntilClosed(panel, nullptr);
}

Routine BootPanels::OfferUpdate(bool optional) {
    MessageDialog& panel = AddPanel("UpdatePanel", "boot_update_title",
                                    optional ? "boot_update_optional" : "boot_update_required",
                                    MessageDialog::Avatar::HAPPY_BEAVER);
    if (optional) NameLastButton(panel.AddNOButton(Lang::GetString("boot_skip")), "Skip");
    NameLastButton(panel.AddOKButton(Lang::GetString("boot_update")), "Update");

    // After a look at the store an optional update can still be skipped; a required one leaves the player on
    // the loading screen.
    co_await ShowUntilClosed(panel, [optional](const MessageRetval& answer) {
        if (answer == MessageRetval::RT_YES)
            Service<Device>().OpenUrl(ServicesConfig::Current().storePageUrl);
        // False keeps the panel open. Skip gives true and ends the routine; Update gives false for
        // an optional offer, so Skip stays within reach, and true for a required one, which goes
        // on to the endless wait below.
        return answer != MessageRetval::RT_YES || !optional;
    });
    if (!optional) co_await Until([] { return false; });
}

Routine BootPanels::ShowUntilClosed(Handle<MessageDialog> panel, DialogResult<MessageRetval> result) {
    Canvas& canvas = GetNode().Require<Canvas>();
    canvas.SetSortOrder(kRaisedOrder);
    panel->Show(std::move(result));
    // The panel can be destroyed from elsewhere during the wait, so a handle that has become empty
    // counts as closed, and is tested again before the panel is removed.
    co_await Until([panel] { return !panel || !panel->IsOpen(); });
    if (panel) panel->GetNode().Destroy();
    canvas.SetSortOrder(0);
}

}  // namespace quoffles
