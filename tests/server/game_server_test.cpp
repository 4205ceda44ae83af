/*
 * Exercises the game server over HTTP: farms and their valleys, gold logs, web shop payments,
 * admin saves, visits and recovery from damage. Envelope signs a request, Post sends it and parses
 * the reply, Call joins the two, and ErrorOf and Player build on Call. A get allots the farm id
 * that later calls name, and changes to a farm need an account or device bound to it. Refusals
 * come with status 200 and a text in error. Restart shows what was stored. The last test checks
 * the neighbours' generated valleys without a server.
 */
#include <filesystem>
#include <future>
#include <set>

#include <fmt/core.h>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/platform/disk_files.h"
#include "server/game/actions.h"
#include "server/game/neighbours.h"
#include "tests/server/server_test.h"

namespace quoffles::server {
namespace {

constexpr std::string_view kNotBound = "user is not bound to this account or device";

// The valley is compared as text, and 1.50 makes that strict: a server that parsed and rewrote it
// as 1.5 would fail. The doubled braces are fmt's escape, so level 5 gives {"desc": {"level": 5,
// ...}, "unknown": 1.50}.
std::string Valley(int level) {
    return fmt::format(R"({{"desc": {{"level": {}, "nickname": "Ёжик"}}, "unknown": 1.50}})", level);
}

class GameServerTest : public ServerTest {
protected:
    // is_new_user is true just when set_current_user is called without a farm id, and it is signed
    // as the word true or false. The names in the signed text stand in alphabetical order, unlike
    // the members below, whose order does not matter.
    static Json Envelope(std::string_view action, const Caller& caller, std::string_view data = {}) {
        const bool isNewUser = action == "set_current_user" && caller.farmId.empty();
        const std::string signedText =
            fmt::format("account_id{}action{}data{}device_id{}is_new_user{}user_id{}{}", caller.accountId,
                        action, data, caller.deviceId, isNewUser, caller.farmId, kSalt);
        return Json::Object{{"action", action},
                            {"account_id", caller.accountId},
                            {"device_id", caller.deviceId},
                            {"user_id", caller.farmId},
                            {"data", data},
                            {"is_new_user", isNewUser},
                            {"sign", ToHex(Md5(signedText))}};
    }

    Json Post(std::string_view body) {
        const RawReply reply = Send(PostText("/v2/actions", body));
        // Refusals have status 200 as well, so this holds for the bad requests too; what went
        // wrong is read from the body.
        EXPECT_EQ(reply.status, 200);
        return Json::Parse(reply.body);
    }

    Json Call(std::string_view action, const Caller& caller, std::string_view data = {}) {
        return Post(Envelope(action, caller, data).Dump());
    }

    // An empty text means that the action succeeded.
    std::string ErrorOf(std::string_view action, const Caller& caller, std::string_view data = {}) {
        return Call(action, caller, data)["error"].AsText();
    }

