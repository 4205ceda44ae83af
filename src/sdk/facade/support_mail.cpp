/*
 * Builds a mailto link from two texts of the current language and has the device open it. The
 * placeholders in the body are filled from the device, the settings and the caller.
 */
#include "sdk/facade/support_mail.h"

#include <fmt/core.h>

#include "engine/data/encoding.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "sdk/settings/corvane_settings.h"

namespace quoffles {

void OpenSupportMail(std::string_view address, Lang::Replacements identity) {
    Device& device = Service<Device>();
    // GetReplaceString applies the pairs in order. With these in front, the caller's pairs run
    // last and also act on what these have inserted.
    identity.insert(identity.begin(),
                    {{"__DEVICE__", fmt::format("{} ({})", device.Model(), device.OperatingSystem())},
                     {"__DEVICE_ID__", device.Id()},
                     {"__USER_ID__", device.Id()},
                     {"__APP_VERSION__", CorvaneSettings::Instance().buildVersion}});

    const std::string subject = Lang::GetString("user_feedback_subject");
    const std::string body = Lang::GetReplaceString("user_feedback_body", identity);
    // Each part is escaped by itself, so an "&" or a line break in a text cannot end its field of
    // the link.
    device.OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", EscapeUrl(address), EscapeUrl(subject), EscapeUrl(body)));
}

}  // namespace quoffles
