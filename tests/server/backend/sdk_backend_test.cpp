/*
 * Plays the SDK's part against the backend: sessions, admin saves, purchases and the provider's
 * payments. Requests are BSON documents signed with HMAC-MD5 in a sign header, and the handshake
 * yields the sid that later requests send as Authorization. The payment route differs: it takes
 * plain JSON with the session in the body and no signature. Post builds on PostBytes, and Read
 * checks a reply's signature before decoding it. Purchases belong to the device and not to the
 * session, so a second Hello with the same device finds them under a new sid.
 */
#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/data/bson.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "tests/server/server_test.h"

namespace quoffles::server {
namespace {

using testing::ElementsAre;

/// Speaks to the SDK backend as the SDK does.
class SdkBackendTest : public ServerTest {
protected:
    // An empty key stands for the shared one, so a test passes a key just to sign wrongly. The
    // signature is taken over the encoded bytes, the same ones that are sent.
    RawReply Post(std::string_view path, const Json& request, std::string_view sid = {},
                  std::string_view key = {}) {
        const Bytes body = ToBson(request);
        return PostBytes(path, body, ToBase64(HmacMd5(key.empty() ? kBackendKey : key, body)), sid);
    }

    RawReply PostBytes(std::string_view path, std::string_view body, std::string_view sign,
                       std::string_view sid = {}) {
        // Each header brings its own line end. Without a sid the Authorization header is left out
        // altogether, which is how the tests ask without a session.
        std::string headers = fmt::format("sign: {}\r\n", sign);
        if (!sid.empty()) headers += fmt::format("Authorization: {}\r\n", sid);
        return Send(PostText(path, body, headers));
    }

    /// The reply's document, once its signature has been checked.
    static Json Read(const RawReply& reply) {
        // These checks do not end the test: after a wrong status or signature the body still goes
        // to FromBson. The signature covers the body's raw bytes, so it is computed before
        // decoding.
        EXPECT_EQ(reply.status, 200) << reply.body;
        const std::string expected = "sign: " + ToBase64(HmacMd5(kBackendKey, reply.body));
        EXPECT_THAT(Split(reply.head, "\r\n"), testing::Contains(expected));
        return FromBson(reply.body);
    }

    // Opens a new session at each call, even for the same device. An empty socialId leaves the
    // member out instead of sending an empty text.
    std::string Hello(std::string_view device = "device", std::string_view socialId = {}) {
        Json hello = Json::Object{{"DeviceId", device}, {"ProtoVersion", 1}};
        if (!socialId.empty()) hello.Set("SocialId", socialId);
        return Read(Post("/hello", hello))["sid"].AsText();
    }

    Json Catalogue(std::string_view sid) {
        return Read(
            Post("/purchases/catalog", Json::Object{{"store", "YPay"}, {"with_purchases", true}}, sid));
    }

    /// Pays as the provider's plug-in does, and gives the order number or the status.
    int Pay(std::string_view sid, std::string_view product) {
        const RawReply reply =
            Send(PostText("/ypay/pay", Json(Json::Object{{"session", sid}, {"product_id", product}}).Dump()));
        // One number carries both outcomes: order numbers are positive and a refusal is the
        // negated status, so an unknown product, refused with 404, gives -404.
        return reply.status == 200 ? Json::Parse(reply.body)["order_id"].AsInt() : -reply.status;
    }

    static std::string Receipt(int order) {
        // The doubled braces are fmt's escape for single ones. The order number travels as text:
        // order 5 becomes "TransactionID": "5".
        return fmt::format(R"({{ "Store": "YPay", "TransactionID": "{}", "Payload": "" }})", order);
    }

    int Consume(std::string_view sid, std::string_view product, int order) {
        return Post("/purchases/consume", Json::Object{{"ProductId", product}, {"Receipt", Receipt(order)}},
                    sid)
            .status;
    }

    void SellGold() {
        m_Server->SetStoreCatalogue("YPay", R"({"currency": "RUB", "items": [
            {"product_id": "gold_1", "title": "A heap", "description": "Of gold", "price": 99.5},
            {"product_id": "gold_2", "title": "A sack", "description": "Of gold", "price": 199}]})");
    }
};

