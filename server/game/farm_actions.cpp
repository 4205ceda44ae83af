#include "engine/data/json.h"
#include "server/game/actions.h"
#include "server/game/farms.h"
#include "server/webshop/web_shop_payments.h"

namespace quoffles::server {
namespace {

int LevelOf(std::string_view valley) {
    return Json::Parse(valley)["desc"]["level"].AsInt();
}

/// The device in the reply is the one that saved the valley, by which a client tells that it is not its own.
ActionResult GetValley(const ActionCall& call) {
    Farms::Farm farm = Farms(call).Current(call.caller);
    return {farm.id, farm.valley.empty() ? call.caller.deviceId : farm.deviceId, std::move(farm.valley),
            PendingWebShopPayments(call.db, farm.id)};
}

ActionResult SaveValley(const ActionCall& call) {
    Farms farms(call);
    const Farms::Farm stored = farms.Own(call.caller);
    const int level = LevelOf(call.data);
    if (level < stored.level) throw Refusal("client user level incorrect");
    farms.Store({stored.id, call.caller.deviceId, level, call.data});
    return {stored.id, call.caller.deviceId};
}

/// A valley that is new to this server gets a farm of its own, so the account's earlier one is not lost.
std::string FarmToKeep(const ActionCall& call, Farms& farms) {
    if (!call.isNewUser && farms.Exists(call.caller.farmId)) return farms.Own(call.caller).id;
    const Farms::Farm current = farms.Current(call.caller);
    return current.valley.empty() ? current.id : farms.Allot(call.caller).id;
}

/// The player has chosen this valley, so it may replace one of a higher level.
ActionResult SetCurrentUser(const ActionCall& call) {
    Farms farms(call);
    const std::string id = FarmToKeep(call, farms);
    farms.Store({id, call.caller.deviceId, LevelOf(call.data), call.data});
    farms.MakeCurrent(id, call.caller.accountId);
    return {id, call.caller.deviceId};
}

}  // namespace

void AddFarmActions(ActionTable& table) {
    for (const Sql statement : Farms::Schema()) table.schema.push_back(statement);
    table.actions["get"] = GetValley;
    table.actions["set_part"] = SaveValley;
    table.actions["set_current_user"] = SetCurrentUser;
}

}  // namespace quoffles::server
