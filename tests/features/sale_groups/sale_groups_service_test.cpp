/*
 * Follows sale groups from activation through purchases to their end, along with the tables that
 * define them and the save that keeps them. A purchase is noted on its group at once, but it is
 * the periodic check that moves a finished or timed-out group from the active list to the ended
 * one. Tests therefore activate, buy and then call PassAndCheck, and compare the lists, the sent
 * events and what the player was paid. The device's clock is moved by hand, so an end time can go
 * by before a check has run.
 */
#include "features/sale_groups/sale_groups_service.h"

#include "core/clock/game_clock.h"
#include "core/data/data_registry.h"
#include "core/storage/save_path.h"
#include "features/sale_groups/sale_group_tables.h"
#include "save/game_state/save_flags.h"
#include "save/game_state/save_participant.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using Group = SaleGroupsService::SaleGroupSD;
using State = SaleGroupsService::SaleGroupState;

class SaleGroupsServiceTest : public PlayerTest {
protected:
    SaleGroupsServiceTest() {
        UseTable<Data::SaleGroups>(R"([
            {"groupKind": "all_pack", "duration": 3600, "whatBuyToComplete": "all"},
            {"groupKind": "any_pack", "duration": 3600, "whatBuyToComplete": "any"},
            {"groupKind": "energy", "duration": 600, "whatBuyToComplete": "any"}])");
        // A variant is tied to its group by the id alone: all_pack_v2 is variant 2 of all_pack.
        // With three variants an "all" group can be bought in part and out of order.
        UseTable<Data::SaleGroupVariants>(R"([
            {"iapProductId": "all_pack_v1", "items": ["Gold 100", "sb_seedbed_extra 1"]},
            {"iapProductId": "all_pack_v2", "items": ["Coins 50"]},
            {"iapProductId": "all_pack_v3", "items": ["ra_wood 3"]},
            {"iapProductId": "any_pack_v1", "items": ["Coins 10"]},
            {"iapProductId": "any_pack_v2", "items": ["Coins 20"]},
            {"iapProductId": "energy_v1", "items": ["Energy_Infinite 1H"]}])");
        AddPlayer();
        AddService();
        // Drops the events sent while the fixture was built, so that a test sees only its own.
        TakeEvents();
    }

    void AddService() {
        Root().AddChild("SaleGroups").Add<SaleGroupsService>();
        RunFrames();
    }
    static SaleGroupsService& Groups() { return *SaleGroupsService::Instance(); }

    /// Seconds pass on the device, but no frame runs: the groups are not checked.
    void Leap(double seconds) { m_Device.Skip(seconds); }
    /// Seconds pass on the device and then a check comes.
    void PassAndCheck(double seconds) {
        Leap(seconds);
        // Runs one step longer than the period of the checks, so that a check falls within it even
        // for PassAndCheck(0).
        RunSeconds(SaleGroupsService::kCheckPeriod + kStep);
    }

    std::vector<std::string> Ended() const {
        std::vector<std::string> kinds;
        for (const Group& group : Groups().EndedSaleGroups()) kinds.push_back(group.kind);
        return kinds;
    }
    // Taking the events empties the list, so a call gives those sent since the call before.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const SentEvent& event : TakeEvents()) names.push_back(event.name);
        return names;
    }
};

TEST(SaleGroupVariantKeyTest, IsCutAtTheLastVAndRefusesAnIdWithoutANumber) {
    // In a_v_b_v1 the mark stands twice; a cut at the first would leave b_v1, which is no number.
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        {"slgr_cool_pack_1_v3", "slgr_cool_pack_1", 3},
        {"pack_vip_v12", "pack_vip", 12},
        {"a_v_b_v1", "a_v_b", 1},
    };
    for (const auto& [id, kind, variant] : cases) {
        SCOPED_TRACE(id);
        const auto key = Data::SaleGroupVariantInfo::Key::Parse(id);
        EXPECT_EQ(key.groupKind, kind);
        EXPECT_EQ(key.variantId, variant);
    }
    // No mark, nothing after it, a letter after it, and a number with a letter behind: the last
    // shows that the whole rest must be a number, not just its start.
    for (const char* bad : {"pack", "pack_v", "pack_vx", "pack_v2b"}) {
        EXPECT_THROW(Data::SaleGroupVariantInfo::Key::Parse(bad), FormatError) << bad;
    }
}

