#pragma once

#include <string>
#include <vector>

#include "server/game/actions.h"
#include "server/storage/database.h"

namespace quoffles::server {

/// Opens the game's signed envelopes, and has the action that each names carried out.
class GameServer {
public:
    GameServer(const std::string& folder, std::string salt, std::vector<std::string> adminDevices = {});

    /// The reply's envelope. Whatever is wrong with `request` is a refusal inside it; only a failure of the
    /// server's own throws.
    std::string Answer(std::string_view request, Timestamp now, bool wrongSignature);
    /// The same for the admins' actions, which only their devices may call.
    std::string AnswerAdmin(std::string_view request, Timestamp now, bool wrongSignature);

private:
    struct ReplyEnvelope;

    std::string Answer(std::string_view request, Timestamp now, bool wrongSignature, bool admin);
    ReplyEnvelope CarryOut(std::string_view request, Timestamp now, bool admin);
    /// The admins' stored valleys, whose envelopes and replies are of their own.
    std::string AnswerFile(std::string_view request, Timestamp now);
    /// Refuses a caller whose device is not one of the admins'.
    void CheckAdmin(const Caller& caller) const;

    std::string m_Salt;
    std::vector<std::string> m_AdminDevices;
    ActionTable m_Table = AllActions();
    Database m_Database;
};

}  // namespace quoffles::server