    /// A device that has been allotted a farm and has saved a valley of that level.
    Caller Player(const std::string& account, const std::string& device, int level) {
        Caller caller{account, device};
        // The get has to come first: set_part without a farm id is refused as not bound.
        caller.farmId = Call("get", caller)["user_id"].AsText();
        EXPECT_EQ(ErrorOf("set_part", caller, Valley(level)), "");
        return caller;
    }
};

TEST_F(GameServerTest, AnUnknownAccountIsAllottedOneIdForGood) {
    // Written out with a fixed signature, so it does not depend on Envelope being right. The
    // user_id u1 is unknown to the server, which allots an id of its own instead of refusing.
    const Json first =
        Post(R"({"action":"get","account_id":"dev_d1","device_id":"d1","user_id":"u1","data":"",)"
             R"("is_new_user":false,"sign":"62bd5f7cf40aeff226ea32158c575d5a"})");
    EXPECT_EQ(first["error"], "");
    EXPECT_EQ(first["data"], "");
    EXPECT_EQ(first["device_id"], "d1");
    EXPECT_EQ(first["server_ts"], m_Now);

    Restart();
    // No farm id is sent this time: the account and device are enough to find the one allotted
    // before the restart.
    EXPECT_EQ(Call("get", {"dev_d1", "d1"})["user_id"], first["user_id"]);
    EXPECT_NE(Call("get", {"dev_d2", "d2"})["user_id"], first["user_id"]);
}

TEST_F(GameServerTest, CallsAtTheSameTimeAgree) {
    std::vector<std::future<Json>> calls;
    calls.reserve(16);
    for (int i = 0; i < 16; ++i) {
        // Sixteen devices of one account ask at once for a farm that does not exist yet. Had two
        // of them been allotted separate farms, the set below would hold more than one id.
        calls.push_back(
            std::async(std::launch::async, [this, i] { return Call("get", {"gc_a", std::to_string(i)}); }));
    }
    std::set<std::string> ids;
    for (auto& call : calls) ids.insert(call.get()["user_id"].AsText());
    EXPECT_THAT(ids, testing::ElementsAre(testing::Not("")));
}

TEST_F(GameServerTest, AValleyIsKeptAsSentAndNeverFallsInLevel) {
    const Caller player = Player("dev_d1", "d1", 5);
    // The same level again is accepted; just a lower one is refused.
    EXPECT_EQ(ErrorOf("set_part", player, Valley(5)), "");
    EXPECT_EQ(ErrorOf("set_part", player, Valley(4)), "client user level incorrect");
    // The last one is proper JSON with a level, but 1e40 is far beyond the range of an int. Both
    // actions that store a valley have to refuse these.
    for (const char* garbage : {"", "null", "[]", R"({"desc":{}})", R"({"desc":{"level":1e40}})"}) {
        EXPECT_EQ(ErrorOf("set_part", player, garbage), "malformed request") << garbage;
        EXPECT_EQ(ErrorOf("set_current_user", {"dev_d1", "d1"}, garbage), "malformed request") << garbage;
    }

    Restart();
    // The refused uploads have changed nothing, and the text is the same to the last character.
    EXPECT_EQ(Call("get", player)["data"], Valley(5));
    // Only the player's own choice may.
    EXPECT_EQ(Call("set_current_user", player, Valley(4))["user_id"], player.farmId);
    EXPECT_EQ(Call("get", player)["data"], Valley(4));
}

TEST_F(GameServerTest, AStrangerCannotTouchAFarm) {
    const Caller owner = Player("dev_d1", "d1", 5);
    // Knows the farm's id and signs correctly, but has another account and another device.
    const Caller stranger{"dev_d2", "d2", owner.farmId};
    EXPECT_EQ(ErrorOf("set_part", stranger, Valley(9)), kNotBound);
    EXPECT_EQ(ErrorOf("set_current_user", stranger, Valley(9)), kNotBound);
    EXPECT_EQ(ErrorOf("gold_log", stranger, "[]"), kNotBound);
    // The owner's account and device do not help if the request names no farm.
    EXPECT_EQ(ErrorOf("set_part", {"dev_d1", "d1", ""}, Valley(9)), kNotBound);
    // A get does not fail for a stranger. It just hands over no valley.
    EXPECT_EQ(Call("get", stranger)["data"], "");
    EXPECT_EQ(Call("get", owner)["data"], Valley(5));
}

TEST_F(GameServerTest, AValleyFollowsItsPlayerToAnotherDevice) {
    // Signing in changes the account, so only the device vouches for the farm until it is bound anew.
    const std::string farmId = Player("dev_d1", "d1", 5).farmId;
    const Caller first{"gc_anna", "d1", farmId};
    // A get goes by the account, and gc_anna has no farm yet, so no valley comes back although d1
    // has one.
    EXPECT_EQ(Call("get", first)["data"], "");
    EXPECT_EQ(ErrorOf("set_part", first, Valley(6)), "");
    // This binds the farm to gc_anna. From here on the account leads to it from other devices.
    EXPECT_EQ(Call("set_current_user", first, Valley(7))["user_id"], farmId);

    const Json found = Call("get", {"gc_anna", "d2"});
    EXPECT_EQ(found["user_id"], farmId);
    // The reply names the device to which the farm is bound, not the one that asks.
    EXPECT_EQ(found["device_id"], "d1");
    EXPECT_EQ(found["data"], Valley(7));

    // Now the account vouches and the farm is bound to d2, which the first device learns from its
    // next get.
    EXPECT_EQ(Call("set_current_user", {"gc_anna", "d2", farmId}, Valley(7))["user_id"], farmId);
    EXPECT_EQ(Call("get", first)["device_id"], "d2");
}

TEST_F(GameServerTest, KeepingAnotherValleyLeavesTheAccountsEarlierOneWhole) {
    const Caller first = Player("gc_anna", "d1", 20);
    // An empty id and one that the server does not know are treated alike: the valley gets a new
    // farm, which becomes the account's current one.
    for (const char* localId : {"", "an id from another server"}) {
        const Json kept = Call("set_current_user", {"gc_anna", "d2", localId}, Valley(2));
        EXPECT_NE(kept["user_id"], first.farmId);
        // The request names the old farm and comes from its device, yet it is answered with the
        // account's current farm.
        const Json current = Call("get", first);
        EXPECT_EQ(current["user_id"], kept["user_id"]);
        EXPECT_EQ(current["data"], Valley(2));
    }
    // The refusal shows that the earlier farm still holds level 20: against the new farm's level
    // 2, a 19 would have been accepted.
    EXPECT_EQ(ErrorOf("set_part", first, Valley(19)), "client user level incorrect");

    // Choosing the earlier farm again makes it the account's current one.
    Call("set_current_user", first, Valley(21));
    EXPECT_EQ(Call("get", {"gc_anna", "d2"})["user_id"], first.farmId);
}

TEST_F(GameServerTest, TheGoldLogKeepsEachEntryOnce) {
    // The first upload comes before the farm has an id.
    EXPECT_EQ(ErrorOf("gold_log", {"dev_d1", "d1"}, "[\n  {\"id\": 7, \"gold\": 5}\n]"), "");
    const Caller player = Player("dev_d1", "d1", 1);
    // The first entry is the one already uploaded, there written with other spacing, and is not
    // kept twice. The second has the same id but other gold, so it is an entry of its own: three
    // remain.
    EXPECT_EQ(ErrorOf("gold_log", player, R"([{"id":7,"gold":5},{"id":7,"gold":-2},{"id":1,"gold":3}])"), "");
    // One bad element refuses the whole upload, so the entry with id 9 is missing from the log
    // below.
    EXPECT_EQ(ErrorOf("gold_log", player, R"([{"id":9,"gold":1},4])"), "malformed request");

    // An empty upload adds nothing and so serves to read the log, which keeps the order of
    // arrival.
    EXPECT_EQ(Call("gold_log", player, "[]")["data"],
              R"([{"id":7,"gold":5},{"id":7,"gold":-2},{"id":1,"gold":3}])");
    EXPECT_EQ(Call("gold_log", {"dev_d2", "d2"}, "[]")["data"], "[]");
}

TEST_F(GameServerTest, AWebShopPaymentWaitsForItsFarmAndIsCompletedOnce) {
    const Caller admin = Player("dev_admin", std::string(kAdminDevice), 1);
    const Caller other = Player("dev_d2", "d2", 1);
    // Sends to the admin route, where the caller's device decides on admin rights. The envelope is
    // the same as for players.
    const auto adminCall = [&](const Caller& caller, std::string_view data) {
        const RawReply reply =
            Send(PostText("/admin_actions", Envelope("add_xsolla_payment", caller, data).Dump()));
        return Json::Parse(reply.body);
    };
    EXPECT_EQ(adminCall(other, R"({"xp_kind":"gold","xp_count":5})")["error"], "not an admin");
    // The action belongs to the admin route; on the players' route even an admin gets "unknown
    // action".
    EXPECT_EQ(ErrorOf("add_xsolla_payment", admin, R"({"xp_kind":"gold","xp_count":5})"), "unknown action");
    for (const char* bad : {R"({"xp_kind":"gold","xp_count":0})", R"({"xp_kind":"","xp_count":5})", "[]"}) {
        EXPECT_NE(adminCall(admin, bad)["error"], "") << bad;
    }
    EXPECT_EQ(adminCall(admin, R"({"xp_transaction_id":"t1","xp_kind":"gold","xp_count":50})")["data"], "t1");
    // A transaction id can be used once. The refused second payment does not change the count of
    // the first, which is still 50 below.
    EXPECT_EQ(adminCall(admin, R"({"xp_transaction_id":"t1","xp_kind":"gold","xp_count":9})")["error"],
              "transaction exists");
    // Without an xp_transaction_id the server makes one up and returns it as the data.
    const std::string second =
        adminCall(admin, R"({"xp_kind":"gold","xp_count":7,"xp_message":"hi"})")["data"].AsText();
    EXPECT_FALSE(second.empty());

    // The payments are a text with JSON in it, in order of arrival, and a message that was left
    // out appears as an empty one. The comparison is by text, so the order of the members counts
    // too.
    EXPECT_EQ(Call("get", admin)["xsolla_payments"],
              R"([{"xp_transaction_id":"t1","xp_kind":"gold","xp_count":50,"xp_message":""},)"
              R"({"xp_transaction_id":")" +
                  second + R"(","xp_kind":"gold","xp_count":7,"xp_message":"hi"}])");
    EXPECT_EQ(Call("get", other)["xsolla_payments"], "[]");

    // Another farm cannot complete it, and a completed one is never "Ok" again.
    EXPECT_EQ(Call("complete_xsolla_payments", other, R"(["t1"])")["data"],
              R"([{"cxp_transaction_id":"t1","cxp_res":"NotFound"}])");
    // The ids are handled one after another: the first t1 completes the payment, the second t1 in
    // the same request finds it completed, and zz was not there at all.
    EXPECT_EQ(
        Call("complete_xsolla_payments", admin, R"(["t1","t1","zz"])")["data"],
        R"([{"cxp_transaction_id":"t1","cxp_res":"Ok"},{"cxp_transaction_id":"t1","cxp_res":"AlreadyCompleted"},)"
        R"({"cxp_transaction_id":"zz","cxp_res":"NotFound"}])");
    // A completed payment is no longer offered; the second one still waits.
    EXPECT_EQ(
        Call("get", admin)["xsolla_payments"],
        R"([{"xp_transaction_id":")" + second + R"(","xp_kind":"gold","xp_count":7,"xp_message":"hi"}])");
    EXPECT_EQ(ErrorOf("complete_xsolla_payments", admin, R"([1])"), "malformed request");
    EXPECT_EQ(ErrorOf("complete_xsolla_payments", {"dev_d3", "d3", "u9"}, R"(["t1"])"), kNotBound);

    // The admin's cheat names the members plainly.
    EXPECT_EQ(adminCall(admin, R"({"transaction_id":"t2","kind":"gold","count":3})")["data"], "t2");
    EXPECT_THAT(
        Call("get", admin)["xsolla_payments"].AsText(),
        testing::HasSubstr(R"({"xp_transaction_id":"t2","xp_kind":"gold","xp_count":3,"xp_message":""})"));
}

