#include "server/webshop/web_shop_payments.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"
#include "server/game/farms.h"

namespace quoffles::server {
namespace {

/// More ids than a reply of pending payments would ever hold.
constexpr std::size_t kMostIdsInCompletion = 100;
/// More gold than any pack in the shop holds.
constexpr std::int64_t kMostGoldInPayment = 1'000'000;
constexpr std::size_t kLongestText = 256;

constexpr std::string_view kOk = "Ok";
/// Credited before: the game must not credit it again.
constexpr std::string_view kAlreadyCompleted = "AlreadyCompleted";
constexpr std::string_view kNotFound = "NotFound";

/// The farm's payment of that id, and whether the game has credited it; nothing for another farm's.
std::optional<bool> CompletedOf(Transaction& db, std::string_view farmId, std::string_view transactionId) {
    const auto rows =
        db.Run("SELECT completed FROM web_shop_payments WHERE transaction_id = ? AND farm_id = ?",
               {transactionId, farmId});
    if (rows.empty()) return std::nullopt;
    return rows[0][0] != "0";
}

/// Each id is answered once, in the order sent; "Ok" marks it credited, so a second completion of it is not.
ActionResult CompletePayments(const ActionCall& call) {
    const std::string farmId = Farms(call).Own(call.caller).id;
    const Json ids = Json::Parse(call.data);
    if (ids.AsArray().size() > kMostIdsInCompletion) throw Refusal("too many transaction ids");
    Json::Array results;
    for (const Json& id : ids.AsArray()) {
        const std::string& transactionId = id.AsText();
        std::string_view result = kNotFound;
        if (const std::optional<bool> completed = CompletedOf(call.db, farmId, transactionId)) {
            result = *completed ? kAlreadyCompleted : kOk;
            call.db.Run("UPDATE web_shop_payments SET completed = 1 WHERE transaction_id = ?",
                        {transactionId});
        }
        results.push_back(Json::Object{{"cxp_transaction_id", transactionId}, {"cxp_res", result}});
    }
    return {farmId, call.caller.deviceId, Json(std::move(results)).Dump()};
}

/// A member of a payment by the name that the admin's cheat gives it ("kind"), or else by the name that a
/// pending payment has ("xp_kind").
const Json& PaymentMember(const Json& payment, std::string_view name) {
    if (const Json* plain = payment.Find(name); plain && !plain->IsNull()) return *plain;
    return payment["xp_" + std::string(name)];
}

/// Stands in for the web shop's report of a purchase: a payment for the caller's own farm. Without an id of
/// its own the payment is given one.
ActionResult AddPayment(const ActionCall& call) {
    const std::string farmId = Farms(call).Own(call.caller).id;
    const Json payment = Json::Parse(call.data);
    const Json& given = PaymentMember(payment, "transaction_id");
    std::string transactionId = given.IsNull() ? "" : given.AsText();
    if (IsBlank(transactionId)) {
        const auto serial = call.db.Run("SELECT COUNT(*) FROM web_shop_payments");
        transactionId =
            ToHex(Md5(fmt::format("{}/{}/{}", call.now.milliseconds, serial[0][0], farmId))).substr(0, 16);
    }
    const std::string kind = PaymentMember(payment, "kind").AsText();
    const std::int64_t count = PaymentMember(payment, "count").AsInt64();
    const Json& note = PaymentMember(payment, "message");
    const std::string message = note.IsNull() ? "" : note.AsText();
    if (IsBlank(kind) || count <= 0 || count > kMostGoldInPayment) throw Refusal("bad payment");
    if (std::max({transactionId.size(), kind.size(), message.size()}) > kLongestText) {
        throw Refusal("payment text too long");
    }
    if (!call.db.Run("SELECT 1 FROM web_shop_payments WHERE transaction_id = ?", {transactionId}).empty()) {
        throw Refusal("transaction exists");
    }
    call.db.Run(
        "INSERT INTO web_shop_payments (transaction_id, farm_id, kind, count, message, completed) "
        "VALUES (?, ?, ?, ?, ?, 0)",
        {transactionId, farmId, kind, count, message});
    return {farmId, call.caller.deviceId, transactionId};
}

}  // namespace

std::string PendingWebShopPayments(Transaction& db, std::string_view farmId) {
    Json::Array pending;
    for (const Transaction::Row& row :
         db.Run("SELECT transaction_id, kind, count, message FROM web_shop_payments "
                "WHERE farm_id = ? AND completed = 0 ORDER BY serial",
                {farmId})) {
        pending.push_back(Json::Object{{"xp_transaction_id", row[0]},
                                       {"xp_kind", row[1]},
                                       {"xp_count", std::stoll(row[2])},
                                       {"xp_message", row[3]}});
    }
    return Json(std::move(pending)).Dump();
}

void AddWebShopActions(ActionTable& table) {
    table.schema.push_back(
        "CREATE TABLE IF NOT EXISTS web_shop_payments ("
        "serial INTEGER PRIMARY KEY, transaction_id TEXT NOT NULL UNIQUE, farm_id TEXT NOT NULL, "
        "kind TEXT NOT NULL, count INTEGER NOT NULL, message TEXT NOT NULL, completed INTEGER NOT NULL)");
    table.actions["complete_xsolla_payments"] = CompletePayments;
    table.adminActions["add_xsolla_payment"] = AddPayment;
}

}  // namespace quoffles::server