// The signature is a fixed text and not made by Post, so a mistake that helper and server had in
// common would still show. The explicit length of 5 is needed because the document holds zero
// bytes, at which a plain literal would end.
TEST_F(SdkBackendTest, TheIssuesVectorIsSignedWithTheSharedKey) {
    // An empty document, signed under 84 times "K": past the signature, the session is what is missing.
    const RawReply reply =
        PostBytes("/gettime", std::string("\x05\x00\x00\x00\x00", 5), "jcsdqoOkmHeqGHgqs3T7mQ==");
    EXPECT_EQ(reply.status, 403);
    // One changed character turns 403 into 400: the signature is judged before the session.
    EXPECT_EQ(
        PostBytes("/gettime", std::string("\x05\x00\x00\x00\x00", 5), "jcsdqoOkmHeqGHgqs3T7mQ=x").status,
        400);
}

TEST_F(SdkBackendTest, TheHandshakeOpensASessionThatOnlyThisServerKnows) {
    const Json reply = Read(Post("/hello", Json::Object{{"DeviceId", "device"}}));
    const std::string sid = reply["sid"].AsText();
    EXPECT_FALSE(sid.empty());
    EXPECT_FALSE(reply["admin"].AsBool());
    EXPECT_TRUE(reply["showads"].AsBool());
    EXPECT_EQ(reply["time"].AsTimestamp(), Timestamp::FromSeconds(m_Now));
    EXPECT_NE(Hello(), sid);

    EXPECT_EQ(Read(Post("/gettime", Json::Object{}, sid))["time"].AsTimestamp(),
              Timestamp::FromSeconds(m_Now));
    // The requests are sent while this array is filled, before the loop looks at the replies. A
    // bad signature, an unreadable document or a missing DeviceId gives 400, an unknown or missing
    // session 403. The junk is signed correctly, so that the document is what fails.
    const struct {
        std::string name;
        RawReply reply;
        int status;
    } refusals[] = {
        {"no session", Post("/gettime", Json::Object{}), 403},
        {"unknown session", Post("/gettime", Json::Object{}, "made up"), 403},
        {"wrong key", Post("/gettime", Json::Object{}, sid, "another key"), 400},
        {"no document", PostBytes("/gettime", "junk", ToBase64(HmacMd5(kBackendKey, "junk")), sid), 400},
        {"no device", Post("/hello", Json::Object{}), 400},
    };
    for (const auto& refusal : refusals) EXPECT_EQ(refusal.reply.status, refusal.status) << refusal.name;

    // Sessions do not outlast a restart: the sid that worked above is now refused.
    Restart();
    EXPECT_EQ(Post("/gettime", Json::Object{}, sid).status, 403);
}

TEST_F(SdkBackendTest, OnlyAnAdminsDeviceIsToldItIsOne) {
    EXPECT_TRUE(Read(Post("/hello", Json::Object{{"DeviceId", kAdminDevice}}))["admin"].AsBool());
    // The first pair is spelled out because it fixes the list's element type; the plain braces of
    // the second are converted to it.
    for (const auto& [device, admin] : {std::pair{std::string(kAdminDevice), true}, {"device", false}}) {
        const Json reply = Read(Post("/setsocialid", Json::Object{{"social_id", "g1"}}, Hello(device)));
        EXPECT_EQ(reply["admin"].AsBool(), admin) << device;
    }
}

