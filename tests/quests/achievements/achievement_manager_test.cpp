/*
 * Drives the achievement service with reported deeds, storage changes and hand-written saves, and
 * checks what opens, what is stored and what a prize pays. The service comes from AddService,
 * which also logs its opened and finished events as strings, so one comparison covers both what
 * happened and in which order. A save reaches the disk by Save and then Commit, and a test that
 * writes its own save does so before it adds the service. The requirement check and the table
 * reader are tested apart from this flow, from lists of cases.
 */
#include "quests/achievements/achievement_manager.h"

#include "core/actions/action_bus.h"
#include "save/texts/file_crypt.h"
#include "tests/quests/achievements/achievements_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Must be the path that the service itself loads from and clears. With another path the malformed
// saves would go unread, and the check that Clear removes the file would hold for nothing.
constexpr const char* kSavePath = "save/achievements.sv";

// Writes by FileCrypt, the same layer that the Clear test asks whether the file exists. Callers
// commit and then add the service, so that the text is in place when it loads.
void WriteSave(std::string_view text) {
    FileCrypt::WriteAllText(kSavePath, text);
}

TEST_F(AchievementsTest, TheFirstMatchingDeedAchievesOnceAndNothingElseDoes) {
    AchievementManager& manager = AddService();
    ActionBus::Report(QuestAction::AC_PLANT_PLANT, "pl_carrot");    // the kind, but another action
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_tomato");  // no achievement of that kind
    EXPECT_FALSE(manager.IsAchieved("clCarrot"));

    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    // The same deed by the other entry must add no second event. The mill reported next by that
    // entry does open its achievement, which shows that the silence for the carrot does not come
    // from a dead path.
    ActionBus::ReportToAchievements(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    ActionBus::ReportToAchievements(QuestAction::AC_FINISH_BUILD, "bl_mill");
    EXPECT_THAT(events, ElementsAre("opened clCarrot", "opened clBuildMill"));
    EXPECT_TRUE(manager.IsAchieved("clCarrot"));
    EXPECT_FALSE(manager.IsAchieved("clNothing"));
    // The whole map is compared, so a category in which nothing was opened must have no key at
    // all, not a zero.
    EXPECT_THAT(manager.openedAchievementCounts(),
                UnorderedElementsAre(Pair("fruit", 1), Pair("building", 1)));
    EXPECT_EQ(manager.openAchievementsCount(), 2);
    // The game scene's repairs ask through the port.
    ASSERT_TRUE(Port<AchievementFacts>::Get());
    EXPECT_TRUE(Port<AchievementFacts>::Get()->IsAchieved("clBuildMill"));
}

TEST_F(AchievementsTest, RareItemsAndClothesCountOnceTheyAreHeld) {
    AchievementManager& manager = AddService();
    Storage& storage = Player::Instance()->GetStorage();
    // Setting a rare item to zero is not holding it, and stored carrots are not the harvest that
    // clCarrot asks for, so neither line may raise an event.
    storage.SetValue("ra_iron", 0);
    storage.AddValue("fr_carrot", 3);
    EXPECT_THAT(events, IsEmpty());

    // The second iron changes the amount held but must not open clIron again.
    storage.AddValue("ra_iron", 1);
    storage.AddValue("ra_iron", 1);
    storage.AddValue("ct_hat", 1);
    EXPECT_THAT(events, ElementsAre("opened clIron", "opened clGetHat"));
    // One done from the start is never achieved, and counts nowhere.
    storage.AddValue("ra_old_bucket", 1);
    EXPECT_FALSE(manager.IsAchieved("clOldWell"));
    // The one counted here is clIron; if clOldWell counted too, the value would be 2.
    EXPECT_EQ(manager.openedAchievementCounts().count("tools"), 1);
    EXPECT_EQ(manager.openedAchievementCounts().at("tools"), 1);
}

TEST_F(AchievementsTest, AStateIsSavedAndComesBackWithItsCounts) {
    AchievementManager& manager = AddService();
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    ActionBus::Report(QuestAction::AC_HARVEST_FRTREE, "te_apple");
    ActionBus::Report(QuestAction::AC_FINISH_BUILD, "bl_mill");
    manager.GetReward(Named("clBuildMill"));
    // Open achievements are left out of the data. clOldWell is in it although no deed touched it,
    // because the table finishes it from the start.
    EXPECT_THAT(manager.GetSerializationData(),
                ElementsAre(Pair("clApple", "achieved"), Pair("clBuildMill", "finished"),
                            Pair("clCarrot", "achieved"), Pair("clOldWell", "finished")));
    manager.Save();
    Commit();

    RelaunchSave();
    // AddService takes the achievement table from the registry, so the tables must be back before
    // it is called.
    UseTables();
    AchievementManager& again = AddService();
    // The carrot and the apple still wait for their prizes, which makes 2. The mill's prize was
    // taken before the save, so after loading its category has no key.
    EXPECT_THAT(again.openedAchievementCounts(), ElementsAre(Pair("fruit", 2)));
    EXPECT_EQ(again.openAchievementsCount(), 2);
    EXPECT_TRUE(Named("clBuildMill").isFinished);
    EXPECT_TRUE(Named("clCarrot").IsWaiting());
}

TEST_F(AchievementsTest, ASaveNamesOnlyWhatItKnows) {
    // A name that the table lacks and a state word that is unknown are passed over one at a time:
    // the entries beside them still load, and no error is reported. The 2 counted below are
    // clCarrot and clOldWell.
    WriteSave(R"({"clCarrot": "achieved", "clGone": "achieved", "clIron": "half", "clOldWell": "achieved"})");
    Commit();
    AchievementManager& manager = AddService();
    EXPECT_TRUE(Named("clCarrot").IsWaiting());
    EXPECT_TRUE(Named("clIron").IsOpen());
    // As the save has it, even for one that the catalogue finishes from the start.
    EXPECT_TRUE(Named("clOldWell").IsWaiting());
    EXPECT_EQ(manager.openAchievementsCount(), 2);
    EXPECT_THAT(TakeErrorReports(), IsEmpty());
}

TEST_F(AchievementsTest, AMalformedSaveIsReportedAndTheAchievementsStartAfresh) {
    // The texts are JSON that breaks off, a list where an object is needed, and a number where a
    // state word is needed. Unlike an unknown word, a value of the wrong type counts as a
    // malformed save.
    for (const char* text : {"{\"clCarrot\": ", "[\"clCarrot\"]", "{\"clCarrot\": 3}"}) {
        SCOPED_TRACE(text);
        WriteSave(text);
        Commit();
        AchievementManager& manager = AddService();
        EXPECT_EQ(manager.openAchievementsCount(), 0);
        EXPECT_TRUE(Named("clCarrot").IsOpen());
        EXPECT_THAT(TakeErrorReports(), ElementsAre(StartsWith("[SaveGame] LOAD ACHIEVEMENTS")));
        // The service goes before the next round adds another, because Named looks achievements up
        // through the one current instance.
        manager.GetNode().DestroyNow();
        RunFrames();
    }
}

TEST_F(AchievementsTest, TakingAPrizePaysItLogsItsGoldAndFinishesIt) {
    AchievementManager& manager = AddService();
    const int coins = Player::Instance()->Coins().Value();
    const int gold = Player::Instance()->Gold().Value();
    manager.GetReward(Named("clCarrot"));  // not achieved: nothing
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    manager.GetReward(Named("clCarrot"));
    manager.GetReward(Named("clCarrot"));  // once only
    EXPECT_THAT(events, ElementsAre("opened clCarrot", "finished clCarrot"));
    EXPECT_EQ(Player::Instance()->Coins().Value(), coins + 20);
    EXPECT_EQ(Player::Instance()->Gold().Value(), gold + 5);
    // The prize is 20 coins and 5 gold, and the single entry carries the 5; the coins leave no
    // entry.
    EXPECT_THAT(m_Audit.Take(), ElementsAre("ach_reward 5 clCarrot 1"));
    // In a running service the key stays with a count of 0 once the last prize is taken, while a
    // service that loads a finished achievement has no key for it.
    EXPECT_THAT(manager.openedAchievementCounts(), ElementsAre(Pair("fruit", 0)));
    // Taking the prize adds the finished mark and leaves the achieved one set, so isAchieved alone
    // does not tell that a prize is waiting.
    EXPECT_TRUE(Named("clCarrot").isAchieved);
    EXPECT_TRUE(Named("clCarrot").isFinished);
}

TEST_F(AchievementsTest, ClearForgetsTheSaveAndTheProgress) {
    AchievementManager& manager = AddService();
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    // The save must exist first, or the check that the file is gone would pass even if Clear never
    // touched it.
    manager.Save();
    Commit();
    manager.Clear();
    EXPECT_EQ(manager.openAchievementsCount(), 0);
    EXPECT_TRUE(Named("clCarrot").IsOpen());
    EXPECT_FALSE(FileCrypt::Exists(kSavePath));
}

// One row of the requirement test. The rows share one player, so a row's result can depend on
// those before it.
struct RequirementCase {
    const char* name;
    const char* setup;  ///< "level2" or nothing
    bool can;
    const char* failed;  ///< The first failed requirement, as ToString gives it.
};

TEST_F(AchievementsTest, WhatStandsBetweenThePlayerAndAnAchievement) {
    AddService();
    // What is asked comes from the table row of the target's kind: pl_bean has the requirement
    // "quest first_steps", so clBean fails with Quest(first_steps). A craft asks for its building:
    // en_pie is made in bl_oven, which the fake board does not list as finished. The order of rows
    // matters, as clRoses and clApple fail before the level is raised and pass after it.
    const RequirementCase cases[] = {
        {"clGetHat", "", true, ""},
        {"clIron", "", true, ""},
        {"clCarrot", "", true, ""},
        {"clBean", "", false, "Quest(first_steps)"},
        {"clBuildMill", "", false, "Level(2)"},
        // A tree and a bed wait only for their first purchase's requirements, and for no area.
        {"clApple", "", false, "Level(2)"},
        {"clRoses", "", false, "Level(2)"},
        {"clBuildMill", "level2", true, ""},
        // Made where no oven is finished, and something that the game does not make yet.
        {"clPie", "", false, "Building(bl_oven)"},
        {"clCake", "", false, "Soon()"},
        // The player stays at level 2 from the mill on.
        {"clRoses", "", true, ""},
        {"clApple", "", true, ""},
    };
    for (const RequirementCase& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.name, c.setup));
        board.openAreas = {1};
        if (std::string_view(c.setup) == "level2") Player::Instance()->SetLevel(2);
        // The list starts with a stale entry to prove that the call empties it. If it merely
        // appended, a passing case would not end empty and a failing one would show Level(99)
        // first.
        std::vector<Requirement> failed{Requirement("level", "99")};
        EXPECT_EQ(AchievementManager::TestAchievementRequirements(Named(c.name), failed), c.can);
        if (c.can) {
            EXPECT_THAT(failed, IsEmpty());
        } else {
            // Stops the test here, since front() on an empty vector is undefined.
            ASSERT_FALSE(failed.empty());
            EXPECT_EQ(failed.front().ToString(), c.failed);
        }
    }
}

// A kind must be unique whatever its action: the second text pairs pl_a once with x and once with
// y and is still refused. An achievement without targets is refused as well.
TEST(AchievementsTableTest, RefusesARepeatedNameOrKindAndAStrangeCategory) {
    const char* rows[] = {
        R"([{"name": "a", "cl_type": "fruit", "targets": [{"action": "x", "kind": "pl_a"}]},
            {"name": "a", "cl_type": "fruit", "targets": [{"action": "x", "kind": "pl_b"}]}])",
        R"([{"name": "a", "cl_type": "fruit", "targets": [{"action": "x", "kind": "pl_a"}]},
            {"name": "b", "cl_type": "fruit", "targets": [{"action": "y", "kind": "pl_a"}]}])",
        R"([{"name": "a", "cl_type": "fruits", "targets": [{"action": "x", "kind": "pl_a"}]}])",
        R"([{"name": "a", "cl_type": "fruit", "targets": []}])",
    };
    for (const char* text : rows) {
        // A fresh table for each text, because all of them use the name "a" and rows left from one
        // could make the next fail for the wrong reason.
        Data::Achievements table;
        EXPECT_THROW(table.Read(Json::Parse(text)), Data::RowError) << text;
    }
}

}  // namespace
}  // namespace quoffles
