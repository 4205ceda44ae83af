#include "app/boot/boot_panels.h"

#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/canvas/canvas.h"
#include "sdk/lang/lang.h"
#include "sdk/settings/services_config.h"

namespace quoffles {
namespace {

constexpr int kRaisedOrder = 150;

}  // namespace

BootPanels& BootPanels::AddTo(Node& scene) {
    return AddWidget<ScreenCanvas>(scene, "BootCanvas").GetNode().Add<BootPanels>();
}

Routine BootPanels::HandleLoadTimeError() {
    const PanelButton ok{"OK", Lang::GetString("boot_retry"), [this] { Dismiss(); }};
    return ShowUntilDismissed(
        "TimePanel", {Lang::GetString("boot_time_title"), Lang::GetString("boot_time_message"), {ok}});
}

Routine BootPanels::HandleLoadResourcesError() {
    const PanelButton ok{"OK", Lang::GetString("boot_retry"), [this] { Dismiss(); }};
    return ShowUntilDismissed(
        "ContentPanel",
        {Lang::GetString("boot_content_title"), Lang::GetString("boot_content_message"), {ok}});
}

Routine BootPanels::OfferUpdate(bool optional) {
    MessagePanel panel{Lang::GetString("boot_update_title"),
                       Lang::GetString(optional ? "boot_update_optional" : "boot_update_required")};
    if (optional) {
        panel.buttons.push_back({"Skip", Lang::GetString("boot_skip"), [this] { Dismiss(); }, false});
    }
    panel.buttons.push_back({"Update", Lang::GetString("boot_update"), [this, optional] {
                                 Service<Device>().OpenUrl(ServicesConfig::Current().storePageUrl);
                                 if (!optional) Hide();
                             }});
    return ShowUntilDismissed("UpdatePanel", std::move(panel));
}

Routine BootPanels::ShowUntilDismissed(std::string name, MessagePanel content) {
    m_Dismissed = false;
    m_Panel = AddMessagePanel(GetNode(), std::move(name), content);
    GetNode().Require<Canvas>().SetSortOrder(kRaisedOrder);
    co_await Until([this] { return m_Dismissed; });
}

void BootPanels::Hide() {
    if (m_Panel) m_Panel->DestroyNow();
    GetNode().Require<Canvas>().SetSortOrder(0);
}

void BootPanels::Dismiss() {
    Hide();
    m_Dismissed = true;
}

}  // namespace quoffles