TEST_F(SaleGroupsServiceTest, TheTablesReadTheirTextFormsAndRefuseRowsThatCouldNeverBeFound) {
    const auto& variants = DataRegistry::Get<Data::SaleGroupVariants>();
    // The table writes "Energy_Infinite 1H", and reading it turns the hour into 3600 seconds.
    EXPECT_EQ(variants.FindItem("energy", 1)->items, (std::vector{NKind{"Energy_Infinite", 3600}}));
    EXPECT_EQ(variants.FindItem("all_pack", 2)->iapGooglePlayId(), "game.halvorn.quillby.all_pack_v2");
    EXPECT_EQ(variants.VariantsOf("all_pack").size(), 3u);
    // An unknown word is no error here, unlike a bad id: it reads as Unset.
    EXPECT_EQ(Data::SaleGroupInfo::ParseWhatBuyToComplete("some", "x"),
              Data::SaleGroupInfo::WhatBuyToCompleteType::Unset);
    // An id without a variant number has no key to be found by, and two rows with one key would
    // hide one another, so loading the table fails for both.
    EXPECT_THROW(UseTable<Data::SaleGroupVariants>(R"([{"iapProductId": "pack", "items": []}])"),
                 FormatError);
    EXPECT_THROW(UseTable<Data::SaleGroupVariants>(
                     R"([{"iapProductId": "p_v1", "items": []}, {"iapProductId": "p_v1", "items": []}])"),
                 FormatError);
}

TEST_F(SaleGroupsServiceTest, AnAllGroupStaysOpenUntilEveryVariantIsBoughtAndEndsDoneAtTheNextCheck) {
    Groups().AddActiveSaleGroup("all_pack");
    Groups().AcceptPurchase("all_pack_v1");
    Groups().AcceptPurchase("all_pack_v3");
    // Two of the three variants are bought by now, and the check must leave the group open.
    PassAndCheck(0);
    ASSERT_EQ(Groups().ActiveSaleGroups().size(), 1u);
    EXPECT_EQ(*Groups().ActiveSaleGroups()[0].purchasedVariantIds, (std::vector{1, 3}));

    const auto result = Groups().AcceptPurchase("all_pack_v2");
    // Ids count from 0, so 0 names the first group. A purchase that found no group leaves the
    // optional empty instead.
    EXPECT_EQ(result.saleGroupId, 0);
    EXPECT_EQ(result.items, (std::vector{NKind{"Coins", 50}}));
    EXPECT_EQ(Groups().ActiveSaleGroups().size(), 1u) << "ended by the check, not by the purchase";
    PassAndCheck(0);
    EXPECT_TRUE(Groups().ActiveSaleGroups().empty());
    EXPECT_EQ(Ended(), std::vector<std::string>{"all_pack"});
    // One SaleGroupSlotDone for each of the three purchases, then a single SaleGroupDone from the
    // check.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"SaleGroupStarted", "SaleGroupSlotDone", "SaleGroupSlotDone",
                                        "SaleGroupSlotDone", "SaleGroupDone"}));
}

TEST_F(SaleGroupsServiceTest, PurchasesCountBeforeTheClockAndAnEndTimeOnTheClockIsOver) {
    const Group& any = Groups().AddActiveSaleGroup("any_pack");
    EXPECT_EQ(any.endTime, Now() + 3600);
    EXPECT_EQ(Groups().GetSaleGroupState(any), State::CanOpenSlot);
    // The altered groups are copies, so the service's own group stays as it was for the purchase
    // below.
    Group onTheClock = any;
    onTheClock.endTime = Now();
    // The boundary counts as over: a group is open only while its end time is later than now.
    EXPECT_EQ(Groups().GetSaleGroupState(onTheClock), State::TimeOver);
    // A group whose kind has left the table ends with its time.
    Group gone = any;
    gone.kind = "gone_pack";
    // In an "any" group one purchase would be enough, but without a row there is no rule to apply,
    // so the group stays open until its time is up.
    gone.purchasedVariantIds = {1};
    EXPECT_EQ(Groups().GetSaleGroupState(gone), State::CanOpenSlot);

    // The end at 3600 is passed, but no frame has run, so the group is still active when the
    // purchase comes.
    Leap(4000);
    Groups().AcceptPurchase("any_pack_v2");
    TakeEvents();
    PassAndCheck(0);
    // Done and not timed out, although the end time lies well back: the purchase is weighed before
    // the clock.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"SaleGroupDone"});
}

