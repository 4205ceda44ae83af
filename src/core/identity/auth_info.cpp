/*
 * Loads and saves the player's identity, and derives the account id and the joined text form from
 * it. The farm and social ids come from the preferences, the device id from the device on each
 * load.
 */
#include "core/identity/auth_info.h"

#include "engine/base/bytes.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

constexpr std::string_view kFarmIdKey = "auth_FarmId";
constexpr std::string_view kSocialIdKey = "auth_SocialId";
constexpr std::string_view kSeparator = "::";

/// What the sign-in reports for a user without an id.
bool IsPlaceholder(std::string_view socialId) {
    return socialId == "UnknownID" || socialId == "Unavailable Player Identification";
}

}  // namespace

AuthInfo AuthInfo::Load() {
    const Preferences& preferences = Service<Preferences>();
    AuthInfo auth{preferences.GetString(kFarmIdKey), Service<Device>().Id(),
                  preferences.GetString(kSocialIdKey)};
    // A stored placeholder would otherwise count as a real id, and AccountId would give its users
    // the same "gc_" account instead of falling back to the device.
    if (IsPlaceholder(auth.socialId)) auth.socialId.clear();
    return auth;
}

void AuthInfo::Save() const {
    Log::Info("Farm saved with id {}", farmId);
    Preferences& preferences = Service<Preferences>();
    // Writes even empty ids, so saving a cleared social id removes the earlier one. The device id
    // is left out because Load asks the device for it.
    preferences.SetString(kFarmIdKey, farmId);
    preferences.SetString(kSocialIdKey, socialId);
    preferences.Flush();
}

std::optional<std::string> AuthInfo::AccountId() const {
    if (!IsBlank(socialId)) return "gc_" + socialId;
    if (!IsBlank(deviceId)) return "dev_" + deviceId;
    return std::nullopt;
}

std::string AuthInfo::ToUserID() const {
    return Join(std::vector{farmId, deviceId, socialId}, kSeparator);
}

AuthInfo AuthInfo::FromUserID(std::string_view userId) {
    const std::vector<std::string> parts = Split(userId, kSeparator);
    // "a::b::c::d" gives farm a, device b and social c.
    if (parts.size() < 3) throw FormatError("A user id has the form farm::device::social");
    return {parts[0], parts[1], parts[2]};
}

}  // namespace quoffles
