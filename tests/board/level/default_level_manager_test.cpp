/*
 * Changes a small valley, saves it, starts again from what was committed and looks at what stands
 * where. A frame pass first reports changed objects; GetSerializationData then gathers modified
 * and removed ids with the records, Save writes them into the open transaction, and Commit makes
 * them last. On loading, the manifest and the object files are laid over the shipped objects.
 * Restart replaces the manager, the level and the objects, so references taken before it must not
 * be used afterwards. Later tests cancel transactions or damage files to see what survives.
 */
#include "board/level/default_level_manager.h"

#include <gmock/gmock.h>

#include "core/level/shipped_level.h"
#include "save/texts/file_crypt.h"
#include "tests/board/board_fixture.h"
#include "tests/support/save_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ten columns by three rows of a single area. Positions used in the tests stay within x 0 to 9 and
// y 0 to 2.
constexpr std::string_view kMap = "cells A 1 expansion\nmap\nAAAAAAAAAA\nAAAAAAAAAA\nAAAAAAAAAA\n";
constexpr std::string_view kObjects = R"({"objects": [
    {"id": "house", "kind": "bl_house", "pos": [5, 1]},
    {"id": "bush", "kind": "dc_bush", "pos": [1, 1]},
    {"id": "box", "kind": "gb_box", "pos": [8, 2]}]})";

// Reads through FileCrypt, as the tests also write through it, so files can be compared as plain
// JSON.
std::string Text(std::string_view path) {
    return FileCrypt::ReadAllText(path);
}

/// Loads the own valley as the game scene does, and saves it as the game state does.
class DefaultLevelManagerTest : public SaveTest {
protected:
    DefaultLevelManagerTest() { Start(); }

    void Start() {
        // Provided before the manager is made, so that the level it loads is built on this small
        // valley.
        Provide<ShippedLevel>("test", kMap, kObjects);
        m_Manager = Root().AddChild("Level").Add<DefaultLevelManager>();
        m_Level = &m_Manager->GetOwnLevel();
        m_Parent = Root().AddChild("Objects");
        BoardObjectFactory factory(m_Level->Board(), *m_Parent, ValleyMode::SELF);
        // A copy is walked, so the loop does not depend on the board leaving its own list alone
        // while objects are added.
        const std::vector<LevelObjectPtr> records(m_Level->Board().LevelObjects().begin(),
                                                  m_Level->Board().LevelObjects().end());
        for (const LevelObjectPtr& record : records) {
            // One class stands in for every kind here, the house and the box included, since only
            // records and positions matter to these tests.
            Statue& object = factory.Create<Statue>(record);
            // Restored before it joins the board: what is set on an object before that does not
            // count as a modification, so loading alone leaves nothing to save.
            object.Restore();
            m_Level->Board().AddBoardObject(object);
        }
    }

    /// Quits, with what was committed, and starts again.
    void Restart() {
        // The save is relaunched before the valley is loaded again, because loading reads the
        // manifest and records from it.
        RelaunchSave();
        Start();
    }

    // Writes into the open transaction only. Without a Commit after it, a Restart does not see the
    // change.
    void SaveLocally() {
        RunFrames();  // The pass that reports the changes.
        m_Manager->Save(m_Manager->GetSerializationData(Board(), true));
    }

    // The full name is needed for the type, because this method hides it inside the class.
    quoffles::Board& Board() const { return m_Level->Board(); }
    // The id must be on the board, as the result is dereferenced unchecked.
    BoardObject& Object(std::string_view id) const { return *Board().GetBoardObjectById(id); }
    // Keeps the board's order, which the tests rely on to see what was loaded first.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const LevelObjectPtr& record : Board().LevelObjects()) ids.push_back(record->id);
        return ids;
    }
    // Adds an object that the shipped valley does not know, under an id it gets when created. The
    // reference ends with the object's removal.
    Statue& Add(Cell pos) {
        BoardObjectFactory factory(Board(), *m_Parent, ValleyMode::SELF);
        Statue& added =
            factory.Create<Statue>(std::make_shared<LevelObject>(LevelObject::Create("dc_vase", pos)));
        added.Restore();
        Board().AddBoardObject(added);
        return added;
    }

    Handle<DefaultLevelManager> m_Manager;
    // Points into the level of the current manager, so Start has to set it anew each time.
    Level* m_Level = nullptr;
    Handle<Node> m_Parent;
};

TEST_F(DefaultLevelManagerTest, ANewGameIsTheShippedValleyWithEveryAreaLocked) {
    EXPECT_THAT(Ids(), ElementsAre("house", "bush", "box"));
    EXPECT_THAT(Board().Grid().GetUnlockedAreas(), IsEmpty());
    EXPECT_EQ(m_Level->Owner()->Level(), 1);
    EXPECT_EQ(&m_Manager->GetOwnLevel(), m_Level);
}