TEST_F(SaleGroupsServiceTest, APurchaseGoesToTheGroupOfItsKindThatEndsFirstAndAgainToTheNext) {
    // The later of two groups of a kind ends first; a tie keeps the order of activation.
    SaleGroupsService::SerializationData data;
    // Written by hand, since activation would give groups of one kind the same duration and so no
    // later group that ends first.
    data.activeSaleGroups = {
        {.id = 4, .kind = "all_pack", .endTime = Now() + 900.0, .purchasedVariantIds = {{}}},
        {.id = 5, .kind = "all_pack", .endTime = Now() + 600.0, .purchasedVariantIds = {{}}},
        {.id = 6, .kind = "any_pack", .endTime = Now() + 600.0, .purchasedVariantIds = {{}}}};
    // One above the highest id in use, so that an id given later repeats none of these.
    data.newSaleGroupId = 7;
    // The state reaches the service by the way a saved game would: written, committed, then
    // loaded.
    SaleGroupsService::Save(data);
    Commit();
    Groups().Load();
    using Kinds = std::vector<std::pair<std::string, int>>;
    // Sorted by end time, 600, 600 and 900 seconds give 5, 6, 4. With false the order of the list
    // stays: 4, 5, 6.
    EXPECT_EQ(Groups().GetActiveSaleGroupKinds(true),
              (Kinds{{"all_pack", 5}, {"any_pack", 6}, {"all_pack", 4}}));
    EXPECT_EQ(Groups().GetActiveSaleGroupKinds(false),
              (Kinds{{"all_pack", 4}, {"all_pack", 5}, {"any_pack", 6}}));
    EXPECT_EQ(Groups().GetFirstActiveSaleGroup(true)->id, 5);

    // Group 5 ends first and takes variant 1. The second purchase of variant 1 finds it already
    // bought there and moves on to group 4. Variant 2 is lacking in both, so it goes to 5 again.
    EXPECT_EQ(Groups().AcceptPurchase("all_pack_v1").saleGroupId, 5);
    EXPECT_EQ(Groups().AcceptPurchase("all_pack_v1").saleGroupId, 4);
    EXPECT_EQ(Groups().AcceptPurchase("all_pack_v2").saleGroupId, 5);
}

TEST_F(SaleGroupsServiceTest, ALatePurchaseBringsItsEndedGroupBackAndOneWithoutAnyGroupIsStillPaid) {
    Groups().AddActiveSaleGroup("any_pack");
    // One second past the end with nothing bought, so the check ends the group as timed out.
    PassAndCheck(3601);
    EXPECT_EQ(Ended(), std::vector<std::string>{"any_pack"});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"SaleGroupStarted", "SaleGroupTimeOut"}));

    const int coins = Player::Instance()->Coins().Value();
    // The id is that of the old group: it is brought back from the ended list, and no new one is
    // opened.
    EXPECT_EQ(Groups().AcceptPurchase("any_pack_v1").saleGroupId, 0);
    ASSERT_EQ(Groups().ActiveSaleGroups().size(), 1u);
    EXPECT_TRUE(Groups().EndedSaleGroups().empty());
    // With the purchase on it, the group ends a second time, now as done.
    PassAndCheck(0);
    EXPECT_EQ(Ended(), std::vector<std::string>{"any_pack"});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"SaleGroupSlotDone", "SaleGroupDone"}));

    // Bought again, the variant finds no group that lacks it, yet the player has paid.
    const auto result = Groups().AcceptPurchase("any_pack_v1");
    EXPECT_FALSE(result.saleGroupId);
    // Variant 1 pays 10 coins and was bought twice, once with a group and once without: 20 more
    // than at first.
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + 20);
    // The id has the right form, but no row of the variants matches it, so there is nothing to pay
    // out.
    EXPECT_THROW(Groups().AcceptPurchase("nobody_v1"), std::invalid_argument);
}

