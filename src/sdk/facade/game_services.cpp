/*
 * Signs the player in by copying the configured id and name into the object. Authenticate wraps
 * SignIn and logs its outcome if asked. Activate must come first; a refused attempt returns an
 * error and leaves an earlier sign-in as it was.
 */
#include "sdk/facade/game_services.h"

#include "engine/base/log.h"
#include "sdk/settings/services_config.h"

namespace quoffles {

GameServices::SignInResult GameServices::Authenticate() {
    SignInResult result = SignIn();
    if (m_DebugLog) Log::Info("[GameServices] {}", result.success ? "Signed in" : result.error);
    return result;
}

GameServices::SignInResult GameServices::SignIn() {
    if (!m_Activated) return {.error = "The game services are not activated"};

    const ServicesConfig& config = ServicesConfig::Current();
    // IsAuthenticated reads an empty id as nobody, so an empty id cannot count as a success.
    if (config.gameServicesId.empty()) return {.error = "No game_services_id is configured"};
    m_UserId = config.gameServicesId;
    m_UserName = config.gameServicesName;
    return {.success = true};
}

}  // namespace quoffles