TEST_F(SdkBackendTest, AdminsKeepSavesThatTheyListSearchAndLoadAgain) {
    const std::string sid = Hello(kAdminDevice);
    const auto save = [&](std::string_view name, std::string_view comment, Bytes data) {
        return Post("/admin/save",
                    Json::Object{{"timestamp", Timestamp{1}},
                                 {"name", name},
                                 {"comment", comment},
                                 {"data", Blob{std::move(data)}}},
                    sid)
            .status;
    };
    EXPECT_EQ(save("spring", "all fields sown", {1, 2, 3}), 200);
    EXPECT_EQ(save("autumn", "", {4}), 200);
    EXPECT_EQ(save("100%_spring", "", {5}), 200);

    const auto names = [](const Json& reply) {
        std::vector<std::string> found;
        for (const Json& meta : reply["saves"].AsArray()) found.push_back(meta["name"].AsText());
        return found;
    };
    // Newest first: of three saves, a count of 2 leaves out spring, which was made first. A
    // negative count gives an empty list and no error.
    const Json latest = Read(Post("/admin/last-saves", Json::Object{{"count", 2}}, sid));
    EXPECT_THAT(names(latest), ElementsAre("100%_spring", "autumn"));
    // The save was sent with Timestamp{1}, yet it is listed under the server's own clock.
    EXPECT_EQ(latest["saves"].AsArray()[0]["timestamp"].AsTimestamp(), Timestamp::FromSeconds(m_Now));
    EXPECT_TRUE(Read(Post("/admin/last-saves", Json::Object{{"count", -3}}, sid))["saves"].AsArray().empty());
    // The search ignores case and looks inside the names, so SPRING finds both springs, again
    // newest first. In the search after it, 0%_ is found as it stands within 100%_spring.
    EXPECT_THAT(names(Read(Post("/admin/search", Json::Object{{"pattern", "SPRING"}}, sid))),
                ElementsAre("100%_spring", "spring"));
    EXPECT_THAT(names(Read(Post("/admin/search", Json::Object{{"pattern", "0%_"}}, sid))),
                ElementsAre("100%_spring"));

    // A count beyond what is stored gives what there is, so index 2 of three is the oldest. The
    // element is copied out, since the reply it belongs to is gone after this statement.
    const Json oldest =
        Read(Post("/admin/last-saves", Json::Object{{"count", 10}}, sid))["saves"].AsArray()[2];
    EXPECT_EQ(oldest["comment"], "all fields sown");
    EXPECT_EQ(Read(Post("/admin/load", Json::Object{{"id", oldest["id"]}}, sid))["data"].AsBlob(),
              (Blob{{1, 2, 3}}));
    // An id that matches no save gives 404, a valid session without admin rights 401.
    EXPECT_EQ(Post("/admin/load", Json::Object{{"id", Blob{{9}}}}, sid).status, 404);
    EXPECT_EQ(Post("/admin/last-saves", Json::Object{{"count", 2}}, Hello()).status, 401);
}

TEST_F(SdkBackendTest, TheProvidersOrdersWaitInTheCatalogueUntilTheyAreConsumed) {
    SellGold();
    const std::string sid = Hello();
    const Json catalogue = Catalogue(sid);
    EXPECT_EQ(catalogue["currency"], "RUB");
    ASSERT_EQ(catalogue["catalog"].AsArray().size(), 2);
    EXPECT_EQ(catalogue["catalog"].AsArray()[0]["price"].AsDouble(), 99.5);
    EXPECT_EQ(catalogue["catalog"].AsArray()[1]["title"], "A sack");
    EXPECT_TRUE(catalogue["purchases"].AsArray().empty());

    const int first = Pay(sid, "gold_1");
    const int second = Pay(sid, "gold_2");
    EXPECT_EQ(Pay(sid, "gold_9"), -404);
    EXPECT_EQ(Pay("made up", "gold_1"), -403);
    // Open orders are listed in the order in which they were paid, and the two refused payments
    // have left none.
    EXPECT_EQ(Catalogue(sid)["purchases"],
              (Json::Array{Json::Object{{"order_id", first}, {"product_id", "gold_1"}},
                           Json::Object{{"order_id", second}, {"product_id", "gold_2"}}}));

    // Another player sees none of them, and cannot consume them.
    const std::string stranger = Hello("another device");
    EXPECT_TRUE(Catalogue(stranger)["purchases"].AsArray().empty());
    EXPECT_EQ(Consume(stranger, "gold_1", first), 404);
    // The order is this player's own, but it was paid for gold_1: product and order have to match.
    EXPECT_EQ(Consume(sid, "gold_2", first), 404);

    EXPECT_EQ(Consume(sid, "gold_1", first), 200);
    // Consuming an order again is answered with 200 as well, so a client that missed the first
    // reply can repeat its request.
    EXPECT_EQ(Consume(sid, "gold_1", first), 200);
    Restart();
    const std::string later = Hello();
    // A new session of the same device still finds the second order and not the first: orders and
    // their consumption outlast both the session and the restart.
    EXPECT_EQ(Catalogue(later)["purchases"],
              (Json::Array{Json::Object{{"order_id", second}, {"product_id", "gold_2"}}}));
    EXPECT_EQ(Post("/purchases/catalog", Json::Object{{"store", "Elsewhere"}}, later).status, 404);
}

