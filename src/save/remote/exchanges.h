#pragma once

#include <functional>

#include "engine/net/http.h"
#include "save/remote/envelopes.h"

// What the actions of remoting_api.h are made of. That header tells how they fail.

namespace quoffles::RemotingAPI {

/// Calls `build` after `delay` seconds, sends the request in its turn, and verifies the reply.
Task<ServerResponseData> RunRequest(std::function<HttpRequest()> build, float delay);
/// Takes its turn with the others, but checks neither the reply's ids nor its signature.
Task<ServerResponseData> RunAdminRequest(HttpRequest request);
/// Runs beside whatever is in flight.
Task<SaveOrLoadValleyDataResponse> SaveLoadAdminAction(HttpRequest request);

}  // namespace quoffles::RemotingAPI
