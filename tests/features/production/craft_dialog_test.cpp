/*
 * Exercises the craft dialog from opening to order: which recipes it lists, how the count scales
 * the costs, what blocks creation, and what it remembers. The tests open it through the dialog
 * manager with a callback that notes each order, then call its handlers directly and read the
 * gallery, slots and buttons. Recipes come from one shared table, while stock, energy and levels
 * come from the production fixture. Creating hands over an order and closes the dialog, and the
 * stock stays as it was.
 */
#include "features/production/craft_dialog.h"

#include "core/data/production/crafts.h"
#include "economy/views/amount_views.h"
#include "tests/features/production/production_fixture.h"
#include "tests/support/fake_event.h"
#include "tests/support/fake_quest_help.h"
#include "ui/kit/buttons.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each kitchen recipe brings one special case: soup yields three and costs energy, salad has no
// steps, cake can be made once, feast is locked by level, and stew belongs to an event. The plank
// is there to keep a second building apart.
constexpr std::string_view kRecipes = R"([
    {"kind": "en_soup", "building": "bl_kitchen", "result": 3, "steps": 2, "ingridients": ["fr_carrot 2", "ra_leaf 1"]},
    {"kind": "en_salad", "building": "bl_kitchen", "result": 1, "steps": 0, "ingridients": ["fr_tomato 1"]},
    {"kind": "en_cake", "building": "bl_kitchen", "result": 1, "steps": 1, "once": true, "ingridients": ["fr_apple 1"]},
    {"kind": "en_feast", "building": "bl_kitchen", "result": 1, "steps": 1, "requirements": "level 3; level 4",
     "ingridients": ["fr_apple 1"]},
    {"kind": "en_pumpkin_stew", "building": "bl_kitchen", "result": 1, "steps": 1, "events": [7],
     "ingridients": ["fr_pumpkin 1"]},
    {"kind": "ra_plank", "building": "bl_bench", "result": 1, "steps": 1, "ingridients": ["ra_wood 2"]}
])";

class CraftDialogTest : public ProductionTest {
protected:
    CraftDialogTest() {
        UseTable<Data::Crafts>(kRecipes);
        // Both messages lead to the same dialog: ShowCraft opens it, while PresetCraft sets a
        // recipe and count for a later opening.
        Dialogs().Route<ShowCraft, CraftDialog>();
        Dialogs().RoutePreset<PresetCraft, CraftDialog>();
    }

    CraftDialog& Open(std::string building = "bl_kitchen") {
        // The callback notes the order as "kind count" and returns true. It captures the fixture,
        // so the orders list spans all openings within a test.
        DialogManager::Open(ShowCraft{std::move(building), [this](const CraftOrder& order) {
                                          orders.push_back(
                                              fmt::format("{} {}", order.item->kind, order.count));
                                          return true;
                                      }});
        RunSeconds(1);
        return Dialog();
    }

    // Dereferences the handle unchecked, so a dialog must have been opened first.
    static CraftDialog& Dialog() { return *DialogManager::GetDialog<CraftDialog>(); }

    static std::vector<std::string> Listed() {
        std::vector<std::string> kinds;
        for (const Data::CraftItem* item : Dialog().Gallery().Items()) kinds.push_back(item->kind);
        return kinds;
    }

    /// Each ingredient slot shown, as "kind available/required".
    static std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        Node& panel = *Dialog().GetNode().FindInChildren<CostPanel>(Search::All)->GetNode().Parent();
        for (const auto* view : panel.FindAllInChildren<Views::NKindAvailabilityView>()) {
            // Views that are not active are left out, so the list matches what the player sees.
            if (view->GetNode().IsActive())
                slots.push_back(
                    fmt::format("{} {}/{}", view->GetKind(), view->available(), view->required()));
        }
        return slots;
    }

    static ui::ButtonView& Button(std::string_view name) {
        for (auto* button : Dialog().GetNode().FindAllInChildren<ui::ButtonView>(Search::All)) {
            if (button->GetNode().Name() == name) return *button;
        }
        // The function returns a reference and has no null to give back, so a wrong name fails the
        // test here.
        throw std::logic_error("no button");
    }

    void Select(std::string_view kind) {
        // Looks in the whole recipe table and calls the handler directly, without a click in the
        // gallery.
        Dialog().OnCraftSelect(DataRegistry::Get<Data::Crafts>().FindItem(kind));
    }

    std::vector<std::string> orders;
};

