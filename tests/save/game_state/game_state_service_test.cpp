/*
 * Checks which features a save writes, in which order, and what is reported when one of them is
 * not there. A table of expected files, flags and record members drives most tests: the fixture
 * joins one fake participant per row, whose state is its own file name, and collects the names
 * that get written. SaveLocal() then runs the service and hands back that list. The later tests
 * build a whole farm record, put a record back through the participants, and join a real scene
 * service in place of the fakes.
 */
#include "save/game_state/game_state_service.h"

#include "core/clock/game_clock.h"
#include "core/identity/auth_info.h"
#include "core/storage/save_path.h"
#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "engine/platform/preferences.h"
#include "save/game_state/save_participants.h"
#include "save/texts/file_crypt.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using enum SaveFlags;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Pins the numbers behind the flags. 262143 is 2^18 - 1, so ALL is the lowest 18 bits; 1102 is
// 1024 + 64 + 8 + 4 + 2, the rows guest_houses, backpack, quests, mailbox with npc_network, and
// storage.
static_assert(static_cast<int>(ALL) == 262143 && static_cast<int>(kFriendValleySaveFlags) == 1102);

struct Feature {
    std::string file;
    // Two rows may share a bit: mailbox.sv and npc_network.sv both have 4, so they are saved or
    // skipped together.
    std::uint32_t flag;
    // The name in the farm record, which can differ from the file's: event_station.sv goes under
    // gameEvent and manifest.json under level.
    std::string member;
    // The report expected when just the service is absent, without the "[SaveGame] " prefix that
    // the test adds.
    std::string whenMissing;
};

// In the order of saving.
const Feature kFeatures[] = {
    {"achievements.sv", 1, "achievements", "SAVE ACHIEVEMENTS"},
    {"quests.sv", 8, "quests", "SAVE QUESTS"},
    {"storage.sv", 2, "storage", "SAVE STORAGE"},
    {"backpack.sv", 64, "backpack", "SAVE BACKPACK"},
    {"hedgehog.sv", 16, "hedgehog", "SAVE HEDGEHOG 1"},
    {"mailbox.sv", 4, "mailbox", "SAVE MAILBOX"},
    {"npc_network.sv", 4, "npc_requests", "SAVE SOCIAL NETWORK REQUESTS"},
    {"festivals.sv", 128, "festivals", "SAVE FESTIVALS"},
    {"researches.sv", 256, "researches", "SAVE RESEARCHES"},
    {"daily_gifts.sv", 512, "daily_gifts", "SAVE DAILY_GIFTS"},
    {"guest_houses.sv", 1024, "guest_houses", "SAVE GUEST_HOUSES"},
    {"tailor_comp.sv", 2048, "tailor_comp", "SAVE TAILOR_COMP"},
    {"puzzles.sv", 4096, "puzzles", "SAVE PUZZLES"},
    {"bee.sv", 8192, "bee", "SAVE BEE"},
    {"event_station.sv", 16384, "gameEvent", "SAVE EVENT_STATION"},
    {"tiger_house.sv", 32768, "tiger_house", "SAVE TIGER_HOUSE"},
    {"sale_groups.sv", 65536, "sale_groups", "SAVE SALE_GROUPS"},
    {"newbies_bonuses.sv", 131072, "newbies_bonuses", "SAVE NEWBIES_BONUSES"},
    {"manifest.json", 32, "level", "SAVE DefaultLevelManager"},
};

class GameStateTest : public SaveTest {
protected:
    /// Each feature's state is the name of its file.
    void AddAllFeatures() {
        for (const Feature& feature : kFeatures) {
            // Refers to an element of the static table, so the callbacks that capture it by
            // reference stay valid after the loop. A string local to the loop body would dangle.
            const std::string& file = feature.file;
            Participants().Add(file,
                               {.presence = [&] { return m_Presence[file]; },
                                .save =
                                    [&](bool local, bool) {
                                        // Throws before the name is noted, so the broken feature
                                        // does not appear among the written ones.
                                        if (file == m_Throwing) throw std::runtime_error("broken");
                                        // A remote-only save returns the state without noting a
                                        // write, which lets a test show that nothing was written.
                                        if (local) m_Written.push_back(file);
                                        return Json(file);
                                    },
                                .replace = [&](const Json& json) { m_Written.push_back(json.AsText()); },
                                .clear = [] {}});
        }
    }

    static SaveParticipants& Participants() { return Service<SaveParticipants>(); }

    Texts SaveLocal(SaveFlags flags) {
        // The service is added on the first call, so preferences that a test sets before it are in
        // place when the service starts.
        if (!GameStateService::HasInstance()) Root().AddChild("Game state").Add<GameStateService>();
        GameStateService::Instance()->SaveGameLocal(flags);
        // Empties the list, so that the next call starts afresh. When the save throws, this line
        // is not reached and m_Written keeps what was written until then.
        return std::exchange(m_Written, {});
    }

