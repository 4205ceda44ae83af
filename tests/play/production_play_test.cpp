// The workshop and the kitchen, by taps alone: a ruin asks the workshop for its repair, the hedgehog rebuilds
// it, and the finished kitchen cooks what the garden gave; the old fence, taken down the same way, opens the
// land behind it.

#include "board/grid/board.h"
#include "core/data/board/expansions.h"
#include "core/data/production/crafts.h"
#include "economy/player/player.h"
#include "features/expansion/expansion_dialogs.h"
#include "features/production/craft_dialog.h"
#include "features/production/workshop_dialog.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_requests.h"
#include "objects/crops/seedbed.h"
#include "play/level/import_level.h"
#include "quests/engine/quest_engine.h"
#include "tests/driver/object_taps.h"
#include "tests/driver/visible_widgets.h"
#include "tests/play/animals_fixture.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

class ProductionPlayTest : public BootTest {
protected:
    ProductionPlayTest() { options.launch.size = {540, 960}; }

    static Board& Valley() { return *ImportLevel::Instance()->GetLoadedBoard(); }

    /// The shipped object of that id; null once it has left the board.
    template <class T>
    static T* Find(std::string_view id) {
        return Valley().GetBoardObjectOf<T>([id](const T& object) { return object.Id() == id; });
    }

    static int Stored(std::string_view kind) { return Player::Instance()->GetStorage().GetValue(kind); }

    /// Taps the building until `done`, once its hedgehog has finished each step.
    void WorkOn(Driver& driver, std::string_view id, const std::function<bool()>& done) {
        for (int tap = 0; tap < 20 && !done(); ++tap) {
            CloseLevelUp();
            if (Building* building = Find<Building>(id)) TapObject(driver, *building);
            driver.Wait(2.5);
        }
        driver.WaitUntil(done);
        CloseLevelUp();
    }

    /// From a ruin's tap: its card in the workshop, and the card's button.
    void RepairThroughTheWorkshop(Driver& driver, std::string_view id, std::string_view kind) {
        TapObject(driver, *Find<Building>(id));
        driver.WaitUntil([] { return DialogManager::IsDialogOpen<WorkshopDialog>(); });
        driver.Wait(1);
        Shot(fmt::format("workshop-{}", kind));
        driver.Tap(fmt::format("{}/Row/Action", kind));
        driver.WaitUntil([] { return !DialogManager::IsDialogOpen<WorkshopDialog>(); });
    }
};

