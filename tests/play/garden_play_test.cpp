// The garden of the starting valley in the real game, worked by taps alone: the hedgehog weeds a bed and
// harvests a ripe one, and the next launch finds the valley and the counters as he left them.

#include "core/data/data_registry.h"
#include "core/data/items/supplies.h"
#include "economy/player/player.h"
#include "objects/crops/seedbed.h"
#include "play/modes/mode_manager.h"
#include "tests/driver/object_taps.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using Status = Seedbed::Status;

// Works beds of the shipped valley in a booted game and compares their states and the player's
// counters before and after. A snapshot of four counters lets one comparison show that a relaunch
// has kept them. Beds are looked up by id at each use, since a relaunch loads the valley again.
// The last two tests first stock the storage and enter a mode through the mode manager, and the
// tap on the bed then acts in that mode.
struct Counters {
    int energy, experience, coins, carrots;
    bool operator==(const Counters&) const = default;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Counters;
// without it a failed comparison would print raw bytes.
void PrintTo(const Counters& counters, std::ostream* out) {
    *out << fmt::format("energy {} experience {} coins {} carrots {}", counters.energy, counters.experience,
                        counters.coins, counters.carrots);
}

class GardenPlayTest : public BootTest {
protected:
    /// The shipped bed of that id, as the loaded valley has it now.
    static Seedbed& Bed(std::string_view id) { return dynamic_cast<Seedbed&>(FindObjectById(id)); }

    // The values follow the order of the struct's fields. All are ints, so a swapped pair would
    // still compile.
    static Counters Now() {
        Player& player = *Player::Instance();
        return {player.Energy().Value(), player.Experience().Value(), player.Coins().Value(),
                player.GetStorage().GetValue("fr_carrot")};
    }

    /// Taps the bed once for each of its steps, and waits for the hedgehog to have done them all.
    void WorkOff(Driver& driver, std::string_view id, Status after) {
        // Read once before the first tap, so that the bound cannot move while the bed is being
        // worked.
        const int steps = Bed(id).ActionsTotal();
        for (int tap = 0; tap < steps; ++tap) TapObject(driver, Bed(id));
        // The status alone is not enough: the bed must also have no task assigned, so that the
        // next bed is started with this one's work over.
        driver.WaitUntil([&] { return Bed(id).GetStatus() == after && !Bed(id).AssignedTask(); });
    }
};

TEST_F(GardenPlayTest, AWeededBedAndAHarvestedOneStaySoWithTheCountersInTheNextLaunch) {
    // Set ahead of Boot, which launches the game with these options.
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    ASSERT_EQ(Bed("seedbed_weedy").GetStatus(), Status::Weeds);
    ASSERT_EQ(Bed("seedbed_ripe").GetStatus(), Status::ReadyForHarvest);
    const Counters before = Now();

    WorkOff(driver, "seedbed_weedy", Status::ReadyForPlant);
    Shot("weeded");
    WorkOff(driver, "seedbed_ripe", Status::ReadyForPlant);
    Shot("harvested");
    const Counters after = Now();
    // The carrots are checked exactly, while energy and experience are checked only for their
    // direction, so this test does not depend on what a step costs or earns.
    EXPECT_EQ(after.carrots, before.carrots + 3);
    EXPECT_LT(after.energy, before.energy) << "each step took energy";
    EXPECT_GT(after.experience, before.experience);
    EXPECT_EQ(Bed("seedbed_weedy_south").GetStatus(), Status::Weeds) << "only what was tapped was worked";

    driver.Relaunch();
    WaitForTheValley();
    EXPECT_EQ(Bed("seedbed_weedy").GetStatus(), Status::ReadyForPlant);
    EXPECT_EQ(Bed("seedbed_ripe").GetStatus(), Status::ReadyForPlant);
    EXPECT_EQ(Bed("seedbed_ripe").Plant(), nullptr);
    EXPECT_EQ(Bed("seedbed_weedy_south").GetStatus(), Status::Weeds);
    // Compares all four counters, including the coins, which the checks above leave out.
    EXPECT_EQ(Now(), after);
    Shot("relaunched");
}

TEST_F(GardenPlayTest, AFingerHeldOnAWeedyBedClearsItAndStopsThereRatherThanOpeningTheSeeds) {
    Driver& driver = Boot();
    const Vec2 spot = ShowObjectSpot(driver, Bed("seedbed_weedy"));
    driver.Press(spot);
    // The finger stays down throughout, so the single press has to carry the bed through all its
    // steps within 30 seconds.
    driver.WaitUntil([&] { return Bed("seedbed_weedy").GetStatus() == Status::ReadyForPlant; }, 30);
    // Still pressed for three more seconds, time enough for a repeated tap on the cleared bed to
    // show itself. The release is checked on its own afterwards, as it could count as a tap too.
    driver.Wait(3);
    EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs()) << "the cleared bed's tap opens the seeds";
    EXPECT_EQ(ModeManager::Instance()->mode(), ModeManager::Mode::NONE);
    driver.Release();
    driver.Wait(1);
    EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs()) << "letting the finger go tapped the bed";
    Shot("held-on-the-weeds");

    // A new press is a new choice: the cleared bed now offers its seeds.
    TapObject(driver, Bed("seedbed_weedy"));
    driver.WaitUntil([] { return DialogManager::Instance()->HasOpenedDialogs(); }, 5);
}