    // A file without an entry gets a default SavePresence on lookup, which counts as fully
    // present.
    std::map<std::string, SavePresence> m_Presence;
    std::string m_Throwing;
    Texts m_Written;
};

TEST_F(GameStateTest, EachFlagSavesItsOwnTextsInTheFixedOrder) {
    // No feature has joined yet: that is neither a write nor a report, unlike a joined feature
    // whose service is missing.
    EXPECT_THAT(SaveLocal(ALL), IsEmpty());
    EXPECT_THAT(TakeErrorReports(), IsEmpty()) << "features that never joined";

    AddAllFeatures();
    Texts all;
    std::map<std::uint32_t, Texts> byFlag;
    for (const Feature& feature : kFeatures) {
        all.push_back(feature.file);
        // Rows that share a flag gather under it in table order, so flag 4 expects mailbox.sv and
        // then npc_network.sv.
        byFlag[feature.flag].push_back(feature.file);
    }
    EXPECT_EQ(SaveLocal(ALL), all);
    for (const auto& [flag, files] : byFlag) EXPECT_EQ(SaveLocal(SaveFlags{flag}), files);
    // Shifting by 18 leaves just the bits above ALL, which belong to no feature.
    EXPECT_THAT(SaveLocal(SaveFlags{~0u << 18}), IsEmpty());
}

TEST_F(GameStateTest, WhatIsMissingIsReportedAndOnlyItsFlagIsSkipped) {
    struct Case {
        std::string_view file;
        SavePresence presence;
        Texts reports;
    };
    const SavePresence nothing{.service = false, .host = false, .loaded = false};
    // With more missing than the service, some features report differently: storage says SAVE
    // PLAYER instead of SAVE STORAGE, and the manifest can give two reports in one save.
    std::vector<Case> cases = {
        {SF_STORAGE, nothing, {"SAVE PLAYER"}},
        {SF_BACKPACK, nothing, {"SAVE PLAYER"}},
        {SF_HEDGEHOG, nothing, {"SAVE HEDGEHOG 2"}},
        {SF_MANIFEST, nothing, {"SAVE DefaultLevelManager", "SAVE ImportLevel"}},
        {SF_MANIFEST, {.loaded = false}, {"SAVE LevelNotLoaded"}},
        {SF_MANIFEST,
         {.service = false, .loaded = false},
         {"SAVE DefaultLevelManager", "SAVE LevelNotLoaded"}},
    };
    for (const Feature& feature : kFeatures) {
        cases.push_back({feature.file, {.service = false}, {feature.whenMissing}});
    }

    AddAllFeatures();
    for (auto& [file, presence, reports] : cases) {
        SCOPED_TRACE(file);
        // Assigning the whole map drops the entry of the case before, so one feature at a time is
        // incomplete.
        m_Presence = {{std::string(file), presence}};
        const std::uint32_t flag = std::ranges::find(kFeatures, file, &Feature::file)->flag;
        Texts others;
        for (const Feature& feature : kFeatures) {
            // Leaves out the whole flag and not just the one file. With npc_network.sv missing,
            // mailbox.sv is not written either, although it comes earlier, so presence has to be
            // checked for all of a flag before any of it is saved.
            if (feature.flag != flag) others.push_back(feature.file);
        }
        EXPECT_EQ(SaveLocal(ALL), others);
        for (std::string& report : reports) report.insert(0, "[SaveGame] ");
        EXPECT_EQ(TakeErrorReports(), reports);
    }
}

TEST_F(GameStateTest, AnExceptionEndsTheSaveAndReachesTheCaller) {
    AddAllFeatures();
    m_Throwing = SF_STORAGE;
    EXPECT_THROW(SaveLocal(ALL), std::runtime_error);
    // Storage is third in the order, so the two before it are written and nothing after it is.
    EXPECT_THAT(m_Written, ElementsAre(SF_ACHIEVEMENTS, SF_QUESTS));
}

TEST_F(GameStateTest, NothingIsSavedWhileSwitchedOffOrViewingAnotherValley) {
    AddAllFeatures();
    // A blank login counts as no login, so saving still works.
    Service<Preferences>().SetString("m_AdminLogin", " ");
    EXPECT_THAT(SaveLocal(BEE), ElementsAre(SF_BEE));
    GameStateService::Instance()->SaveEnabled = false;
    EXPECT_THAT(SaveLocal(ALL), IsEmpty());

    Service<Preferences>().SetString("m_AdminLogin", "farm::device::");
    // The login is stored before the relaunch, so the service that starts afterwards finds it. The
    // features have to join again.
    RelaunchSave();
    AddAllFeatures();
    EXPECT_THAT(SaveLocal(ALL), IsEmpty());
    EXPECT_EQ(GameStateService::Instance()->AdminLogin(), "farm::device::");
}