TEST_F(GameServerTest, AdminsStoreValleysByNameAndLoadThemBack) {
    const Caller admin = Player("dev_admin", std::string(kAdminDevice), 1);
    // Signs a request that has a filename and no is_new_user. Again the names are in alphabetical
    // order, with filename between device_id and user_id. No caller means the admin, and another
    // salt gives a wrong signature.
    const auto file = [&](std::string_view action, std::string_view filename, std::string_view data,
                          std::string_view salt = kSalt, const Caller* caller = nullptr) {
        const Caller& by = caller ? *caller : admin;
        const std::string sign =
            ToHex(Md5(fmt::format("account_id{}action{}data{}device_id{}filename{}user_id{}{}", by.accountId,
                                  action, data, by.deviceId, filename, by.farmId, salt)));
        const Json body =
            Json::Object{{"action", action},     {"account_id", by.accountId}, {"device_id", by.deviceId},
                         {"user_id", by.farmId}, {"filename", filename},       {"data", data},
                         {"sign", sign}};
        const RawReply reply = Send(PostText("/admin_actions", body.Dump()));
        EXPECT_EQ(reply.status, 200);
        return Json::Parse(reply.body);
    };
    EXPECT_EQ(file("save", "spring", Valley(7))["error"], "");
    EXPECT_EQ(file("save", "autumn", Valley(3))["error"], "");
    // Saving under a name that is taken replaces the valley, so the load gives level 8 and not 7.
    EXPECT_EQ(file("save", "spring", Valley(8))["error"], "");
    const Json loaded = file("load", "spring", "");
    EXPECT_EQ(loaded["action"], "load");
    EXPECT_EQ(loaded["data"], Valley(8));
    EXPECT_FALSE(loaded.Find("sign"));

    // The salt ships with the game: a player's device, or none, signs as well as an admin's but is refused.
    const Caller player = Player("dev_p", "p1", 2);
    const Caller nobody{"", "", ""};
    const Caller stranger{"dev_admin", "not-" + std::string(kAdminDevice), ""};
    // Rows that leave out the caller are sent as the admin, so that what they refuse is the
    // request itself and not the person.
    struct Refused {
        std::string_view action, filename;
        std::string data;
        std::string_view salt, error;
        const Caller* caller = nullptr;
    };
    // The table also fixes the order of the checks: empty ids are reported before missing admin
    // rights. The stranger has the admin's account on another device, which shows that the device
    // decides. The text [1] parses but is no object, so it gets an error other than "malformed
    // request".
    for (const Refused& bad : std::vector<Refused>{
             {"load", "winter", "", kSalt, "no valley saved as winter"},
             {"load", "spring", "", "guess", "invalid signature"},
             {"save", "", Valley(1), kSalt, "filename empty"},
             {"save", "x", "not json", kSalt, "malformed request"},
             {"save", "x", "[1]", kSalt, "data is no valley"},
             {"drop", "spring", "", kSalt, "unknown action"},
             {"load", "spring", "", kSalt, "not an admin", &player},
             {"save", "spring", Valley(1), kSalt, "not an admin", &player},
             {"save", "spring", Valley(1), kSalt, "not an admin", &stranger},
             {"save", "spring", Valley(1), kSalt, "account_id or device_id empty", &nobody},
         }) {
        const Json reply = file(bad.action, bad.filename, bad.data, bad.salt, bad.caller);
        EXPECT_EQ(reply["error"], bad.error) << bad.action << " " << bad.filename;
        EXPECT_EQ(reply["data"], "");
    }
    // The old envelope, without the caller's ids, stores nothing.
    const std::string oldSign = ToHex(Md5(fmt::format("actionsavedata{}filenamespring{}", Valley(1), kSalt)));
    const Json old =
        Json::Object{{"action", "save"}, {"filename", "spring"}, {"data", Valley(1)}, {"sign", oldSign}};
    EXPECT_NE(Json::Parse(Send(PostText("/admin_actions", old.Dump())).body)["error"], "");
    // Still level 8: none of the refused saves, which carried level 1, has replaced it.
    EXPECT_EQ(file("load", "spring", "")["data"], Valley(8));

    const Json names =
        Json::Parse(Send(PostText("/admin_actions", Envelope("get_saves", admin).Dump())).body);
    // Sorted by name, with autumn first although spring was saved before it, and spring listed
    // once in spite of its two saves.
    EXPECT_EQ(names["data"], R"(["autumn","spring"])");
    EXPECT_EQ(
        Json::Parse(Send(PostText("/admin_actions", Envelope("get_saves", {"a", "b"}).Dump())).body)["error"],
        "not an admin");
}

