#pragma once

#include <string>
#include <string_view>

#include "core/identity/auth_info.h"
#include "engine/net/http.h"

namespace quoffles::RemotingAPI {

// The endpoints, on the hosts that ServicesConfig names.
std::string REMOTING_API_URL();
inline std::string RELEASE_API_URL() {
    return REMOTING_API_URL();
}
std::string CARANTIN_API_URL();
std::string ADMIN_REMOTING_API_URL();

/// Where the competition's actions go: the production endpoint, unless an admin has changed it in this run.
std::string TAILOR_API_URL();
bool TAILOR_API_URL_CHANGED();
/// Throws unless the admin features are on.
void ChangeTailorAPIURL(std::string url);

// These build and sign a request, and send nothing.
HttpRequest GetRequest(std::string_view action, const AuthInfo& auth, std::string data = {},
                       bool isNewUser = false);
HttpRequest GetTailorCompetitionRequest(std::string_view action, const AuthInfo& auth, std::string data = {});
HttpRequest GetAdminRequest(std::string_view action, const AuthInfo& auth, std::string data = {},
                            bool isNewUser = false);
HttpRequest GetSaveLoadRequest(std::string_view action, const AuthInfo& auth, std::string filename,
                               std::string data = {});

}  // namespace quoffles::RemotingAPI
