#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/calendar.h"
#include "server/storage/database.h"

namespace quoffles::server {

/// Who is calling. The account and the device are never blank.
struct Caller {
    std::string accountId;
    std::string deviceId;
    std::string farmId;  ///< What the caller takes its farm to be. Blank before it has been given one.
};

/// A request whose signature has been checked.
struct ActionCall {
    Transaction& db;
    Timestamp now;
    Caller caller;
    std::string data;
    bool isNewUser = false;
};

/// The client takes no reply without both ids.
struct ActionResult {
    std::string farmId;
    std::string deviceId;
    std::string data;
    /// The web-shop payments that wait for the game, beside the signed reply. Empty leaves them out.
    std::string xsollaPayments;
};

/// What an action throws to undo its changes and have the message sent as the reply's `error`.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs inside a transaction. A JsonError, as from a malformed payload, counts as a Refusal.
using Action = ActionResult (*)(const ActionCall&);

/// A request about the admins' stored valleys, from an admin's device, whose envelope names a file.
struct FileCall {
    Transaction& db;
    Timestamp now;
    std::string filename;
    std::string data;
};

/// Gives the reply's `data`. Runs inside a transaction, and throws Refusal to refuse.
using FileAction = std::string (*)(const FileCall&);

struct ActionTable {
    std::vector<Sql> schema;
    std::map<std::string, Action> actions;
    /// Reached only by the admins' devices, at the admins' address.
    std::map<std::string, Action> adminActions;
    /// At the admins' address, in envelopes of their own that name a file; only the admins' devices may call.
    std::map<std::string, FileAction> fileActions;
};

// Each subject has a file, which adds its tables and its actions.
void AddFarmActions(ActionTable& table);
void AddCompetitionActions(ActionTable& table);
void AddGoldLogActions(ActionTable& table);
void AddNeighbourActions(ActionTable& table);
void AddValleyFileActions(ActionTable& table);
void AddWebShopActions(ActionTable& table);

inline ActionTable AllActions() {
    ActionTable table;
    AddFarmActions(table);
    AddGoldLogActions(table);
    AddNeighbourActions(table);
    AddWebShopActions(table);
    AddValleyFileActions(table);
    AddCompetitionActions(table);
    return table;
}

}  // namespace quoffles::server
