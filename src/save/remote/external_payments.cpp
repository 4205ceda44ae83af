/*
 * Gives web-shop payments, and the results of completing them, their JSON names and a readable
 * text form.
 */
#include "save/remote/external_payments.h"

#include <fmt/core.h>

#include "engine/data/json_members.h"

namespace quoffles::RemotingAPI {

void XsollaPayment::Members(JsonMembers& m) {
    // These names carry a prefix, unlike those in the data of Admin_AddXsollaPayment.
    m("xp_transaction_id", transactionId);
    m("xp_kind", kind);
    m("xp_count", count);
    m("xp_message", message);
}

std::string XsollaPayment::ToString() const {
    return fmt::format("[XsollaPayment: transactionId='{}', kind='{}', count='{}', message='{}']",
                       transactionId, kind, count, message);
}

void CompleteXsollaPaymentResult::Members(JsonMembers& m) {
    m("cxp_transaction_id", transactionId);
    // IsOk compares this with exactly "Ok", so "ok" does not count as success.
    m("cxp_res", res);
}

std::string CompleteXsollaPaymentResult::ToString() const {
    return fmt::format("[CompleteXsollaPaymentResult: transactionId='{}', res='{}']", transactionId, res);
}

}  // namespace quoffles::RemotingAPI