TEST_F(SaleGroupsServiceTest, TheItemsArePaidInfiniteEnergyIncluded) {
    const int gold = Player::Instance()->Gold().Value();
    Groups().AddActiveSaleGroup("all_pack");
    Groups().AcceptPurchase("all_pack_v1");
    EXPECT_EQ(Player::Instance()->Gold().Value(), gold + 100);
    EXPECT_EQ(m_Storage->GetValue("sb_seedbed_extra"), 1);

    Groups().AddActiveSaleGroup("energy");
    EXPECT_EQ(Groups().AcceptPurchase("energy_v1").items, (std::vector{NKind{"Energy_Infinite", 3600}}));
    // No time has passed since the purchase, so the full hour remains.
    EXPECT_EQ(Player::Instance()->GetEnergyInfiniteRemainingTime(), 3600);
    EXPECT_TRUE(SaleGroupsService::ContainsInfiniteEnergy("energy"));
    EXPECT_TRUE(SaleGroupsService::IsItemsPack("all_pack"));
    // A kind that the table lacks counts as a pack of items too, so asking about it does not
    // throw.
    EXPECT_TRUE(SaleGroupsService::IsItemsPack("no_such_kind"));
}

TEST_F(SaleGroupsServiceTest, AFastForwardMovesTheOpenGroupsEndTimesAndAResetMovesNothing) {
    Groups().AddActiveSaleGroup("any_pack");
    const double end = Groups().ActiveSaleGroups()[0].endTime;
    int raised = 0;
    Groups().evActiveSaleGroupsChanged.Connect(Root(), [&](const Group* group) {
        // A null group says that the change concerns the list as a whole and no single group.
        EXPECT_EQ(group, nullptr);
        ++raised;
    });
    Utils::evTimeFastForwarded().Raise(1000);
    // A fast-forward of 1000 seconds is applied by pulling the end time back by as much.
    EXPECT_EQ(Groups().ActiveSaleGroups()[0].endTime, end - 1000);
    Utils::evTimeFastForwarded().Raise(0);
    EXPECT_EQ(Groups().ActiveSaleGroups()[0].endTime, end - 1000);
    // The signal is raised for the reset as well, even though no end time moved.
    EXPECT_EQ(raised, 2);
}

TEST_F(SaleGroupsServiceTest, AnUnknownKindChangesNothing) {
    EXPECT_THROW(Groups().AddActiveSaleGroup("no_such_kind"), std::invalid_argument);
    EXPECT_TRUE(Groups().ActiveSaleGroups().empty());
    // The failed activation used up no id: the counter still stands at its first value.
    EXPECT_EQ(Groups().GetSerializationData().newSaleGroupId, 0);
}

TEST_F(SaleGroupsServiceTest, TheStateIsSavedAndIdsAreNeverGivenTwiceAcrossLoads) {
    Groups().AddActiveSaleGroup("any_pack");
    Groups().AddActiveSaleGroup("all_pack");
    Groups().AcceptPurchase("any_pack_v2");
    Groups().SetWasEv1(true);
    Groups().Save();
    // Fixes the order in the text: the list of groups comes first, and a group starts with its id.
    EXPECT_EQ(ToJsonText(Groups().GetSerializationData()).substr(0, 25), R"({"activeSaleGroups":[{"id)");
    Commit();
    Groups().Load();
    ASSERT_EQ(Groups().ActiveSaleGroups().size(), 2u);
    EXPECT_EQ(*Groups().ActiveSaleGroups()[0].purchasedVariantIds, std::vector{2});
    EXPECT_TRUE(Groups().WasEv1());
    // Ids 0 and 1 were given before the save, so the counter came back from it as 2.
    EXPECT_EQ(Groups().AddActiveSaleGroup("any_pack").id, 2);

    // A whole valley without the member gives a fresh state.
    SaleGroupsService::Participant().replace(Json());
    Commit();
    Groups().Load();
    EXPECT_TRUE(Groups().ActiveSaleGroups().empty());
    EXPECT_EQ(Groups().GetSerializationData().newSaleGroupId, 0);
    EXPECT_FALSE(Groups().GetSerializationData().activeSaleGroups) << "a missing list stays missing";
    // The counter and the flag are written even at their defaults, while the missing list leaves
    // no member at all.
    EXPECT_EQ(ToJsonText(Groups().GetSerializationData()), R"({"newSaleGroupId":0,"wasEv1":false})");

    // A text that cannot be read leaves a fresh state, and says so.
    FileCrypt::WriteAllText(Utils::ToSavePath(SF_SALE_GROUPS), "{\"newSaleGroupId\": \"many\"}");
    Commit();
    EXPECT_ANY_THROW(Groups().Load());
    EXPECT_EQ(Groups().GetSerializationData().newSaleGroupId, 0);
}

}  // namespace
}  // namespace quoffles