TEST_F(DefaultLevelManagerTest, AMovedObjectComesBackWhereItWasPut) {
    Object("house").SetPosition({6, 2});
    SaveLocally();
    Commit();
    // The manifest holds ids only, and the record of each modified object has a file of its own.
    EXPECT_EQ(Text("save/manifest.json"), R"({"modified":["house"],"removed":[]})");
    EXPECT_EQ(Text("save/objects/house.json"),
              R"({"id":"house","kind":"bl_house","param":"null","flipped":false,"pos":[6,2]})");

    Restart();
    // The house now comes last: shipped objects without changes are loaded first and the modified
    // ones after them.
    EXPECT_THAT(Ids(), ElementsAre("bush", "box", "house"));
    EXPECT_EQ(Object("house").Position(), Cell(6, 2));
    EXPECT_EQ(Object("house").Record().param, "null");
}

TEST_F(DefaultLevelManagerTest, RemovalsAreKeptOnlyForShippedObjects) {
    Statue& vase = Add({3, 2});
    // Copied now, because the vase is removed further down and its id is still of interest.
    const std::string vaseId = vase.Id();
    Object("house").SetPosition({6, 2});
    SaveLocally();
    EXPECT_THAT(m_Manager->GetManifest().Modified(), testing::UnorderedElementsAre("house", vaseId));

    // The house was modified and is now removed, so it must move from one list to the other. The
    // vase leaves both: it was never shipped, so with its record gone there is nothing to take
    // away on the next load.
    for (const char* id : {"bush", "house"}) Board().RemoveBoardObject(Object(id));
    Board().RemoveBoardObject(vase);
    // No frame is run before this. Unlike a move, a removal is known at once.
    const auto data = m_Manager->GetSerializationData(Board(), false);
    EXPECT_THAT(data.removed, ElementsAre("bush", "house"));
    EXPECT_THAT(data.modified, IsEmpty());
    m_Manager->Save(data);
    Commit();
    Restart();
    EXPECT_THAT(Ids(), ElementsAre("box"));
}

TEST_F(DefaultLevelManagerTest, EverySaveWritesTheManifest) {
    SaveLocally();
    Commit();
    // Nothing was changed, yet the file is there with two empty lists.
    EXPECT_EQ(Text("save/manifest.json"), R"({"modified":[],"removed":[]})");
    EXPECT_TRUE(FileCrypt::Exists("save/manifest.json"));
}

// A change that the cancelled transaction held must not be forgotten, or the manifest would name a
// record that is never written.
TEST_F(DefaultLevelManagerTest, ACancelledSaveIsMadeAgain) {
    Object("house").SetPosition({6, 2});
    SaveLocally();
    // Drops what was just written, then opens a new transaction for the save that follows.
    FS::Transaction::Cancel();
    FS::Transaction::Begin();
    // The house has not been touched since the cancelled save, so its record is only written again
    // if the manager still remembers owing it.
    SaveLocally();
    Commit();
    EXPECT_TRUE(FileCrypt::Exists("save/objects/house.json"));

    Object("bush").SetPosition({2, 2});
    SaveLocally();
    Commit();  // Saved for good, so nothing is owed when a later one fails.
    FS::Transaction::Cancel();
    FS::Transaction::Begin();
    EXPECT_THAT(m_Manager->GetSerializationData(Board(), true).objects, IsEmpty());

    // What was removed while its save was open stays removed when that save is cancelled.
    Object("box").SetPosition({8, 1});
    SaveLocally();
    EXPECT_THAT(m_Manager->GetManifest().Modified(), testing::Contains("box"));
    Board().RemoveBoardObject(Object("box"));
    FS::Transaction::Cancel();
    FS::Transaction::Begin();
    // The box was in the cancelled save as modified and was removed before the cancel. Putting
    // back what is owed must not bring it back, so it ends up under removed and has no file.
    SaveLocally();
    Commit();
    EXPECT_FALSE(FileCrypt::Exists("save/objects/box.json"));
    EXPECT_EQ(Text("save/manifest.json"), R"({"modified":["bush","house"],"removed":["box"]})");
    TakeLog(LogType::Error);
}

