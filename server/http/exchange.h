#pragma once

#include "server/http/client_socket.h"
#include "server/http/messages.h"

namespace quoffles::server {

inline constexpr std::size_t kLargestBody = std::size_t{8} << 20;

/// Reads one request and answers it. One that is malformed or too large gets an error status, and never
/// reaches `handler`.
void ServeRequest(ClientSocket& client, const RequestHandler& handler);

}  // namespace quoffles::server
