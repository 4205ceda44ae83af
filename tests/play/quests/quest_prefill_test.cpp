// What a quest counts, when it starts, of the work done on the board before it opened: a deed that is told
// only once must not leave a quest that opens after it waiting for ever.

#include "objects/buildings/building.h"
#include "quests/engine/quest_engine.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "tests/support/tables.h"

namespace quoffles {
namespace {

class QuestPrefillTest : public BootTest {
protected:
    QuestPrefillTest() {
        // Both open when "gate" completes, which the test decides.
        options.prepare = [] {
            UseTable<Data::Quests>(R"([
                {"name": "gate", "targets": [{"name": "t", "action": "ac_cut_weed", "count": 50}]},
                {"name": "buyKitchen", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_buy_building", "kind": "bl_summer_kitchen", "count": 1}]},
                {"name": "finishKitchen", "auto_start": true, "prev": ["gate"], "activates_by": ["gate"],
                 "targets": [{"name": "t", "action": "ac_finish_build", "kind": "bl_summer_kitchen", "count": 1}]}
            ])");
        };
    }

    static QuestEngine& Engine() { return *QuestEngine::Instance(); }
};

TEST_F(QuestPrefillTest, AQuestThatOpensAfterARepairWasPaidForCountsThePurchaseButNotYetItsEnd) {
    Boot();
    auto& kitchen = dynamic_cast<Building&>(FindObjectById("summer_kitchen"));
    ASSERT_EQ(kitchen.GetState(), Building::State::RUINS);
    kitchen.Repair();
    ASSERT_EQ(kitchen.GetState(), Building::State::BUILDING);

    ASSERT_TRUE(Engine().CompleteQuest("gate"));
    EXPECT_TRUE(Engine().IsRewardAwaiting("buyKitchen")) << "its purchase was paid before it opened";
    EXPECT_TRUE(Engine().IsStarted("finishKitchen"));
    EXPECT_FALSE(Engine().GetQuest("finishKitchen")->AllTargetsComplete()) << "the kitchen is not built yet";
}

}  // namespace
}  // namespace quoffles
