/*
 * Tests the service that keeps the guest houses: building and upgrading them, letting friends in
 * and out, pausing slots, locking offers and saving. The fixture loads small tables, adds a player
 * and puts the service on its own node, so that Reload can destroy that node and start a second
 * service from the stored save. Deeds raised on the action bus are collected as text and taken out
 * by Deeds(), which empties the list. Times are compared with Now() exactly, so those checks rely
 * on the clock giving the same second at the call and at the check.
 */
#include "features/guest_houses/guest_houses_service.h"

#include <fmt/core.h>

#include "board/level/level.h"
#include "core/actions/action_bus.h"
#include "core/session/session_service.h"
#include "core/storage/save_path.h"
#include "engine/runtime/service.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles::Guests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kViolet = GuestHouse::VioleteGuestHouse;
constexpr const char* kGreen = GuestHouse::GreenGuestHouse;
constexpr const char* kYellow = GuestHouse::YellowGuestHouse;
constexpr int kDay = 86400;

LevelOwner Friend(std::string id, std::string network = UserId::kServerNetwork) {
    return {UserId(id, network), "Nick " + id, "ct_hat", "ct_vest", "ct_boots", 7, 30};
}

class GuestHousesTest : public PlayerTest {
protected:
    GuestHousesTest() {
        // Violet opens a slot at each of its three levels; green has one level; yellow opens two at once.
        UseTable<Data::GuestHouseLevels>(R"([
            {"kind": "bl_violet_guest_house", "level": 1, "capacity": 1},
            {"kind": "bl_violet_guest_house", "level": 2, "capacity": 2, "price": ["ra_wood 3", "50C"]},
            {"kind": "bl_violet_guest_house", "level": 3, "capacity": 3, "price": ["ra_stone 2"]},
            {"kind": "bl_green_guest_house", "level": 1, "capacity": 1},
            {"kind": "bl_yellow_guest_house", "level": 1, "capacity": 2}])");
        UseTable<Data::FriendValleys>(
            R"([{"nickname": "Marigold", "id": "orchard", "level": 14, "comfort": 160, "hat": "ct_common_hat",
                 "vest": "ct_common_vest", "objectsAssetName": "friend_orchard"}])");
        AddPlayer();
        Service<ActionBus>().evDeed.Connect(m_Deeds, [this](const Deed& deed) {
            m_Deeds.list.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
        AddService();
    }

    // Kept apart from the constructor because Reload calls it again. The frames run before the
    // tests use Instance(), which they dereference without a check.
    void AddService() {
        m_Node = Root().AddChild("GuestHouses");
        m_Node->Add<GuestHousesService>(DataRegistry::Get<Data::GuestHouseLevels>(),
                                        DataRegistry::Get<Data::FriendValleys>());
        RunFrames();
    }
    /// The service of the next scene reads what this one saved.
    void Reload(bool save = true) {
        // The data must be taken while the old service still lives, and committed before a new one
        // reads it. With save false the stored text stays as it is, which is how a test loads its
        // own text or sees what Clear left behind.
        if (save) GuestHousesService::Save(Houses().GetSerializationData());
        Commit();
        m_Node->Destroy();
        RunFrames();
        AddService();
    }
    void LoadText(std::string_view text) {
        FileCrypt::WriteAllText(Utils::ToSavePath(SF_GUEST_HOUSES), text);
        // This reload must not save, or the state of the running service would replace the text
        // just written.
        Reload(false);
    }

    static GuestHousesService& Houses() { return *GuestHousesService::Instance(); }
    static GuestHouse& House(std::string_view kind) { return *Houses().FindGuestHouse(kind); }
    static const GuestHouse::Slot& SlotAt(std::string_view kind, std::size_t index) {
        return House(kind).Slots().at(index);
    }
    std::vector<std::string> Deeds() { return std::exchange(m_Deeds.list, {}); }

    struct Deeds : Object {
        std::vector<std::string> list;
    } m_Deeds;
    Handle<Node> m_Node;
};

