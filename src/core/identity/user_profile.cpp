/*
 * Passes the stored identity to the SDK, crash reports and support mails, and holds the text that
 * boot found on the clipboard. The functions without an AuthInfo parameter load it afresh, so they
 * see the last saved ids.
 */
#include "core/identity/user_profile.h"

#include "core/settings/auto_rotation.h"
#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/runtime/service.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/support_mail.h"
#include "sdk/settings/services_config.h"

namespace quoffles {
namespace {

struct InitialClipboard {
    std::string text;
};

std::string Abridge(std::string_view id, std::size_t characters) {
    // Decoding first makes the limit count characters, so the cut can't split a UTF-8 sequence. An
    // id shorter than the limit stays whole.
    return IsBlank(id) ? "" : EncodeUtf8(DecodeUtf8(id).substr(0, characters));
}

}  // namespace

void UpdateQuofflesUserProfileAttributes(const AuthInfo& auth) {
    Corvane::SetSocialId(auth.socialId);
    Corvane::SetProfileData(
        {{"FARM_ID", auth.farmId}, {"GC_ID", auth.socialId}, {"CanRotateDevice", GetAutorotateToPortrait()}});
}

std::string Utils::GetFullUserProfileId() {
    const AuthInfo auth = AuthInfo::Load();
    return fmt::format("{}:{}:{}", auth.deviceId, Abridge(auth.farmId, 6), Abridge(auth.socialId, 8));
}

std::string Utils::GetComplexUserIDString() {
    return AuthInfo::Load().ToUserID();
}

void Utils::ShowContactSupportEmailWindow() {
    const AuthInfo auth = AuthInfo::Load();
    OpenSupportMail(ServicesConfig::Current().supportMail,
                    {{"__FARM_ID__", auth.farmId}, {"__SOCIAL_ID__", auth.socialId}});
}

std::string& Utils::InitialClipboardValue() {
    // Gives a reference into the service, so the caller can also set the value.
    return Service<InitialClipboard>().text;
}

}  // namespace quoffles
