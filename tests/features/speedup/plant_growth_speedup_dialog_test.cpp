/*
 * Checks the dialog that offers two foods to speed up a growing crop, for a player who owns
 * neither. A request opened through the dialog manager reaches the dialog, whose buy buttons lead
 * either to the food's recipe or to the shop. Both destinations are fakes that record what they
 * were asked, so a test presses a button, lets a second pass and reads the records. The crop is a
 * stub whose growing flag decides whether the offer still stands.
 */
#include "features/speedup/plant_growth_speedup_dialog.h"

#include "board/objects/board_object.h"
#include "core/clock/game_clock.h"
#include "core/data/items/supplies.h"
#include "core/data/production/crafts.h"
#include "economy/shops/shop_offer.h"
#include "economy/views/timer_view.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "objects/buildings/building_requests.h"
#include "objects/crops/fertile.h"
#include "sdk/lang/lang.h"
#include "tests/support/fake_quest_help.h"
#include "tests/support/tables.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Something that grows for as long as the test says.
class Crop final : public BoardObject, public IFertile {
public:
    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return "crop"; }

    bool IsGrowing() const override { return growing; }
    std::string FruitKind() const override { return "fr_apple"; }
    // Never changes, so the dialog's timer can be checked against a known hour.
    int GetGrowthTimeLeft() const override { return 3600; }
    void SpeedupGrowth(int /*percent*/) override {}
    int SpeedupsCount() const override { return 0; }
    // This kind and the one below must match rows of the Fertilizers table in the fixture's
    // constructor.
    std::string FullGrowthFertilize() const override { return "fe_fast_grown100"; }
    std::string HalfGrowthFertilize() const override { return "fe_fast_grown50"; }
    bool CanUseFertilizer() const override { return true; }

    // Tests flip this directly, before opening the dialog or while it is open.
    bool growing = true;
};

/// Stands in for the shop: it keeps what it was asked.
struct FakeShop final : BaseDialog {
    void Open(const ShowShop& request) { asked.push_back(request); }
    void UpdateContext() override {}

    std::vector<ShowShop> asked;
};

class PlantGrowthSpeedupDialogTest : public KitTest {
protected:
    PlantGrowthSpeedupDialogTest() {
        Utils::InitializeServerTime(1'700'000'000, false);
        // Both foods can be bought, so canBuy cannot explain the different button captions; the
        // Crafts table below makes the difference.
        UseTable<Data::Fertilizers>(R"([
            {"kind": "fe_fast_grown50", "type": "Fertilizer", "canBuy": true, "price": "3G", "effect": "fast_grown 50"},
            {"kind": "fe_fast_grown100", "type": "Fertilizer", "canBuy": true, "price": "5G", "effect": "fast_grown 100"}
        ])");
        // Only the magic food has a recipe.
        UseTable<Data::Crafts>(
            R"([{"kind": "fe_fast_grown100", "result": 1, "steps": 2, "building": "bl_mill"}])");
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowPlantGrowthSpeedupDialog, PlantGrowthSpeedupDialog>();
        // Sends shop requests to the fake, which tests later fetch with GetDialog.
        dialogs.Route<ShowShop, FakeShop>();
        crop = Ui().AddChild("Crop").Add<Crop>();
        Turn({540, 960});
        RunFrames();
    }

    // The handle is valid even if the dialog declined to stay open, so callers check IsOpen to
    // tell the two apart.
    Handle<PlantGrowthSpeedupDialog> Open() {
        DialogManager::Open(ShowPlantGrowthSpeedupDialog{crop.Get()});
        RunSeconds(1);
        return DialogManager::GetDialog<PlantGrowthSpeedupDialog>();
    }

    static std::string Caption(const Button& button) {
        return ui::Element::Part<Label>(button.GetNode()).Text();
    }

    FakeQuestHelp help;
    Handle<Crop> crop;
};

TEST_F(PlantGrowthSpeedupDialogTest, WithoutTheFoodItLeadsToItsRecipeOrToTheShopsFertilisers) {
    Handle<PlantGrowthSpeedupDialog> dialog = Open();
    ASSERT_TRUE(dialog && dialog->IsOpen());
    EXPECT_EQ(dialog->Card().TitleLabel().Text(), Lang::GetString("fr_apple"));
    const PlantGrowthSpeedupDialogElement& half = dialog->HalfGrowthElement();
    const PlantGrowthSpeedupDialogElement& full = dialog->FullGrowthElement();
    EXPECT_EQ(half.kind(), "fe_fast_grown50");
    // With no food in stock there is nothing to apply, so the buy button is the one on offer.
    EXPECT_FALSE(half.m_ButtonApply->GetNode().IsActiveSelf());
    EXPECT_EQ(Caption(*half.m_ButtonBuy), Lang::GetString("bt_buy"));
    EXPECT_EQ(Caption(*full.m_ButtonBuy), Lang::GetString("bt_craft"));
    // A stock of none is shown as empty text, not as a zero.
    EXPECT_EQ(half.m_AvailableCountLabel->Text(), "");
    // Open has already let a second run, which the tolerance of 1 allows for.
    EXPECT_NEAR(dialog->Timer().Value(), 3600, 1) << "it counts down from the time the crop still needs";
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunFrames(2);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    // The full growth food has a recipe, so its button closes the dialog and asks the quest help
    // for the craft instead of opening the shop.
    TapOn(full.m_ButtonBuy->GetNode());
    RunSeconds(1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_THAT(help.asked, ElementsAre("craft fe_fast_grown100"));

    // The recipe press closed the dialog, so it is opened afresh and the handle taken again.
    dialog = Open();
    TapOn(dialog->HalfGrowthElement().m_ButtonBuy->GetNode());
    RunSeconds(1);
    EXPECT_FALSE(dialog->IsOpen());
    const auto& shop = DialogManager::GetDialog<FakeShop>()->asked;
    // Exactly one request also shows that the earlier recipe press did not reach the shop.
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0].tab, ShopTabs::Bonuses::FERTILIZERS);
    EXPECT_EQ(shop[0].helpKind, "fe_fast_grown50");
    // The shop request must carry a callback for its outcome.
    EXPECT_TRUE(shop[0].onResult);
}

// Growth is checked twice: when the dialog opens, and again when a button is pressed, since the
// crop may finish in between.
TEST_F(PlantGrowthSpeedupDialogTest, WhatHasStoppedGrowingIsNotOfferedAndAPressThenOnlyCloses) {
    crop->growing = false;
    EXPECT_FALSE(Open()->IsOpen());

    crop->growing = true;
    Handle<PlantGrowthSpeedupDialog> dialog = Open();
    ASSERT_TRUE(dialog->IsOpen());
    crop->growing = false;
    TapOn(dialog->FullGrowthElement().m_ButtonBuy->GetNode());
    RunSeconds(1);
    EXPECT_FALSE(dialog->IsOpen());
    // On a growing crop this same button asks for the recipe, so an empty record shows the press
    // was dropped.
    EXPECT_THAT(help.asked, IsEmpty());
    // The shop dialog may never have been created; the null test comes first so that asked is read
    // only when it exists.
    EXPECT_TRUE(DialogManager::GetDialog<FakeShop>() == nullptr ||
                DialogManager::GetDialog<FakeShop>()->asked.empty());
}

}  // namespace
}  // namespace quoffles