TEST_F(GuestHousesTest, ANewFarmHasThreeUnbuiltHousesWithLockedSlotsAndNobodyToVisit) {
    std::vector<std::string> names;
    for (const GuestHouse& house : Houses().GetGuestHouses()) {
        names.push_back(house.Name());
        EXPECT_EQ(house.Level(), 0);
        EXPECT_EQ(house.Capacity(), 0);
        EXPECT_FALSE(house.HasFreeSlots());
        for (const GuestHouse::Slot& slot : house.Slots()) EXPECT_TRUE(slot.IsLocked);
    }
    EXPECT_THAT(names, ElementsAre(kViolet, kGreen, kYellow));
    EXPECT_EQ(House(kViolet).Slots().size(), 3u);
    EXPECT_EQ(House(kYellow).Slots().size(), 2u);
    EXPECT_EQ(House(kViolet).MaxLevel(), 3);
    EXPECT_EQ(House(kGreen).MaxCapacity(), 1);
    EXPECT_THAT(Houses().RepairedHouses(), IsEmpty());
    EXPECT_FALSE(Houses().HasRepairedHouses());
    EXPECT_EQ(Houses().FindSlotWithAvailableActionPoints(nullptr, {}), nullptr);
    EXPECT_FALSE(Houses().MoveIn(Friend("1"))) << "no house is built";
    EXPECT_EQ(Port<GuestHouses>::Get().Get(), &Houses());
}

