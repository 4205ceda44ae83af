// The game scene's side of the bottom menu: the shop button's marks and the festival button.

#include "app/game_scene/bottom_menu.h"

#include <map>
#include <string>

#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_group.h"
#include "features/hud/bottom_hud.h"
#include "features/hud/festival_facts.h"
#include "tests/support/fake_event.h"
#include "tests/ui_support/kit_test.h"

namespace quoffles {
namespace {

struct FakeFestivals final : Object, FestivalFacts {
    // Offers itself as the source of festival facts, so the test can ask once before it exists and
    // then with it in place.
    FakeFestivals() { Port<FestivalFacts>::Provide(*this); }
    std::optional<State> AvailableFestivalState(std::string_view kind) const override {
        const auto found = states.find(std::string(kind));
        // A kind without an entry has no festival to open, which is not the same as one that is
        // IDLE: an idle festival can still be opened.
        return found == states.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<std::string, State> states;
};

class BottomMenuTest : public KitTest {
protected:
    BottomMenuTest() {
        // The panel is made by its member initialiser before this body runs, so it can be handed
        // to the menu here.
        m_Menu = Root().AddChild("BottomMenu").Add<GameSceneBottomMenu>(*m_Panel);
        RunFrames(2);
    }

    static float Opacity(const Button& button) {
        // A button without a group draws at full strength and counts as 1.
        const WidgetGroup* group = button.GetNode().Get<WidgetGroup>();
        return group ? group->Opacity() : 1;
    }

    HudBottomPanel* m_Panel = &HudBottomPanel::AddTo(Root(), nullptr, nullptr);
    Handle<GameSceneBottomMenu> m_Menu;
};

TEST_F(BottomMenuTest, TheFestivalButtonOpensTheFestivalOfTheHighestState) {
    using enum FestivalFacts::State;
    EXPECT_EQ(GameSceneBottomMenu::GetPriorityFestival(), std::nullopt) << "no festivals at all";
    FakeFestivals festivals;
    // The cases fix the ranking: PREPARATION goes before CELEBRATION, and REWARDING before
    // PREPARATION. With equal states, as in the IDLE row, the cooking festival wins, and a
    // festival that is there wins over one that is not.
    const struct {
        std::optional<FestivalFacts::State> cooking, crafting;
        std::optional<std::string> opened;
    } cases[] = {
        {CELEBRATION, PREPARATION, "bl_crafting_festival"},
        {IDLE, IDLE, "bl_cooking_festival"},
        {REWARDING, PREPARATION, "bl_cooking_festival"},
        {std::nullopt, CELEBRATION, "bl_crafting_festival"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Drops the states of the case before, or a festival missing from this case would still be
        // found.
        festivals.states.clear();
        if (c.cooking) festivals.states["bl_cooking_festival"] = *c.cooking;
        if (c.crafting) festivals.states["bl_crafting_festival"] = *c.crafting;
        EXPECT_EQ(GameSceneBottomMenu::GetPriorityFestival(), c.opened);
        // The fake announces no change, so the button is brought up to date by hand.
        m_Menu->UpdateFestivalButtonState();
        EXPECT_EQ(m_Panel->FestivalButton().IsInteractableSelf(), c.opened.has_value());
        EXPECT_FLOAT_EQ(Opacity(m_Panel->FestivalButton()),
                        c.opened ? 1 : GameSceneBottomMenu::kUnusableOpacity);
    }
}

TEST_F(BottomMenuTest, TheShopButtonShowsTheEventsMarkWhileTheEventRuns) {
    // Both marks start hidden, so the event is what turns its mark on below.
    EXPECT_FALSE(m_Panel->EventIcon().GetNode().IsActiveSelf());
    EXPECT_FALSE(m_Panel->SaleIcon().IsActiveSelf());
    {
        FakeEvent event(3);
        // Set before the event resumes, so the mark is chosen for this level from the start.
        event.item.buildingLevel = 2;
        event.Resume(600);
        RunFrames();
        EXPECT_TRUE(m_Panel->EventIcon().GetNode().IsActiveSelf());
        EXPECT_TRUE(m_Panel->EventIcon().GetSprite()) << "the station's second look has its mark";
        // The two marks are independent: an event does not bring up the sale's.
        EXPECT_FALSE(m_Panel->SaleIcon().IsActiveSelf());
        event.Finish(0);
        RunFrames();
        EXPECT_FALSE(m_Panel->EventIcon().GetNode().IsActiveSelf()) << "a finished event shows no mark";
    }
    // Looks once more after the event object is gone, as the block above has ended.
    EXPECT_FALSE(m_Panel->EventIcon().GetNode().IsActiveSelf());
    // Without the travel map's service the travel button only stays as it was.
    m_Menu->OnBottomMenuTravelButtonClick();
    EXPECT_FALSE(m_Panel->TravelButton().IsInteractableSelf()) << "no quests, so travel is not open";
}

}  // namespace
}  // namespace quoffles
