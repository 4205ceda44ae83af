/*
 * Checks the backpack's limits and levels, and how its contents and the player's storage pass
 * through saved texts and server data. The bag reads its text when it is added, so a test that
 * needs a certain state writes the file first and adds the bag afterwards. Saving goes through
 * participants that must be registered before the game state service or a server valley can use
 * them.
 */
#include "economy/storage/backpack.h"

#include "core/storage/save_path.h"
#include "economy/storage/player_storage.h"
#include "save/game_state/game_state_service.h"
#include "save/game_state/save_participants.h"
#include "save/texts/file_crypt.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBackpackPath = "save/backpack.sv";

class BackpackTest : public PlayerTest {
protected:
    Backpack& AddBackpack() {
        return Root().AddChild("Bag").Add<Backpack>(kBackpackPath,
                                                    DataRegistry::Get<Data::ItemsBackpackPromotions>(),
                                                    DataRegistry::Get<Data::EnergyBackpackPromotions>());
    }
};

// AddResources returns how much was taken. With 20 places, 18 coal go in whole, 2 of the 5 pears
// fit, and the next 5 find no room. Energy stops at its own limit of 10, and experience is taken
// in full; neither uses up places, so the count stays at 20.
TEST_F(BackpackTest, TheBagHoldsWhatFitsAndOfferGoodsBeside) {
    Backpack& bag = AddBackpack();
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_EQ(bag.CapacityLevel(), 1);
    EXPECT_EQ(bag.EnergyLevel(), 1);

    std::vector<std::pair<int, int>> counts;
    bag.ItemsCount().evValueChanged.Connect(*this, [&](int old, int now) { counts.emplace_back(old, now); });
    EXPECT_EQ(bag.AddResources({"ra_coal", 18}), 18);
    EXPECT_EQ(bag.AddResources({"fr_pear", 5}), 2);
    EXPECT_EQ(bag.AddResources({"fr_pear", 5}), 0);
    EXPECT_EQ(bag.AddResources({"Energy", 25}), 10);
    EXPECT_EQ(bag.AddResources({"Exp", 40}), 40);
    // The bag is full by now, yet these go in: offer goods are listed apart and not counted
    // against the capacity.
    bag.AddOfferResources(std::vector<NKind>{{"ra_coal", 3}});

    // Three calls with items but two changes, as the call that added nothing raises no event.
    EXPECT_THAT(counts, ElementsAre(std::pair{0, 18}, std::pair{18, 20}));
    EXPECT_TRUE(bag.IsFull());
    EXPECT_THAT(bag.GetItems(), ElementsAre(NKind{"ra_coal", 18}, NKind{"fr_pear", 2}));
    EXPECT_THAT(bag.GetOfferItems(), ElementsAre(NKind{"ra_coal", 3}));
    EXPECT_EQ(bag.GetItemsCount(), 20);

    // Emptying keeps the levels and what the travel offers keep.
    bag.UpgradeCapacityLevel();
    bag.GetStorage().SetValue(Backpack::BOARDS_VISITED, 4);
    bag.Clear();
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_EQ(bag.Experience(), 0);
    EXPECT_EQ(bag.MaxCapacity().Value(), 30);
    EXPECT_EQ(bag.GetStorage().GetValue(Backpack::CAPACITY_LEVEL), 2);
    EXPECT_EQ(bag.GetStorage().GetValue(Backpack::BOARDS_VISITED), 4);
    EXPECT_FALSE(bag.CanUpgradeCapacityLevel());
    // The second level is the last in the table, and the failed upgrade leaves it unchanged.
    EXPECT_THROW(bag.UpgradeCapacityLevel(), std::out_of_range);
    EXPECT_EQ(bag.CapacityLevel(), 2);
}

TEST_F(BackpackTest, StorageAndBackpackAreSavedByTheirFlagsAndComeBackAfterALaunch) {
    AddStorageSaveParticipants();
    // Comes before the player, who is built on the storage that this instance holds.
    Root().AddChild("Storage").Add<PlayerStorage>();
    Root().AddChild("State").Add<GameStateService>();
    Backpack& bag = AddBackpack();
    Player& player =
        Root().AddChild("Player").Add<Player>(PlayerStorage::Instance()->Get(), DataRegistry::Tools());
    RunFrames();

    player.Coins().Inc(150);
    player.GetStorage().AddValue("ra_coal", 12);
    bag.AddResources({"fr_pear", 2});
    bag.UpgradeCapacityLevel();
    GameStateService::Instance()->SaveGameLocal(SaveFlags::STORAGE | SaveFlags::BACKPACK);
    const RemoteFarmSerializationData farm =
        GameStateService::GetSaveData(SaveFlags::STORAGE | SaveFlags::BACKPACK, false, true);
    // The energy level was never raised and does not appear, while the raised capacity level does.
    EXPECT_EQ(farm.backpack.Dump(), R"({"fr_pear":2,"CAPACITY_LEVEL":2})");
    EXPECT_EQ(farm.storage["ra_coal"].Dump(), "12");
    // The texts are committed before the relaunch, after which they are read back from the files.
    Commit();
    RelaunchSave();

    EXPECT_EQ(FileCrypt::ReadAllText(kBackpackPath), "fr_pear:2;CAPACITY_LEVEL:2");
    const std::string stored = FileCrypt::ReadAllText(kPath);
    EXPECT_THAT(stored, testing::HasSubstr("Coins:150;"));
    EXPECT_THAT(stored, testing::HasSubstr("ra_coal:12"));
    const Storage again(kPath);
    EXPECT_EQ(again.GetValue("Coins"), 150);
    // The test never changes Gold, so this is the amount that the player began with.
    EXPECT_EQ(again.GetValue("Gold"), 10);
}

TEST_F(BackpackTest, AValleyFromTheServerReplacesBothTexts) {
    AddStorageSaveParticipants();
    RemoteFarmSerializationData farm;
    farm.storage = Json::Parse(R"({"Gold": 99, "ra_coal": 0, "debt": -3})");
    farm.backpack = Json::Parse(R"({"CAPACITY_LEVEL": 2})");
    Service<SaveParticipants>().Replace(farm);
    Commit();

    // The texts are replaced as a whole, and zero and negative amounts are kept as they came.
    EXPECT_EQ(FileCrypt::ReadAllText(kPath), "Gold:99;ra_coal:0;debt:-3");
    EXPECT_EQ(AddBackpack().MaxCapacity().Value(), 30);
}

TEST_F(BackpackTest, ALevelBeyondTheTableKeepsTheBestThatItHas) {
    FileCrypt::WriteAllText(kBackpackPath, "CAPACITY_LEVEL:9;ENERGY_LEVEL:0;ra_coal:4");
    Commit();
    // Clears earlier errors, so that the list checked at the end holds just what the bag logs.
    TakeLog(LogType::Error);
    Backpack& bag = AddBackpack();
    // Level 9 drops to 2, the highest in the table, and is logged. Level 0 is raised to 1 without
    // an error, as the single message below shows, and the coal is kept.
    EXPECT_EQ(bag.CapacityLevel(), 2);
    EXPECT_EQ(bag.MaxCapacity().Value(), 30);
    EXPECT_EQ(bag.EnergyLevel(), 1);
    EXPECT_EQ(bag.ItemsCount().Value(), 4);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("bad CAPACITY_LEVEL='9'"));
}

}  // namespace
}  // namespace quoffles
