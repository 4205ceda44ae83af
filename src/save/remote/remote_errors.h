#pragma once

#include <stdexcept>

#include "engine/base/bytes.h"

// How a call to the game server fails, beside TaskTimedOut.

namespace quoffles::RemotingAPI {

/// No connection, or an HTTP error status. The reply's body, if any, follows on a line of its own.
class TransportError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The reply is empty, unreadable, without ids or wrongly signed.
class InvalidDataError : public FormatError {
public:
    using FormatError::FormatError;
};

/// The server has refused. The message is exactly its text, such as "client user level incorrect".
class ServerRefusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace quoffles::RemotingAPI
