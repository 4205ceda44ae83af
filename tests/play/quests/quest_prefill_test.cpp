// What a quest counts, when it starts, of the work done on the board before it opened: a deed that is told
// only once must not leave a quest that opens after it waiting for ever.

#include "board/grid/board.h"
#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "objects/buildings/building.h"
#include "objects/forge/forge.h"
#include "objects/gifts/gift_box.h"
#include "play/level/import_level.h"
#include "quests/engine/quest_engine.h"
#include "tests/driver/object_taps.h"
#include "tests/play/animals_fixture.h"
#include "tests/play/boot_test.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

// Checks that a quest which opens late is credited with the deeds already done on the board, and
// with no more than those. The fixture puts in its own quest table, where every other quest hangs
// on "gate". Each test boots the game, does some deed first and then calls CompleteQuest("gate"),
// so the order of deed and call is the very thing under test. After that call a quest either
// awaits its reward at once or is started and still lacks something.
class QuestPrefillTest : public BootTest {
protected:
    QuestPrefillTest() {
        // Both open when "gate" completes, which the test decides.
        options.prepare = [] {
            // The tests complete "gate" by a call and not by cutting its 50 weeds. With
            // auto_start, and "gate" in both prev and activates_by, that one call opens the quests
            // below it.
            UseTable<Data::Quests>(R"([
                {"name": "gate", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 50}]},
                {"name": "buyKitchen", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_buy_building", "kind": "bl_summer_kitchen", "count": 1}]},
                {"name": "finishKitchen", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_finish_build", "kind": "bl_summer_kitchen", "count": 1}]},
                {"name": "forgeAxe", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_make_rare", "kind": "axe_1", "count": 1}]},
                {"name": "forgePickaxe", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_make_rare", "kind": "pickaxe_1", "count": 1}]},
                {"name": "openVestBox", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_kick_gift", "kind": "ct_common_vest", "count": 4}]},
                {"name": "openHatBox", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_kick_gift", "kind": "ct_common_hat", "count": 4}]}
            ])");
        };
    }

    static QuestEngine& Engine() { return *QuestEngine::Instance(); }
};

TEST_F(QuestPrefillTest, ABoxKickedBeforeItsQuestOpensCountsTheKicksThatItTook) {
    // A gift bubble over the boxes would take the kicks meant for them.
    options.prepare = [table = options.prepare] {
        // This lambda takes the place of the fixture's prepare, so it holds a copy of that one and
        // runs it too; without it the quests named here would not exist.
        table();
        AnimalsHaveJustGiven();
    };
    Driver& driver = Boot();
    // Looked up anew on each call, since a box goes when it is kicked open: the result is then
    // null, which ends the loop in kickOpen.
    const auto box = [](std::string_view id) {
        return dynamic_cast<GiftBox*>(ImportLevel::Instance()->GetBoard()->GetBoardObjectById(id));
    };
    const auto kicksDone = [&](std::string_view id) { return box(id)->GetTaskActualProgress()->done; };
    // The box beside the hedgehog is kicked open and the other one once, before either quest opens.
    const auto kickOpen = [&](std::string_view id) {
        // The limit of 20 taps keeps a box that never opens from hanging the test.
        for (int tap = 0; tap < 20 && box(id); ++tap) {
            TapObject(driver, *box(id));
            driver.Wait(1);
        }
        // A failure here leaves only the lambda, not the test that called it.
        ASSERT_EQ(box(id), nullptr);
    };
    kickOpen("gift_with_vest");
    TapObject(driver, *box("gift_with_hat"));
    // The kick must have been counted before "gate" completes, or there would be nothing for the
    // opening quest to find.
    driver.WaitUntil([&] { return kicksDone("gift_with_hat") == 1; });

    ASSERT_TRUE(Engine().CompleteQuest("gate"));
    EXPECT_TRUE(Engine().IsRewardAwaiting("openVestBox")) << "its box is open: no kick is left to count";
    ASSERT_TRUE(Engine().IsStarted("openHatBox"));
    // One kick of the four asked for was made before the opening, so the target starts at 1 and
    // not at 0.
    EXPECT_EQ(Engine().GetQuest("openHatBox")->Targets().front().Progress(), 1);
    kickOpen("gift_with_hat");
    EXPECT_TRUE(Engine().IsRewardAwaiting("openHatBox"));
}

TEST_F(QuestPrefillTest, AQuestThatOpensAfterARepairWasPaidForCountsThePurchaseButNotYetItsEnd) {
    Boot();
    auto& kitchen = dynamic_cast<Building&>(FindObjectById("summer_kitchen"));
    ASSERT_EQ(kitchen.GetState(), Building::State::RUINS);
    kitchen.Repair();
    ASSERT_EQ(kitchen.GetState(), Building::State::BUILDING);

    ASSERT_TRUE(Engine().CompleteQuest("gate"));
    // Both quests name the same kitchen, and its state BUILDING tells them apart: paid for, so the
    // purchase counts, but not finished.
    EXPECT_TRUE(Engine().IsRewardAwaiting("buyKitchen")) << "its purchase was paid before it opened";
    EXPECT_TRUE(Engine().IsStarted("finishKitchen"));
    EXPECT_FALSE(Engine().GetQuest("finishKitchen")->AllTargetsComplete()) << "the kitchen is not built yet";
}

TEST_F(QuestPrefillTest, AToolAskedForIsMadeAtTheForgeAndABetterOneOwnedBeforeCountsForIt) {
    Boot();
    // The axe is already a level better than the quest asks when the quest opens.
    Player::Instance()->Inventory().UpgradeTool(*DataRegistry::Tools().FindItem("axe_2"));
    ASSERT_TRUE(Engine().CompleteQuest("gate"));
    EXPECT_TRUE(Engine().IsRewardAwaiting("forgeAxe")) << "a better axe than the one asked for is owned";
    ASSERT_TRUE(Engine().IsStarted("forgePickaxe"));
    EXPECT_FALSE(Engine().GetQuest("forgePickaxe")->AllTargetsComplete());

    auto& forge = dynamic_cast<Forge&>(FindObjectById("forge"));
    // Sets the state directly, so that the forge can work without being repaired first.
    forge.SetState(Building::State::FINISHED);
    forge.BeginProduction("pickaxe_1");
    GetDriver().Wait(1);
    EXPECT_FALSE(Engine().IsRewardAwaiting("forgePickaxe")) << "the pickaxe is still in the fire";
    // Ends the work without waiting out its time. No frame runs before the next check, so the
    // quest has to count the tool within this call.
    forge.CompleteProduction();
    EXPECT_TRUE(Engine().IsRewardAwaiting("forgePickaxe")) << "the forge made the pickaxe";
}

}  // namespace
}  // namespace quoffles
