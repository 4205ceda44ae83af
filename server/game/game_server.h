#pragma once

#include <string>

#include "server/game/actions.h"
#include "server/storage/database.h"

namespace quoffles::server {

/// Opens the game's signed envelopes, and has the action that each names carried out.
class GameServer {
public:
    GameServer(const std::string& folder, std::string salt);

    /// The reply's envelope. Whatever is wrong with `request` is a refusal inside it; only a failure of the
    /// server's own throws.
    std::string Answer(std::string_view request, Timestamp now, bool wrongSignature);

private:
    struct ReplyEnvelope;

    ReplyEnvelope CarryOut(std::string_view request, Timestamp now);

    std::string m_Salt;
    ActionTable m_Table = AllActions();
    Database m_Database;
};

}  // namespace quoffles::server
