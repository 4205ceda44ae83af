/*
 * Gives the fields of each request and reply their JSON names, one list per type.
 */
#include "save/remote/envelopes.h"

#include "engine/data/json_members.h"

namespace quoffles::RemotingAPI {

void ServerRequestData::Members(JsonMembers& m) {
    m("action", action);
    m("account_id", account_id);
    m("device_id", device_id);
    m("user_id", user_id);
    m("data", data);
    m("is_new_user", is_new_user);
    m("sign", sign);
}

void ServerResponseData::Members(JsonMembers& m) {
    m("action", action);
    m("account_id", account_id);
    m("device_id", device_id);
    m("user_id", user_id);
    m("data", data);
    m("sign", sign);
    m("server_ts", server_ts);
    // ReadReply throws ServerRefusal when this is not blank, so a caller that gets a reply finds
    // no refusal in it.
    m("error", error);
    m("xsolla_payments", xsolla_payments);
}

void SaveOrLoadValleyDataRequest::Members(JsonMembers& m) {
    m("action", action);
    m("account_id", account_id);
    m("device_id", device_id);
    m("user_id", user_id);
    m("filename", filename);
    m("data", data);
    m("sign", sign);
}

void SaveOrLoadValleyDataResponse::Members(JsonMembers& m) {
    m("action", action);
    m("data", data);
    // ReadReply is a template and reads this field by name, so both reply types must have it.
    m("error", error);
}

}  // namespace quoffles::RemotingAPI