TEST_F(GardenPlayTest, ASeedPlantedInThePlantModeGrowsAndIsRipeWhenTheGameComesBackLater) {
    Driver& driver = Boot();
    const Data::PlantItem& carrot = *DataRegistry::GetPlantItem("pl_carrot");
    Storage& storage = Player::Instance()->GetStorage();
    // Two are added and one is expected to be left, which relies on the player starting with none.
    storage.AddValue(carrot.kind, 2);
    ModeManager::Instance()->EnterPlantMode(carrot);
    TapObject(driver, Bed("seedbed_empty"));
    // Two frames are enough, since planting in this mode does not wait for the hedgehog to walk
    // over.
    driver.RunFrames(2);
    EXPECT_EQ(Bed("seedbed_empty").GetStatus(), Status::Growth);
    // Compares addresses: the bed points at the table's own row, not at a copy.
    EXPECT_EQ(Bed("seedbed_empty").Plant(), &carrot);
    EXPECT_EQ(storage.GetValue(carrot.kind), 1) << "one seed went into the bed";
    Shot("planted");

    // The growing time is read before the game closes, and the row is not touched afterwards,
    // because a relaunch loads the tables anew. Five seconds more put the return safely past
    // ripeness.
    driver.Relaunch(carrot.growTime + 5);
    WaitForTheValley();
    // A bed looks at its growth only once in this many frames, so a ripe one can still report
    // Growth until then.
    driver.RunFrames(Seedbed::kGrowthCheckFrames);
    EXPECT_EQ(Bed("seedbed_empty").GetStatus(), Status::ReadyForHarvest);
    EXPECT_EQ(Bed("seedbed_empty").StepPlants(), "step3");
}

TEST_F(GardenPlayTest, TheFertiliserOfItsModeRipensAGrowingBedAtOnce) {
    Driver& driver = Boot();
    const Data::PlantItem& carrot = *DataRegistry::GetPlantItem("pl_carrot");
    const Data::FertilizerItem& fertilizer = *DataRegistry::Fertilizers().FindItem("fe_fast_grown100");
    Storage& storage = Player::Instance()->GetStorage();
    storage.AddValue(carrot.kind, 1);
    storage.AddValue(fertilizer.kind, 1);
    ModeManager::Instance()->EnterPlantMode(carrot);
    TapObject(driver, Bed("seedbed_empty"));
    driver.RunFrames(2);
    ASSERT_EQ(Bed("seedbed_empty").GetStatus(), Status::Growth);

    ModeManager::Instance()->ExitCurrentMode();
    // Counted just before use, so the check below holds whatever the player already had.
    const int fertilizers = storage.GetValue(fertilizer.kind);
    ModeManager::Instance()->EnterFastGrowFertilizeMode(fertilizer);
    TapObject(driver, Bed("seedbed_empty"));
    // One frame beyond the interval, so that a full growth check still fits in after the tap.
    driver.RunFrames(Seedbed::kGrowthCheckFrames + 1);
    EXPECT_EQ(Bed("seedbed_empty").GetStatus(), Status::ReadyForHarvest);
    EXPECT_EQ(storage.GetValue(fertilizer.kind), fertilizers - 1);
}

}  // namespace
}  // namespace quoffles