TEST_F(GameServerTest, BadEnvelopesAreRefused) {
    const Caller caller{"dev_d1", "d1", "u1"};
    for (const char* member :
         {"action", "account_id", "device_id", "user_id", "data", "is_new_user", "sign"}) {
        Json envelope = Envelope("get", caller);
        // One member at a time is changed after signing. For is_new_user the text "true" replaces
        // the false that was signed. As an action "true" is unknown too, but the signature is
        // judged first.
        envelope.Set(member, "true");
        const Json reply = Post(envelope.Dump());
        EXPECT_EQ(reply["error"], "invalid signature") << member;
        EXPECT_EQ(reply["user_id"], "");
    }
    // In turn: nothing, an array, JSON that breaks off, bytes that are not UTF-8, missing members,
    // members of the wrong type, and arrays nested 100'000 deep, which could exhaust the stack of
    // a parser that recurses without a limit.
    for (const std::string& body :
         std::vector<std::string>{"", "[1]", "{", "\xff\xfe", R"({"action":"get"})",
                                  R"({"action":{},"sign":[]})", std::string(100'000, '[')}) {
        EXPECT_EQ(Post(body)["error"], "malformed request") << body.substr(0, 40);
    }
    // The body null parses and gets as far as the signature check, unlike those above.
    EXPECT_EQ(Post("null")["error"], "invalid signature");
    EXPECT_EQ(ErrorOf("drop_table", caller), "unknown action");
    EXPECT_EQ(ErrorOf("get", {"", "d1"}), "account_id or device_id empty");
    // An id made of blanks counts as empty.
    EXPECT_EQ(ErrorOf("get", {"dev_d1", " "}), "account_id or device_id empty");
    EXPECT_EQ(ErrorOf("get", {std::string(1000, 'a'), "d1"}), "id too long");
}

TEST_F(GameServerTest, IdsAreOnlyData) {
    // The length is given for the fourth id because it holds a zero byte. Cut off there, it would
    // be the same as the third.
    const std::vector<std::string> ids{"../../x", "'; DROP TABLE farms; --", "a", std::string("a\0b", 3),
                                       "%"};
    // Levels 1 to 5 mark the farms, so two ids that were mixed up would show as a wrong level
    // below.
    for (int level = 0; const std::string& id : ids) Player(id, id, ++level);
    for (int level = 0; const std::string& id : ids)
        EXPECT_EQ(Call("get", {id, id})["data"], Valley(++level));
    // The two entries are the state folder and the database in it: no id has become a file or a
    // folder.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(m_Folder.Path())), 2);
}

TEST_F(GameServerTest, AfterDamageNoFarmIdIsAllottedASecondTime) {
    // The farm was begun on d1 and has moved on with its player. Somebody else now plays on d1.
    Caller anna{"gc_anna", "d2", Player("dev_d1", "d1", 5).farmId};
    // First d1 vouches for the farm and binds it to gc_anna; then the account vouches and the farm
    // moves to d2. After that dev_d1 and d1 have no more part in it.
    Call("set_current_user", {"gc_anna", "d1", anna.farmId}, Valley(5));
    Call("set_current_user", anna, Valley(5));

    Restart();
    // Overwrites the whole database, so the server has to begin a new one and knows none of the
    // old ids.
    m_Folder.Put("state/game.sqlite", std::string(5000, 'x'));
    // The same account and device were once allotted anna's id, so an id worked out from these two
    // alone would now come out again. Her game still sends the old id, and the newcomer would
    // share a farm with her.
    const Caller newcomer = Player("dev_d1", "d1", 1);
    EXPECT_NE(newcomer.farmId, anna.farmId);

    // Her next farm check finds no valley, and so sends her own.
    EXPECT_EQ(Call("get", anna)["data"], "");
    // The id is taken from the reply, since her old one is unknown to the new database.
    anna.farmId = Call("set_current_user", anna, Valley(5))["user_id"].AsText();
    EXPECT_EQ(ErrorOf("set_part", anna, Valley(6)), "");
    // Her uploads of levels 5 and 6 have not touched the newcomer's farm.
    EXPECT_EQ(Call("get", newcomer)["data"], Valley(1));
}

TEST_F(GameServerTest, UnnoticedDamageStillGetsAnAnswerThatBootCanUse) {
    const Caller player = Player("dev_d1", "d1", 5);
    Restart();
    Bytes file = ReadDiskFile(m_Folder.Path("state/game.sqlite"));
    // The byte 0xff occurs in no UTF-8 text. SQLite does not check the text it stores, so the file
    // still opens and the broken valley reaches the reply.
    file.at(file.find("nickname")) = '\xff';
    m_Folder.Put("state/game.sqlite", file);

    const Json reply = Call("get", player);
    // The reply is signed over its own members in alphabetical order, here with an empty error and
    // the clock as server_ts. Using the data as received tests that the signature fits the text
    // that was really sent, whatever became of the broken byte.
    EXPECT_EQ(reply["sign"],
              ToHex(Md5(fmt::format("account_iddev_d1actiongetdata{}device_idd1errorserver_ts{}user_id{}{}",
                                    reply["data"].AsText(), m_Now, player.farmId, kSalt))));

    // Opens the server's file a second time and removes the farms. A get from a player whose farm
    // has gone still has to be answered without an error.
    Database(m_Folder.Path("state/game.sqlite"), {}, Durability::Unsynced).Transact([](Transaction& db) {
        db.Run("DELETE FROM farms");
    });
    EXPECT_EQ(ErrorOf("get", player), "");
}

TEST_F(GameServerTest, AFolderThatCannotBeWrittenIsAFailureAndNoRefusal) {
    const std::string request = PostText("/actions", Envelope("get", {"dev_d1", "d1"}).Dump());
    // The server keeps its database in a folder named state; a plain file of that name stands in
    // the way.
    const std::string obstacle = m_Folder.Put("state", "a file");
    // Unlike a refusal, which has status 200 and an error text, this is a 500. Once the obstacle
    // is gone the same request succeeds without a restart.
    EXPECT_EQ(Send(request).status, 500);
    std::filesystem::remove(obstacle);
    EXPECT_EQ(Send(request).status, 200);
}

TEST_F(GameServerTest, ATravellerIsOfferedOtherPlayersAndTheNeighboursButNeverItself) {
    const Caller home = Player("dev_d1", "d1", 7);
    const Caller other = Player("dev_d2", "d2", 9);
    std::set<std::string> seen;
    // Twelve rounds gather the ids, since one reply offers just a few. Each has to bring at least
    // five and leave out the traveller's own farm.
    for (int i = 0; i < 12; ++i) {
        Restart();  // a moment later
        const Json reply = Call("get_random_ids", home);
        ASSERT_EQ(reply["error"], "");
        const Json ids = Json::Parse(reply["data"].AsText());
        ASSERT_GE(ids.AsArray().size(), 5u);
        for (const Json& id : ids.AsArray()) {
            EXPECT_NE(id.AsText(), home.farmId);
            seen.insert(id.AsText());
        }
    }
    EXPECT_TRUE(seen.contains(other.farmId)) << "real players see each other";
    EXPECT_GE(seen.size(), 12u) << "the neighbours come in turn";

    // A new device of the same account is the same traveller.
    const Json again = Json::Parse(Call("get_random_ids", {"dev_d1", "d9"})["data"].AsText());
    for (const Json& id : again.AsArray()) EXPECT_NE(id.AsText(), home.farmId);
}

TEST_F(GameServerTest, AVisitorReadsOnlyTheOwnersSummaryClothesAndValley) {
    const Caller owner = Player("dev_d1", "d1", 7);
    // Holds more than a visitor may see. Of this golds, coins, the hedgehog's position, storage
    // and mailbox have to disappear, and the stale farmId is replaced by the real one.
    const std::string valley =
        R"({"desc": {"farmId": "stale", "level": 7, "nickname": "Hazel", "golds": 900, "coins": 5},
            "hedgehog": {"hat": "ct_common_hat", "position": [1, 2, 3]},
            "level": {"modified": [], "removed": ["tree"], "objects": []},
            "storage": "Gold:900", "mailbox": {"secret": true}})";
    ASSERT_EQ(ErrorOf("set_part", owner, valley), "");

    // The data of this action is the bare farm id and not JSON.
    const Json reply = Call("get_user_by_id", {"dev_v", "v1"}, owner.farmId);
    ASSERT_EQ(reply["error"], "");
    const Json seen = Json::Parse(reply["data"].AsText());
    EXPECT_EQ(seen, Json::Parse(fmt::format(
                        R"({{"desc": {{"nickname": "Hazel", "level": 7, "farmId": "{}"}},
                            "hedgehog": {{"hat": "ct_common_hat"}},
                            "level": {{"modified": [], "removed": ["tree"], "objects": []}}}})",
                        owner.farmId)));

    EXPECT_EQ(ErrorOf("get_user_by_id", {"dev_v", "v1"}, "nobody"), "user not found");
    const Json ids = Json::Parse(Call("get_random_ids", {"dev_v", "v1"})["data"].AsText());
    // An id that was offered has to lead to a valley that can be visited, be it a player's or a
    // neighbour's: with its own id, a nickname and a list of objects.
    for (const Json& id : ids.AsArray()) {
        const Json neighbour =
            Json::Parse(Call("get_user_by_id", {"dev_v", "v1"}, id.AsText())["data"].AsText());
        EXPECT_EQ(neighbour["desc"]["farmId"], id.AsText());
        EXPECT_FALSE(neighbour["desc"]["nickname"].AsText().empty());
        EXPECT_TRUE(neighbour["level"]["objects"].IsArray());
    }
}