TEST_F(CraftDialogTest, TheGalleryListsWhatTheBuildingCanMakeNow) {
    Open();
    // Stew is missing because its event is not running, and the plank because it belongs to the
    // bench. The feast is listed even though its levels are not reached: a locked recipe is shown,
    // not hidden.
    EXPECT_THAT(Listed(), ElementsAre("en_soup", "en_salad", "en_cake", "en_feast"));
    EXPECT_EQ(Dialog().currentItem()->kind, "en_soup");
    EXPECT_EQ(Dialog().count(), 1);
    Dialog().Dismiss();
    RunSeconds(1);

    // A once recipe made already goes; an event's comes while the event runs.
    DataRegistry::Get<Data::Crafts>().FindItem("en_cake")->MarkCrafted(Storage());
    // The number matches the events entry of the stew. The event lasts as long as this object, to
    // the end of the test.
    FakeEvent event(7);
    Open();
    EXPECT_THAT(Listed(), ElementsAre("en_soup", "en_salad", "en_feast", "en_pumpkin_stew"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");
}

TEST_F(CraftDialogTest, TheCountKeepsToItsBoundsAndTheSlotsFollowIt) {
    Storage().SetValue("fr_carrot", 5);
    Open();
    EXPECT_THAT(Slots(), ElementsAre("Energy 100/2", "fr_carrot 5/2", "ra_leaf 0/1"));
    EXPECT_FALSE(Button("Less").IsInteractable());
    Dialog().OnDecButtonClick();
    EXPECT_EQ(Dialog().count(), 1);
    // More steps than the limit allows, so the count must stop there and not run past it. Two
    // steps down then give 97, which puts the limit at 99.
    for (int i = 0; i < 120; ++i) Dialog().OnIncButtonClick();
    EXPECT_EQ(Dialog().count(), CraftDialog::kMaxCount);
    EXPECT_FALSE(Button("More").IsInteractable());
    Dialog().OnDecButtonClick();
    Dialog().OnDecButtonClick();
    EXPECT_EQ(Dialog().count(), 97);
    // 97 - 93 = 4 rounds of soup: 2 x 4 = 8 energy, 2 x 4 = 8 carrots and 1 x 4 = 4 leaves, with 3
    // x 4 = 12 made. Stock does not limit the count: 5 carrots are too few for 8.
    for (int i = 0; i < 93; ++i) Dialog().OnDecButtonClick();
    // Made 3 at a time, four times.
    EXPECT_THAT(Texts(Dialog()), testing::HasSubstr("x12|"));
    EXPECT_THAT(Slots(), ElementsAre("Energy 100/8", "fr_carrot 5/8", "ra_leaf 0/4"));

    // None of energy: no energy slot. A once recipe: one only.
    Select("en_salad");
    // One tomato is required, not four, so choosing another recipe sets the count back to 1.
    EXPECT_THAT(Slots(), ElementsAre("fr_tomato 0/1"));
    Select("en_cake");
    Dialog().OnIncButtonClick();
    EXPECT_EQ(Dialog().count(), 1);
    EXPECT_EQ(Dialog().maxCount(), 1);
    EXPECT_FALSE(Button("More").IsInteractable());
}

TEST_F(CraftDialogTest, UnmetRequirementsTakeThePlaceOfTheIngredientsAndLeadToHelp) {
    FakeQuestHelp help;
    Open();
    Select("en_feast");
    EXPECT_FALSE(Button("Create").IsInteractable());
    EXPECT_FALSE(Button("More").IsInteractable());
    EXPECT_FALSE(Button("Less").IsInteractable());
    EXPECT_THAT(Slots(), IsEmpty());
    // Each unmet requirement has its own text, ending in a no-break space. The bars separate the
    // texts that the helper collects.
    EXPECT_THAT(Texts(Dialog()), testing::HasSubstr("Opens at level 3\u00a0|Opens at level 4\u00a0|"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("locked");
    // Called directly although the button is disabled, so the handler itself must refuse. Help
    // then goes to the first unmet requirement, level 3, not to level 4.
    Dialog().OnCreateButtonClick();
    Dialog().OnRequirementHelpButton();
    EXPECT_THAT(help.asked, ElementsAre("requirement Level(3) dialog"));
    EXPECT_THAT(orders, IsEmpty());
}

TEST_F(CraftDialogTest, CreatingNeedsTheIngredientsAndTheEnergyUnlessItIsInfinite) {
    Open();
    // Two soups need 4 energy, 4 carrots and 2 leaves. The first attempt lacks ingredients; the
    // second has them all but is one energy short, with 3.
    Dialog().OnIncButtonClick();
    Dialog().OnCreateButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(Dialog().IsOpen());
    Storage().SetValue("fr_carrot", 4);
    Storage().SetValue("ra_leaf", 2);
    Player().Energy().Set(3);
    Dialog().AdminForceUpdateInterface();
    Dialog().OnCreateButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(Dialog().IsOpen());

    // The player's own 3 energy would still be too little. While energy is infinite the slot shows
    // 999 and the check passes.
    Player().ActivateEnergyInfinite(600, Visualize::No);
    Dialog().AdminForceUpdateInterface();
    EXPECT_THAT(Slots(), ElementsAre("Energy 999/4", "fr_carrot 4/4", "ra_leaf 2/2"));
    Dialog().OnCreateButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_THAT(orders, ElementsAre("en_soup 2"));
    // The dialog takes nothing: the building's craft does.
    EXPECT_EQ(Storage().GetValue("fr_carrot"), 4);
}

TEST_F(CraftDialogTest, ItReopensOnTheLastRecipeAndCountOrAPresetButNeverOnOneThatIsNotListed) {
    Open();
    // The choice is remembered on closing, even though nothing was created.
    Select("en_cake");
    Dialog().Dismiss();
    RunSeconds(1);
    Open();
    EXPECT_EQ(Dialog().currentItem()->kind, "en_cake");
    Select("en_soup");
    Dialog().OnIncButtonClick();
    Dialog().OnIncButtonClick();
    Dialog().Dismiss();
    RunSeconds(1);
    // Another building's choice is its own.
    DialogManager::Preset(PresetCraft{"bl_bench", "ra_plank", 5});
    // The preset for the bench must not affect the kitchen, which comes back with its own soup and
    // count of 3.
    Open();
    EXPECT_EQ(Dialog().currentItem()->kind, "en_soup");
    EXPECT_EQ(Dialog().count(), 3);
    Dialog().Dismiss();
    RunSeconds(1);
    Open("bl_bench");
    EXPECT_EQ(Dialog().currentItem()->kind, "ra_plank");
    EXPECT_EQ(Dialog().count(), 5);
    // Help's arrow points at what is short, and once nothing is, at what makes it.
    const auto pointed = [] {
        return Dialog().LearnArrow().IsShown() ? Dialog().LearnArrow().Target() : nullptr;
    };
    ASSERT_NE(pointed(), nullptr);
    // The arrow's target lies somewhere inside a slot, so the slot's view is looked up among its
    // parents.
    const auto* wood = pointed()->FindInParents<Views::NKindAvailabilityView>();
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->GetKind(), "ra_wood");
    // Five planks need 2 x 5 = 10 wood. With nothing short any more, the arrow moves on to Create.
    Storage().SetValue("ra_wood", 10);
    Dialog().AdminForceUpdateInterface();
    EXPECT_EQ(pointed(), &Button("Create").GetNode());
    Dialog().Dismiss();
    RunSeconds(1);
    Open("bl_bench");
    EXPECT_EQ(pointed(), nullptr) << "only the opening that help asked for";
    Dialog().Dismiss();
    RunSeconds(1);

    // The cake remembered and made since: the first recipe, once, and Create never hands back the cake.
    DialogManager::Preset(PresetCraft{"bl_kitchen", "en_cake", 1});
    DataRegistry::Get<Data::Crafts>().FindItem("en_cake")->MarkCrafted(Storage());
    Open();
    EXPECT_EQ(Dialog().currentItem()->kind, "en_soup");
    EXPECT_EQ(Dialog().count(), 1);
    Dialog().Dismiss();
    RunSeconds(1);

    // A building with nothing to make: no recipe, and nothing to create.
    Open("bl_empty");
    // No recipe names this building, so the current item is null, and the Create handler must cope
    // with that when called directly.
    EXPECT_EQ(Dialog().currentItem(), nullptr);
    EXPECT_FALSE(Button("Create").IsInteractable());
    Dialog().OnCreateButtonClick();
    RunSeconds(1);
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_THAT(orders, IsEmpty());
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(CraftDialogTest, TheAdminToolsGetTheEnergyAndIngredientsOfTheCount) {
    Open();
    Dialog().OnIncButtonClick();
    // Costs for a count of 2: energy 2 x 2, carrots 2 x 2 and leaves 1 x 2. A recipe without steps
    // adds no energy entry, as the salad shows.
    EXPECT_THAT(Dialog().AdminGetResourceList(nullptr),
                ElementsAre(NKind("Energy", 4), NKind("fr_carrot", 4), NKind("ra_leaf", 2)));
    Select("en_salad");
    EXPECT_THAT(Dialog().AdminGetResourceList(nullptr), ElementsAre(NKind("fr_tomato", 1)));
    Dialog().OnIncButtonClick();
    Storage().SetValue("fr_tomato", 9);
    Dialog().AdminForceUpdateInterface();
    EXPECT_EQ(Dialog().count(), 2);
    EXPECT_THAT(Slots(), ElementsAre("fr_tomato 9/2"));
}

}  // namespace
}  // namespace quoffles
