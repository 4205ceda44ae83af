/*
 * Builds signed POST requests for the game server and chooses the address each one goes to. A
 * builder puts the caller's identity and data into an envelope, SignedPost signs it with the
 * configured salt, and the request is returned unsent. Addresses are worked out on every call from
 * the current ServicesConfig; the competition's alone can be overridden, by a value kept in a
 * Service and so shared by all callers.
 */
#include "save/remote/requests.h"

#include <optional>
#include <stdexcept>

#include "engine/runtime/service.h"
#include "save/remote/envelopes.h"
#include "save/remote/signing.h"
#include "sdk/admin/admin_service.h"
#include "sdk/settings/services_config.h"

namespace quoffles::RemotingAPI {
namespace {

struct CompetitionEndpoint {
    std::optional<std::string> changedUrl;
};

// The path brings its own slash, so one at the end of the host is dropped: "host/" and "/actions"
// give "host/actions".
std::string Endpoint(std::string_view host, std::string_view path) {
    if (host.ends_with('/')) host.remove_suffix(1);
    return std::string(host).append(path);
}

// With no test host configured, these requests go to the production host, still under their own
// paths.
const std::string& TestHost() {
    const ServicesConfig& config = ServicesConfig::Current();
    return config.gameServerTestUrl.empty() ? config.gameServerUrl : config.gameServerTestUrl;
}

// Takes the envelope by value because signing writes into it. The signature is computed from the
// fields, so they must be complete before this call.
template <class Envelope>
HttpRequest SignedPost(std::string url, Envelope envelope) {
    MD5SignData(envelope, ServicesConfig::Current().gameServerSalt);
    return HttpRequest::Post(std::move(url), ToJsonText(envelope));
}

HttpRequest ActionRequest(std::string url, std::string_view action, const AuthInfo& auth, std::string data,
                          bool isNewUser) {
    return SignedPost(std::move(url), ServerRequestData{std::string(action), auth.AccountId(), auth.deviceId,
                                                        auth.farmId, std::move(data), isNewUser});
}

}  // namespace

std::string REMOTING_API_URL() {
    return Endpoint(ServicesConfig::Current().gameServerUrl, "/v2/actions");
}

std::string CARANTIN_API_URL() {
    return Endpoint(TestHost(), "/actions");
}

std::string ADMIN_REMOTING_API_URL() {
    return Endpoint(TestHost(), "/admin_actions");
}

std::string TAILOR_API_URL() {
    return Service<CompetitionEndpoint>().changedUrl.value_or(REMOTING_API_URL());
}

// Compares the addresses themselves, so an override equal to the production address counts as
// unchanged.
bool TAILOR_API_URL_CHANGED() {
    return TAILOR_API_URL() != REMOTING_API_URL();
}

void ChangeTailorAPIURL(std::string url) {
    if (!AdminService::HasInstance()) throw std::runtime_error("AdminFeatures have no instance!");
    if (!AdminService::Instance()->IsAdmin()) {
        throw std::runtime_error("Cant access admin tools without AdminFeatures enabled!");
    }
    // Reached only after both checks, so a refused call leaves the earlier address in force. An
    // empty url is still an override, not a reset.
    Service<CompetitionEndpoint>().changedUrl = std::move(url);
}

HttpRequest GetRequest(std::string_view action, const AuthInfo& auth, std::string data, bool isNewUser) {
    return ActionRequest(REMOTING_API_URL(), action, auth, std::move(data), isNewUser);
}

HttpRequest GetTailorCompetitionRequest(std::string_view action, const AuthInfo& auth, std::string data) {
    return ActionRequest(TAILOR_API_URL(), action, auth, std::move(data), false);
}

HttpRequest GetAdminRequest(std::string_view action, const AuthInfo& auth, std::string data, bool isNewUser) {
    return ActionRequest(ADMIN_REMOTING_API_URL(), action, auth, std::move(data), isNewUser);
}

HttpRequest GetSaveLoadRequest(std::string_view action, const AuthInfo& auth, std::string filename,
                               std::string data) {
    return SignedPost(ADMIN_REMOTING_API_URL(),
                      SaveOrLoadValleyDataRequest{std::string(action), auth.AccountId(), auth.deviceId,
                                                  auth.farmId, std::move(filename), std::move(data)});
}

}  // namespace quoffles::RemotingAPI
