// The game server's replies, through the very calls that the game makes, over a network that answers
// with the input: the envelope, its ids and signature, and the records inside it.
//
// The first byte picks the call; if its top bit is set, a reply that is a JSON object is signed with the
// game's salt first, so that the fuzzer gets past the signature. The rest is the body.

#include <functional>

#include "core/identity/auth_info.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "fuzz/support/fuzz_support.h"
#include "save/remote/external_payments.h"
#include "save/remote/remoting_api.h"
#include "save/remote/signing.h"
#include "sdk/settings/services_config.h"

namespace quoffles {
namespace {

using namespace RemotingAPI;

const AuthInfo kAuth{.farmId = "farm", .deviceId = "device", .socialId = "social"};

Bytes Signed(ByteView body) {
    try {
        Json reply = Json::Parse(body);
        if (!reply.IsObject()) return Bytes(body);
        const ServerResponseData envelope = FromJson<ServerResponseData>(reply);
        reply.Set("sign", CalculateMD5Signature(ToJson(envelope), ServicesConfig::Current().gameServerSalt));
        return reply.Dump();
    } catch (const JsonError&) {
        return Bytes(body);
    }
}

/// What the game reads from the data of each kind of reply.
template <class Record>
void ReadData(const ServerResponseData& reply) {
    if (!reply.data.empty()) FromJsonText<Record>(reply.data);
}

const std::function<void()> kCalls[] = {
    [] {
        const ServerResponseData reply = fuzz::Await(FetchUserValley(kAuth, false));
        if (!reply.xsolla_payments.empty()) FromJsonText<std::vector<XsollaPayment>>(reply.xsolla_payments);
    },
    [] { fuzz::Await(SaveUserValley(kAuth, "{}")); },
    [] { fuzz::Await(ChangeValleyUser(kAuth, "{}")); },
    [] { ReadData<std::vector<std::string>>(fuzz::Await(GetRandomValleyIdentifiers(kAuth))); },
    [] { fuzz::Await(GetValleyById(kAuth, "other")); },
    [] {
        ReadData<std::vector<CompleteXsollaPaymentResult>>(
            fuzz::Await(CompleteXsollaPayments(kAuth, R"(["t"])")));
    },
    [] { ReadData<std::vector<Json>>(fuzz::Await(RequestGoldLog(kAuth))); },
    [] { fuzz::Await(JoinTailorsCopmetition(kAuth, 12, "Quill", {.vest = "vest"})); },
    [] { fuzz::Await(TailorsCopmetitionGetTeamInfo(kAuth)); },
    [] { fuzz::Await(TailorCompetitionGetGlobalRating(kAuth)); },
    [] { fuzz::Await(TailorsCopmetitionChangeYarn(kAuth, 3, {})); },
    [] { ReadData<std::vector<std::string>>(fuzz::Await(GetSaves(kAuth))); },
    [] { fuzz::Await(Admin_AddXsollaPayment(kAuth, R"({"transaction_id":"t","kind":"gold","count":1})")); },
    [] { fuzz::Await(SaveValleyData(kAuth, "name", "{}")); },
    [] { fuzz::Await(LoadValleyData(kAuth, "name")); },
};

}  // namespace
}  // namespace quoffles

QUOFFLES_FUZZ_WITH_ENGINE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quoffles;
    const auto choice = fuzz::Choose(fuzz::Text(data, size), std::size(kCalls));
    if (!choice) return 0;
    const bool sign = (data[0] & 0x80) != 0;
    fuzz::SetAnswer(HttpResponse::Answer(200, sign ? Signed(choice->rest) : Bytes(choice->rest)));
    fuzz::Refusing(kCalls[choice->index]);
    return 0;
}