TEST_F(GameStateTest, TheRecordHoldsTheSummaryAndEveryMember) {
    struct Describer final : Object, FarmDescriber {
        void DescribeFarm(RemoteFarmSerializationData::Descriptor& desc) const override {
            desc.level = 7;
            // An emptied pack number has to appear as null in the summary and not be left out.
            desc.x2packnum.reset();
        }
    } describer;
    Port<FarmDescriber>::Provide(describer);
    AuthInfo{.farmId = "42"}.Save();
    Service<Preferences>().SetString("nickname", "Ann");
    Utils::InitializeServerTime(1'700'000'000, /*fake=*/false, /*offset=*/30);
    AddAllFeatures();

    // Fills the record without touching the local files, which the empty m_Written confirms.
    const Json record = ToJson(GameStateService::GetSaveData(ALL, /*local=*/false, /*remote=*/true));
    EXPECT_THAT(m_Written, IsEmpty());
    EXPECT_EQ(record["desc"].Dump(),
              R"({"farmId":"42","level":7,"exp":0,"golds":0,"coins":0,"comfort":0,)"
              R"("nickname":"Ann","friendly":false,"time_offset":30,"x2packnum":null})");
    for (const Feature& feature : kFeatures) EXPECT_EQ(record[feature.member], feature.file);
    // The record has an order of its own: level is third here, although the manifest is saved
    // last.
    Texts members;
    for (const auto& [name, value] : record.AsObject()) members.push_back(name);
    EXPECT_EQ(Join(members, " "),
              "desc achievements level hedgehog quests storage backpack mailbox festivals researches "
              "npc_requests daily_gifts guest_houses tailor_comp puzzles bee gameEvent tiger_house "
              "sale_groups newbies_bonuses");
    EXPECT_EQ(ToJson(FromJson<RemoteFarmSerializationData>(record)), record);

    // Without the remote part the result equals a default record, even though a local save of all
    // features was asked for.
    EXPECT_EQ(ToJson(GameStateService::GetSaveData(ALL, /*local=*/true, /*remote=*/false)),
              ToJson(RemoteFarmSerializationData()));
}

TEST_F(GameStateTest, ReplacingWritesTheMembersThatARecordHasInItsOwnOrder) {
    AddAllFeatures();
    Participants().Replace(GameStateService::GetSaveData(ALL, /*local=*/false, /*remote=*/true));
    // Replacing follows neither the order of saving nor that of the record: the manifest comes
    // after researches, and npc_network after the manifest.
    EXPECT_THAT(std::exchange(m_Written, {}),
                ElementsAre(SF_ACHIEVEMENTS, SF_QUESTS, SF_STORAGE, SF_BACKPACK, SF_HEDGEHOG, SF_MAILBOX,
                            SF_FESTIVALS, SF_RESEARCHES, SF_MANIFEST, SF_NPC_NETWORK, SF_DAILY_GIFTS,
                            SF_GUEST_HOUSES, SF_TAILOR_COMP, SF_PUZZLES, SF_BEE, SF_EVENT_STATION,
                            SF_TIGER_HOUSE, SF_SALE_GROUPS, SF_NEWBIES_BONUSES));

    // A null member is treated like an absent one, so quests is left alone and bee alone is
    // written.
    Participants().Replace(FromJsonText<RemoteFarmSerializationData>(R"({"bee":"b","quests":null})"));
    EXPECT_THAT(m_Written, ElementsAre("b"));
}

class Hive final : public Singleton<Hive> {
public:
    std::vector<int> GetSerializationData() const { return honey; }
    // Static and given its data, so a record can be put back while no Hive is in the scene.
    static void Save(const std::vector<int>& data) {
        FileCrypt::WriteAllText(Utils::ToSavePath(SF_BEE), ToJsonText(data));
    }
    void Clear() { honey.clear(); }

    std::vector<int> honey = {1, 2};
};

TEST_F(GameStateTest, ASceneServiceJoinsInOneLine) {
    // An unknown file name and a participant without callbacks are both rejected, and neither
    // attempt takes the place of SF_BEE, which joins right after.
    EXPECT_THROW(Participants().Add("hive.sv", SaveParticipant::Of<Hive>()), std::invalid_argument);
    EXPECT_THROW(Participants().Add(SF_BEE, {}), std::invalid_argument);
    Participants().Add(SF_BEE, SaveParticipant::Of<Hive>());

    SaveLocal(BEE);
    EXPECT_THAT(TakeErrorReports(), ElementsAre("[SaveGame] SAVE BEE"));
    // With no Hive in the scene there is nothing to clear, and the call has to pass without an
    // exception.
    Participants().Clear(SF_BEE);
    Participants().Replace({.bee = Json::Array{9}});
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText("save/bee.sv"), "[9]");

    const Hive& hive = Root().AddChild("Hive").Add<Hive>();
    // Asking for both parts writes the file and returns the member from the same call.
    EXPECT_EQ(GameStateService::GetSaveData(BEE, /*local=*/true, /*remote=*/true).bee.Dump(), "[1,2]");
    Commit();
    EXPECT_EQ(FileCrypt::ReadAllText("save/bee.sv"), "[1,2]");
    Participants().Clear(SF_BEE);
    EXPECT_THAT(hive.honey, IsEmpty());
}

}  // namespace
}  // namespace quoffles