TEST(NeighboursTest, NothingTallStandsBeforeTheSpotWhereTheOwnerWaits) {
    // The new valley's house is at (110, 88), and the owner waits 4 cells along x and 1 along y from it.
    // Lower on the screen is nearer: a tree up to 16 cells nearer and within 6 of its column hides him.
    // The new valley's apple tree, at (120, 95), did.
    constexpr int kSpotX = 114, kSpotY = 89;
    // For the tree at (120, 95), nearer is 215 - 203 = 12, which is within 1 to 16, and its column
    // differs by 25 - 25 = 0, so it hides him. Equal sums of x and y lie at the same height of the
    // screen, equal differences in the same column.
    const auto hides = [](int x, int y) {
        const int nearer = (x + y) - (kSpotX + kSpotY);
        return nearer > 0 && nearer <= 16 && std::abs((x - y) - (kSpotX - kSpotY)) <= 6;
    };
    ASSERT_TRUE(hides(120, 95));
    for (int i = 0; i < Neighbours::kCount; ++i) {
        const Json valley = Json::Parse(Neighbours::Valley(i, Neighbours::FarmId(i)));
        const Json& level = valley["level"];
        // The level says that it has modified apple_tree, so an object with that id has to be
        // among those listed, which the end of the loop checks.
        EXPECT_EQ(level["modified"], Json(Json::Array{"apple_tree"})) << i;
        std::set<std::string> ids;
        bool appleTree = false;
        for (const Json& object : level["objects"].AsArray()) {
            const std::string kind = object["kind"].AsText();
            const Json::Array& pos = object["pos"].AsArray();
            const int x = pos[0].AsInt(), y = pos[1].AsInt();
            // The comma keeps places apart that would otherwise read the same, such as 1,23 and
            // 12,3. The insertion fails on a place that is already taken.
            EXPECT_TRUE(ids.insert(fmt::format("{},{}", x, y)).second)
                << i << ": two objects at " << x << "," << y;
            // Kinds that begin in one of these three ways count as tall; others may stand before
            // the spot.
            if (kind.starts_with("te_") || kind.starts_with("ga_tree") || kind.starts_with("ga_fir"))
                EXPECT_FALSE(hides(x, y)) << i << ": " << kind << " at " << x << "," << y;
            appleTree |= object["id"].AsText() == "apple_tree" && kind == "te_apple";
        }
        EXPECT_TRUE(appleTree) << i << " keeps its apple tree";
    }
}

}  // namespace
}  // namespace quoffles::server