TEST_F(SdkBackendTest, APurchaseIsReportedOncePerReceipt) {
    const std::string sid = Hello();
    const auto report = [&](std::string_view receipt) {
        const Json reply = Read(Post(
            "/purchases/save",
            Json::Object{{"ProductId", "gold_1"}, {"Currency", "RUB"}, {"Price", 99.5}, {"Receipt", receipt}},
            sid));
        EXPECT_EQ(reply["timestamp"].AsTimestamp(), Timestamp::FromSeconds(m_Now));
    };
    report("receipt 1");
    report("receipt 1");
    report("receipt 2");
    report("");
    report("");
    // Equal receipts count once, empty ones separately: one for "receipt 1", one for "receipt 2"
    // and two for the empty ones make 4.
    EXPECT_EQ(m_Server->ReportedPurchases("gold_1"), 4);
    EXPECT_EQ(m_Server->ReportedPurchases("gold_2"), 0);
}

TEST_F(SdkBackendTest, AFaultyBackendSignsWithAnotherKey) {
    m_Server->SetFaults(Api::Backend, {.wrongSignature = true});
    const RawReply reply = Post("/hello", Json::Object{{"DeviceId", "device"}});
    EXPECT_EQ(reply.status, 200);
    // Read would fail here, since it expects the right signature. The fault leaves the status at
    // 200.
    EXPECT_THAT(Split(reply.head, "\r\n"),
                testing::Not(testing::Contains("sign: " + ToBase64(HmacMd5(kBackendKey, reply.body)))));
    // Faults are set per Api, so the 503 meant for the game leaves the backend answering.
    m_Server->SetFaults(Api::Game, {.errorStatus = 503});
    EXPECT_EQ(Post("/hello", Json::Object{{"DeviceId", "device"}}).status, 200);
}

TEST_F(SdkBackendTest, TheProviderSellsFromTheGamesPriceListUntilACatalogueIsPublished) {
    Options options = MakeOptions();
    options.priceList =
        R"([{"id": "gold_pack_1", "usd": 0.99, "rub": 89, "title_en": "A pouch", "title_ru": "Мешочек",
                             "description_en": "Gold", "description_ru": "Золото"}])";
    m_Server.emplace(options);
    const Json items = Catalogue(Hello())["catalog"];
    // The price list supplies the Russian texts and the rouble price: id becomes product_id,
    // title_ru the title, and rub 89 the price.
    EXPECT_EQ(items, (Json::Array{Json::Object{{"product_id", "gold_pack_1"},
                                               {"title", "Мешочек"},
                                               {"description", "Золото"},
                                               {"price", 89.0}}}));
    EXPECT_GT(Pay(Hello(), "gold_pack_1"), 0);

    SellGold();
    // A published catalogue takes the price list's place instead of adding to it: 2 items, not 3.
    EXPECT_EQ(Catalogue(Hello())["catalog"].AsArray().size(), 2);

    // A price list that cannot be parsed does not keep the server from starting, and a catalogue
    // without items is shown as an empty one.
    options.priceList = "not JSON";
    m_Server.emplace(options);
    m_Server->SetStoreCatalogue("YPay", "{}");
    EXPECT_TRUE(Catalogue(Hello())["catalog"].AsArray().empty());
}

TEST_F(SdkBackendTest, ACatalogueMustBeJsonUnderAPlainName) {
    // Name and text fail with different exceptions: a name with path characters is an invalid
    // argument, text that does not parse a JsonError.
    EXPECT_THROW(m_Server->SetStoreCatalogue("../game", "{}"), std::invalid_argument);
    EXPECT_THROW(m_Server->SetStoreCatalogue("YPay", "not JSON"), JsonError);
}

}  // namespace
}  // namespace quoffles::server