TEST_F(DefaultLevelManagerTest, AnIdThatLeadsOutOfTheFolderIsNeverAPath) {
    // Ids become file names, so those with a slash, a backslash or a zero character are refused.
    // The length of 3 is needed for the last one, as the literal would otherwise end at its zero
    // and leave a plain "a".
    DefaultLevelManager::SerializationData farm{
        .removed = {"../../x"}, .modified = {"house", "../evil", "a\\b", std::string("a\0b", 3)}};
    farm.objects.push_back(LevelObject::Create("bl_house", {7, 2}, {}, false, "house"));
    farm.objects.push_back(LevelObject::Create("bl_house", {7, 2}, {}, false, "../evil"));
    DefaultLevelManager::Replace(farm);
    Commit();
    EXPECT_EQ(Text("save/manifest.json"), R"({"modified":["house"],"removed":[]})");
    EXPECT_FALSE(FS::Transaction::Contains("save/objects/../evil.json"));
    // One warning for the removed id, three for the modified ones and one for the record: the same
    // bad id is reported in each place it turns up.
    EXPECT_EQ(TakeLog(LogType::Warning).size(), 5u);

    // And from a manifest that holds one anyway.
    FileCrypt::WriteAllText("save/manifest.json", R"({"modified":["house","../../../x"],"removed":["/x"]})");
    // Only the manifest was overwritten. The house's record from Replace is still there, which is
    // why the house is found at 7, 2 below.
    Commit();
    Restart();
    EXPECT_THAT(m_Manager->GetManifest().Modified(), ElementsAre("house"));
    EXPECT_THAT(m_Manager->GetManifest().Removed(), IsEmpty());
    EXPECT_EQ(Object("house").Position(), Cell(7, 2));
    TakeLog(LogType::Warning);
}

// Losing the text of a changed house must not lose the house.
TEST_F(DefaultLevelManagerTest, AChangedObjectWhoseRecordIsLostStandsAsShipped) {
    // Three faults at once: the house's record is not JSON, the bush is listed both as modified
    // and removed, and "gone" has neither a record nor a shipped object.
    FileCrypt::WriteAllText("save/manifest.json",
                            R"({"modified":["house","bush","gone"],"removed":["bush"]})");
    FileCrypt::WriteAllText("save/objects/house.json", "{not json");
    Commit();
    Restart();
    // Removal wins for the bush, the house falls back to its shipped place, and "gone" is left out
    // with a warning.
    EXPECT_THAT(Ids(), ElementsAre("box", "house"));
    EXPECT_EQ(Object("house").Position(), Cell(5, 1));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains("Save File not found for gone"));
}

// After a manifest that cannot be read, the old records stay unread: writing over one must not stop the save.
TEST_F(DefaultLevelManagerTest, AnUnreadManifestLeavesNoTrapForTheNextSave) {
    Object("house").SetPosition({6, 2});
    SaveLocally();
    Commit();
    // The house's record is still in its folder, but with no readable manifest to name it the
    // shipped position counts again.
    FileCrypt::WriteAllText("save/manifest.json", "[");
    Commit();
    Restart();
    EXPECT_EQ(Object("house").Position(), Cell(5, 1));
    // This save writes over the old record that was never read, and the new position must come
    // back after the next start.
    Object("house").SetPosition({4, 0});
    SaveLocally();
    Commit();
    Restart();
    EXPECT_EQ(Object("house").Position(), Cell(4, 0));
    TakeLog(LogType::Warning);
}

TEST_F(DefaultLevelManagerTest, ClearingGivesTheShippedValleyBack) {
    Object("house").SetPosition({6, 2});
    Board().RemoveBoardObject(Object("bush"));
    SaveLocally();
    Commit();
    m_Manager->Clear();
    // Clearing takes part in the transaction like a save, so it too has to be committed to last.
    Commit();
    EXPECT_FALSE(FileCrypt::Exists("save/manifest.json"));
    EXPECT_FALSE(FileCrypt::Exists("save/objects/house.json"));
    Restart();
    EXPECT_THAT(Ids(), ElementsAre("house", "bush", "box"));
}

TEST_F(DefaultLevelManagerTest, TheGameStateSavesTheLevelAndTakesItFromTheServer) {
    // The participant is a set of functions got without passing a manager, and it still finds the
    // level that the fixture has loaded.
    const SaveParticipant participant = DefaultLevelManager::Participant();
    EXPECT_TRUE(participant.presence().loaded);
    Object("box").SetPosition({9, 2});
    // The frame reports the move. SaveLocally is not used, because the participant's save does the
    // gathering and writing itself.
    RunFrames();
    // What goes to the server carries the records inside one document, while the local save splits
    // them into files.
    const Json remote = participant.save(true, true);
    EXPECT_EQ(
        remote.Dump(),
        R"({"removed":[],"modified":["box"],"objects":[{"id":"box","kind":"gb_box","param":"null","flipped":false,"pos":[9,2]}]})");
    Commit();
    // The server's lists take the place of the local ones, so the bush is gone after the restart
    // although it was never removed here.
    participant.replace(Json::Parse(R"({"removed":["bush"],"modified":[],"objects":[]})"));
    Commit();
    Restart();
    EXPECT_THAT(Ids(), ElementsAre("house", "box"));
}

}  // namespace
}  // namespace quoffles