TEST_F(ProductionPlayTest, TheSummerKitchenIsRepairedAndCooksCarrotSoup) {
    Driver& driver = Boot();
    Seedbed& bed = *Find<Seedbed>("seedbed_ripe");
    for (int tap = 0, steps = bed.ActionsTotal(); tap < steps; ++tap) TapObject(driver, bed);
    driver.WaitUntil([&bed] { return bed.GetStatus() == Seedbed::Status::ReadyForPlant; });
    const int carrots = Stored("fr_carrot");
    ASSERT_GE(carrots, 2);

    ASSERT_EQ(Find<Building>("summer_kitchen")->GetState(), Building::State::RUINS);
    RepairThroughTheWorkshop(driver, "summer_kitchen", "bl_summer_kitchen");
    WorkOn(driver, "summer_kitchen",
           [] { return Find<Building>("summer_kitchen")->GetState() == Building::State::FINISHED; });
    driver.Wait(2);
    Shot("kitchen");

    // The finished kitchen opens its recipes; the soup comes first and needs two carrots.
    TapObject(driver, *Find<Building>("summer_kitchen"));
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<CraftDialog>(); });
    driver.Wait(1);
    Shot("recipes");
    ASSERT_EQ(DialogManager::GetDialog<CraftDialog>()->currentItem()->kind, "en_carrot_soup");
    driver.Tap("Create");
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<CraftDialog>(); });
    WorkOn(driver, "summer_kitchen", [] { return Stored("en_carrot_soup") == 1; });
    EXPECT_EQ(Stored("fr_carrot"), carrots - 2);

    // A finger held on the kitchen cooks the next soup to its end and stops there, rather than opening the
    // recipes again as the dish is done.
    Player::Instance()->GetStorage().AddValue("fr_carrot", 2);
    TapObject(driver, *Find<Building>("summer_kitchen"));
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<CraftDialog>(); });
    driver.Wait(1);
    driver.Tap("Create");
    driver.WaitUntil([] { return !DialogManager::IsDialogOpen<CraftDialog>(); });
    driver.Press(ShowObjectSpot(driver, *Find<Building>("summer_kitchen")));
    driver.WaitUntil([] { return Stored("en_carrot_soup") == 2; }, 30);
    driver.Wait(3);
    EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs()) << "the held finger opened the recipes";
    driver.Release();
    driver.Wait(1);

    // While a quest asks the kitchen for three tomato salads, a tap opens it on the salad, enough for all
    // three, rather than on the soup made last.
    QuestEngine& quests = *QuestEngine::Instance();
    quests.ActivateQuest(*quests.GetQuest("cookTomatoes"));
    quests.StartQuest("cookTomatoes");
    TapObject(driver, *Find<Building>("summer_kitchen"));
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<CraftDialog>(); });
    driver.Wait(1);
    Shot("recipes-for-the-quest");
    const CraftDialog& forQuest = *DialogManager::GetDialog<CraftDialog>();
    ASSERT_NE(forQuest.currentItem(), nullptr);
    EXPECT_EQ(forQuest.currentItem()->kind, "en_tomato_salad");
    EXPECT_EQ(forQuest.count(), 3);
    EXPECT_EQ(forQuest.Gallery().SelectedIndex(), 1) << "the gallery shows another recipe in the middle";
}

TEST_F(ProductionPlayTest, HelpsArrowStandsBesideTheButtonThatItPointsAtRatherThanOverItsWords) {
    Driver& driver = Boot();
    // The old fence's button says the longest word of the workshop's.
    Player::Instance()->SetLevel(3);
    CloseLevelUp();
    DialogManager::Open(ShowWorkshop{.helpKind = "bl_old_fence"});
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<WorkshopDialog>(); });
    driver.Wait(1);
    Shot("arrow-at-clear-away");
    const std::vector<VisibleWidget> painted = ListVisibleWidgets();
    const auto arrow =
        std::ranges::find_if(painted, [](const VisibleWidget& w) { return w.name == "LearnArrow"; });
    const auto button = std::ranges::find_if(painted, [](const VisibleWidget& w) {
        if (w.name != "Action") return false;
        for (const Node* up = w.node.Get(); up; up = up->Parent()) {
            if (up->Name() == "bl_old_fence") return true;
        }
        return false;
    });
    ASSERT_NE(arrow, painted.end());
    ASSERT_NE(button, painted.end());
    EXPECT_LE(arrow->rect.max.x, button->rect.min.x) << "the arrow covers the button's caption";
}

TEST_F(ProductionPlayTest, TakingDownTheOldFenceOpensTheLandBehindIt) {
    // A gift bubble over the fence would take the tap meant for it.
    options.prepare = AnimalsHaveJustGiven;
    Driver& driver = Boot();
    const int area = Building::GetExpansionItem("bl_old_fence")->id;
    ASSERT_FALSE(Valley().Grid().IsAreaUnlocked(area));
    // The workshop takes it down from the third level on.
    Player::Instance()->AddResources(NKind{"Exp", 400});
    CloseLevelUp();
    CloseLevelUp();

    RepairThroughTheWorkshop(driver, "old_fence", "bl_old_fence");
    WorkOn(driver, "old_fence", [area] { return Valley().Grid().IsAreaUnlocked(area); });
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ExpansionUnlockedDialog>(); });
    driver.Wait(1);
    Shot("opened");
    EXPECT_EQ(DialogManager::GetDialog<ExpansionUnlockedDialog>()->AreaID(), area);
    driver.Back();
    driver.WaitUntil([] { return Find<Building>("old_fence") == nullptr; });
}

}  // namespace
}  // namespace quoffles
