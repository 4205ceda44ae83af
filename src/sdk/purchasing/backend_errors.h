#pragma once

#include <string_view>

#include "sdk/backend/server.h"

namespace quoffles {

/// The name of the backend's error kind in the purchase logs.
inline std::string_view ErrorKindName(Corvane::Server::ServerError kind) {
    return kind == Corvane::Server::ServerError::ProtocolError ? "ProtocolError" : "ConnectionError";
}

}  // namespace quoffles