TEST_F(GuestHousesTest, ARepairOpensTheFirstLevelAndEachPaidUpgradeOpensTheNextSlotUpToTheTop) {
    Houses().Upgrade(kViolet);  // as its building is restored, for nothing
    EXPECT_EQ(House(kViolet).Level(), 1);
    EXPECT_FALSE(SlotAt(kViolet, 0).IsLocked);
    // A slot opens with 5 points and a visit time of 0, which is long past, so its guest can be
    // visited at once.
    EXPECT_EQ(SlotAt(kViolet, 0).ActionPoints, 5);
    EXPECT_EQ(SlotAt(kViolet, 0).NextVisitTime, 0);
    EXPECT_TRUE(SlotAt(kViolet, 1).IsLocked);
    EXPECT_EQ(Houses().UpgradePriceGuestHouse(kViolet).ToString(), Cost::Parse("ra_wood 3; 50C").ToString());

    // Short of wood: nothing is taken and nothing opens.
    Player::Instance()->Coins().Set(80);
    EXPECT_FALSE(Houses().UpgradeGuestHouse(House(kViolet)));
    EXPECT_EQ(House(kViolet).Level(), 1);
    EXPECT_EQ(Player::Instance()->Coins().Value(), 80);
    EXPECT_THAT(Deeds(), IsEmpty());

    Player::Instance()->AddResources(NKind("ra_wood", 3));
    Player::Instance()->AddResources(NKind("ra_stone", 2));
    // The first call pays 3 wood and 50 coins, so 80 - 50 = 30 remain; the second pays the 2
    // stones and reaches level 3 with three slots.
    EXPECT_TRUE(Houses().UpgradeGuestHouse(House(kViolet)));
    EXPECT_EQ(Player::Instance()->Coins().Value(), 30);
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("ra_wood"), 0);
    EXPECT_FALSE(SlotAt(kViolet, 1).IsLocked);
    EXPECT_TRUE(Houses().UpgradeGuestHouse(House(kViolet)));
    EXPECT_EQ(House(kViolet).Capacity(), 3);
    EXPECT_THAT(Deeds(), ElementsAre("ac_upgrade_guest_house bl_violet_guest_house",
                                     "ac_upgrade_guest_house bl_violet_guest_house"));

    // At the top level the house answers with no price and the service with an empty cost. A
    // caller must not read that empty cost as a free upgrade, because the upgrade itself throws.
    EXPECT_FALSE(House(kViolet).GetUpgradePrice());
    EXPECT_TRUE(Houses().UpgradePriceGuestHouse(kViolet).items.empty());
    EXPECT_THROW(
        {
            try {
                House(kViolet).Upgrade();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Can't upgrade. Max level reached");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(Houses().UpgradeGuestHouse(House(kViolet)), std::logic_error);
    EXPECT_EQ(House(kViolet).Level(), 3);
    EXPECT_EQ(Player::Instance()->GetStorage().GetValue("ra_stone"), 0);
}

TEST_F(GuestHousesTest, FriendsMoveIntoTheFirstRepairedHouseWithRoomAndASlotKeepsItsPauseForTheNext) {
    Houses().Upgrade(kGreen);
    Houses().Upgrade(kYellow);
    // Houses are filled in their fixed order, passing over the unbuilt violet one: a takes the one
    // slot of green, b goes on to yellow, and the repeated a reports success without a second
    // deed.
    EXPECT_TRUE(Houses().MoveIn(Friend("a")));
    EXPECT_TRUE(Houses().MoveIn(Friend("b")));
    EXPECT_TRUE(Houses().MoveIn(Friend("a"))) << "already a guest";
    EXPECT_EQ(Houses().HouseOfGuest(UserId("a", UserId::kServerNetwork)), kGreen);
    EXPECT_EQ(Houses().HouseOfGuest(UserId("b", UserId::kServerNetwork)), kYellow);
    EXPECT_THAT(Deeds(),
                ElementsAre("ac_invite_guest bl_green_guest_house", "ac_invite_guest bl_yellow_guest_house"));

    // A house asked directly takes nobody twice, and refuses when full.
    House(kGreen).MoveIn(Friend("a"));
    EXPECT_THAT(Deeds(), IsEmpty());
    EXPECT_THROW(House(kGreen).MoveIn(Friend("c")), std::logic_error);
    EXPECT_TRUE(Houses().MoveIn(Friend("c")));
    EXPECT_FALSE(Houses().MoveIn(Friend("d"))) << "every slot is taken";
    EXPECT_EQ(Houses().GuestCount(kYellow), 2);
    EXPECT_EQ(Houses().GuestCount("bl_nothing"), 0);

    // Points spent down to nothing pause the slot for a day; the next guest there waits it out.
    const UserId a("a", UserId::kServerNetwork);
    Houses().SetSlotActionPoints(a, 2, std::nullopt);
    EXPECT_EQ(Houses().SlotActionPoints(a), 2);
    // The pause is a moment in seconds, here one day of 86400 ahead, and it belongs to the slot,
    // not to the guest. So moving a out keeps it, and e, who gets the same slot, has the whole day
    // to wait.
    Houses().SetSlotActionPoints(a, 5, Now() + kDay);
    EXPECT_TRUE(Houses().FindSlotWithGuest(a)->IsCooldown());
    Houses().MoveOut(a);
    EXPECT_FALSE(Houses().HouseOfGuest(a));
    EXPECT_EQ(Houses().GuestCount(kGreen), 0);
    EXPECT_TRUE(Houses().MoveIn(Friend("e")));
    const GuestHouse::Slot& inherited = SlotAt(kGreen, 0);
    EXPECT_EQ(inherited.Guest->id.id, "e");
    EXPECT_EQ(inherited.NextVisitTime, Now() + kDay);
    EXPECT_DOUBLE_EQ(inherited.TimeUntilNextVisit(), kDay);

    // A fresh look at a guest's valley refreshes the record in the slot.
    quoffles::Guest fresh = Guest::FromLevelOwner(Friend("b"));
    fresh.nickname = "Renamed";
    fresh.level = 40;
    Houses().UpdateGuest(fresh);
    EXPECT_EQ(Houses().FindSlotWithGuest(fresh.id)->Guest->nickname, "Renamed");
    EXPECT_EQ(House(kYellow).Guests().at(0).level, 40);
}

TEST_F(GuestHousesTest, TheNextVisitIsFoundInOrderFromTheMomentItOpensSkippingTheExcluded) {
    Houses().Upgrade(kGreen);
    Houses().Upgrade(kYellow);
    Houses().MoveIn(Friend("a"));
    Houses().MoveIn(Friend("b"));
    const UserId a("a", UserId::kServerNetwork);
    const UserId b("b", UserId::kServerNetwork);
    // An empty id excludes nobody, so the first house in order answers with a; excluding a moves
    // the search on to b in yellow.
    EXPECT_EQ(Houses().FindGuestWithAvailableActionPoints(UserId())->id, a);
    EXPECT_EQ(Houses().FindGuestWithAvailableActionPoints(a)->id, b);

    Houses().SetSlotActionPoints(a, 5, Now() + 1);
    EXPECT_EQ(Houses().FindGuestWithAvailableActionPoints(UserId())->id, b);
    Houses().SetSlotActionPoints(a, 5, Now());
    EXPECT_EQ(Houses().FindGuestWithAvailableActionPoints(UserId())->id, a) << "open at exactly now";
    EXPECT_EQ(Houses().FindSlotWithAvailableActionPoints(&House(kYellow), {})->Guest->id, b);
    const UserId both[] = {a, b};
    EXPECT_EQ(Houses().FindSlotWithAvailableActionPoints(nullptr, both), nullptr);
    Houses().SetSlotActionPoints(a, 5, Now() + 1);
    EXPECT_FALSE(Houses().FindGuestWithAvailableActionPoints(b)) << "b is excluded, and a waits";
}

TEST_F(GuestHousesTest, EachGuestBringsOneTradeADayAndTheFirstSessionOfTheNextDayClearsTheLocks) {
    // The sessions are there before the valley's scene, as in the game.
    Root().AddChild("Sessions").Add<SessionService>();
    // The service of the constructor was added before the session service existed. Reload replaces
    // it with one that starts when the sessions are there and can hear evSessionStarted.
    Reload();
    Houses().Upgrade(kYellow);
    Houses().MoveIn(Friend("a"));
    const UserId a("a", UserId::kServerNetwork);
    EXPECT_TRUE(Houses().LockOffer(a));
    EXPECT_FALSE(Houses().LockOffer(a));
    EXPECT_FALSE(Houses().LockOffer(UserId("z", UserId::kServerNetwork)));
    House(kGreen).MutableSlots()[0].OfferLocked = true;  // a locked slot is cleared too

    // Raises the event by hand with two spans of no length, one for the new session and one for
    // the session before it. The gap between them decides: 60 seconds keeps the locks, 86400
    // clears them.
    const auto start = [](int previous, int now) {
        SessionService::Instance()->evSessionStarted.Raise(
            Session{{now, now}, SessionSpan{previous, previous}});
    };
    start(Now() - 60, Now());
    EXPECT_TRUE(Houses().FindSlotWithGuest(a)->OfferLocked) << "the same day";
    start(Now() - kDay, Now());
    EXPECT_FALSE(Houses().FindSlotWithGuest(a)->OfferLocked);
    EXPECT_FALSE(SlotAt(kGreen, 0).OfferLocked);
    EXPECT_TRUE(Houses().LockOffer(a));
}

TEST_F(GuestHousesTest, TheSaveKeepsEverySlotWithTheGuestsRecordUnderItsOwnKeys) {
    Houses().Upgrade(kViolet);
    Houses().MoveIn(Friend("a"));
    Houses().SetSlotActionPoints(UserId("a", UserId::kServerNetwork), 3, Now() + 100);
    Houses().LockOffer(UserId("a", UserId::kServerNetwork));
    // The array follows the order of the houses, so violet is at index 0, and unbuilt houses are
    // saved too, which makes 3. The guest's id carries a network prefix, the visit time is written
    // with a decimal part, and a slot above the level has no guest, 0 points and its lock on.
    const Json saved = ToJson(Houses().GetSerializationData());
    ASSERT_EQ(saved.AsArray().size(), 3u);
    EXPECT_EQ(
        saved.AsArray()[0].Dump(),
        fmt::format(
            R"({{"kind":"bl_violet_guest_house","level":1,"slots":[)"
            R"({{"guestId":"quillby_a","guest":{{"ID":{{"user":"quillby_a"}},"Nickname":"Nick a",)"
            R"("Hat":"ct_hat","Vest":"ct_vest","Boots":"ct_boots","Level":7,"Comfort":30}},)"
            R"("points":3,"nextVisit":{}.0,"locked":false,"offerLocked":true}},)"
            R"({{"guestId":null,"guest":null,"points":0,"nextVisit":0.0,"locked":true,"offerLocked":false}},)"
            R"({{"guestId":null,"guest":null,"points":0,"nextVisit":0.0,"locked":true,"offerLocked":false}}]}})",
            Now() + 100));

    Reload();
    const GuestHouse::Slot& slot = SlotAt(kViolet, 0);
    EXPECT_EQ(House(kViolet).Level(), 1);
    ASSERT_TRUE(slot.Guest);
    EXPECT_EQ(slot.Guest->boots, "ct_boots");
    EXPECT_EQ(slot.ActionPoints, 3);
    EXPECT_EQ(slot.NextVisitTime, Now() + 100);
    EXPECT_TRUE(slot.OfferLocked);
    EXPECT_TRUE(SlotAt(kViolet, 1).IsLocked);

    Houses().Clear();
    EXPECT_EQ(House(kViolet).Level(), 0);
    // Nothing is saved here, so level 0 after the reload shows that Clear removed the stored data
    // and not just the state in memory.
    Reload(false);
    EXPECT_EQ(House(kViolet).Level(), 0) << "the save is gone";
}

TEST_F(GuestHousesTest, ASavedSlotLoadsAsItsRulesSayAndABadOneCostsNoMoreThanItsGuest) {
    // A format template for one slot: 0 is the id, 1 the guest record, 2 the visit time and 3 the
    // lock. Doubled braces come out single. The points are fixed at 4, so that a slot reset to 5
    // can be told apart.
    const std::string slot = R"({{"guestId": {0}, "guest": {1}, "points": 4, "nextVisit": {2},
                                  "locked": {3}, "offerLocked": true}})";
    const std::string guest = R"({"ID": {"user": "quillby_x"}, "Nickname": "X", "Level": 3})";
    const int now = Now();
    LoadText(fmt::format(
        R"([{{"kind": "bl_yellow_guest_house", "level": 1, "slots": [{0}, {1}, {2}]}},
            {{"kind": "bl_violet_guest_house", "level": 2, "slots": [{3}, {4}]}},
            {{"kind": "bl_violet_guest_house", "level": 3, "slots": []}},
            {{"kind": "bl_green_guest_house", "level": 9, "slots": [{5}]}}])",
        fmt::format(fmt::runtime(slot), R"("quillby_x")", guest, now + kDay + 1, "false"),
        fmt::format(fmt::runtime(slot), R"("internal_orchard")", "null", now + kDay, "false"),
        fmt::format(fmt::runtime(slot), R"("quillby_y")", "null", 0, "false"),  // beyond the slot count
        fmt::format(fmt::runtime(slot), R"("quillby_y")", "null", 7, "false"),
        fmt::format(fmt::runtime(slot), R"("quillby_x")", guest, 7, "true"),
        fmt::format(fmt::runtime(slot), R"("  ")", "null", 9, "false")));

    const GuestHouse::Slot& ahead = SlotAt(kYellow, 0);
    EXPECT_EQ(ahead.Guest->nickname, "X");
    // A time of now + 86401 is beyond the one day a pause may last, so it falls back to now and
    // the guest can be visited; now + 86400, in the next slot, is kept.
    EXPECT_EQ(ahead.NextVisitTime, now) << "more than a day ahead";
    EXPECT_EQ(ahead.ActionPoints, 4);
    const GuestHouse::Slot& builtIn = SlotAt(kYellow, 1);
    // A built-in friend is saved here without a record. The prefix of the id gives the network,
    // and the rest, orchard, finds the row in the table, whose missing boots give an empty text.
    EXPECT_EQ(builtIn.Guest->id, UserId("orchard", UserId::kInternalNetwork));
    EXPECT_EQ(builtIn.Guest->nickname, "Marigold");
    EXPECT_EQ(builtIn.Guest->hat, "ct_common_hat");
    EXPECT_EQ(builtIn.Guest->boots, "");
    EXPECT_EQ(builtIn.Guest->comfort, 160);
    EXPECT_EQ(builtIn.NextVisitTime, now + kDay) << "exactly a day ahead";
    EXPECT_EQ(House(kYellow).Slots().size(), 2u);

    // The first violet record counts. Its player without a record is let go, its slot and level kept; the
    // saved lock of the second slot is undone by the level.
    EXPECT_EQ(House(kViolet).Level(), 2);
    EXPECT_FALSE(SlotAt(kViolet, 0).Guest);
    EXPECT_FALSE(SlotAt(kViolet, 0).IsLocked);
    EXPECT_EQ(SlotAt(kViolet, 0).NextVisitTime, 7);
    EXPECT_FALSE(SlotAt(kViolet, 1).Guest);
    // Saved locked with 4 points, this slot is opened by level 2, whose capacity is 2. It starts
    // like a newly opened one, with 5 points and no guest.
    EXPECT_EQ(SlotAt(kViolet, 1).ActionPoints, 5);
    EXPECT_TRUE(SlotAt(kViolet, 2).IsLocked) << "a slot that was not saved";

    // A level beyond the table's keeps the greatest there is; a blank id is an empty slot.
    EXPECT_EQ(House(kGreen).Level(), 1);
    EXPECT_FALSE(SlotAt(kGreen, 0).Guest);
    EXPECT_EQ(SlotAt(kGreen, 0).NextVisitTime, 9);

    // An empty text, broken JSON, an object in place of the array, and null each give the state of
    // a new farm; the yellow house, at level 1 before, is back at 0.
    for (const char* text : {"", "not json", R"({"kind": 1})", "null"}) {
        LoadText(text);
        EXPECT_EQ(House(kYellow).Level(), 0) << text;
        EXPECT_TRUE(SlotAt(kYellow, 0).IsLocked) << text;
    }
}

TEST_F(GuestHousesTest, TheTableRefusesLevelsThatCannotBeClimbed) {
    // In turn: a first level that is not 1, a gap from 1 to 3, a capacity that falls from 2 to 1,
    // and a level given twice.
    for (const char* rows : {
             R"([{"kind": "h", "level": 0, "capacity": 1}])",
             R"([{"kind": "h", "level": 1, "capacity": 1}, {"kind": "h", "level": 3, "capacity": 2}])",
             R"([{"kind": "h", "level": 1, "capacity": 2}, {"kind": "h", "level": 2, "capacity": 1}])",
             R"([{"kind": "h", "level": 1, "capacity": 1}, {"kind": "h", "level": 1, "capacity": 1}])",
         }) {
        EXPECT_THROW(UseTable<Data::GuestHouseLevels>(rows), FormatError) << rows;
    }
}

}  // namespace
}  // namespace quoffles::Guests
