/*
 * Drives the guest house dialog against the real service and dialog manager, with a small level
 * table. A test first puts the houses and the player's storage into a state, opens the dialog
 * through its route, and then calls the button handlers or clicks a button, reading back the
 * selected card, the shown content and the state of single nodes. When a test changes the storage,
 * the coins or a slot behind an open dialog, it calls UpdateContext before it looks again.
 */
#include "features/guest_houses/guest_house_dialog.h"

#include <gmock/gmock.h>

#include "board/level/level.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/controls/button.h"
#include "features/guest_houses/guest_houses_service.h"
#include "features/travel/friend_valleys.h"
#include "tests/economy/player_fixture.h"
#include "tests/support/fake_quest_help.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/element.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles::Guests {
namespace {

using Content = GuestHouseDialog::Content;
using ui::Element;

constexpr const char* kViolet = GuestHouse::VioleteGuestHouse;
constexpr const char* kGreen = GuestHouse::GreenGuestHouse;

/// The violet house opens a slot at each of three levels, the others have one; the dialog as the game routes
/// it.
class GuestHouseDialogTest : public PlayerTest {
protected:
    // The tables must be in place before the service is added, since it is handed them from the
    // registry as it is built. The routes come before a dialog is opened, as they tie the request
    // to the dialog type. Coins start at 0, so that a test sets exactly what can be paid.
    GuestHouseDialogTest() {
        UseTable<Data::GuestHouseLevels>(R"([
            {"kind": "bl_violet_guest_house", "level": 1, "capacity": 1},
            {"kind": "bl_violet_guest_house", "level": 2, "capacity": 2, "price": ["ra_wood 3", "50C"]},
            {"kind": "bl_violet_guest_house", "level": 3, "capacity": 3, "price": ["ra_stone 2"]},
            {"kind": "bl_green_guest_house", "level": 1, "capacity": 1},
            {"kind": "bl_yellow_guest_house", "level": 1, "capacity": 1}])");
        UseTable<Data::FriendValleys>("[]");
        Service<Screen>().Resize({1080, 1920});
        Root().AddChild("Orientation").Add<OrientationService>();
        AddInterfaceCanvas(Root(), "Interface");
        FadeAway::AddTo(Root());
        DialogManager& dialogs = DialogManager::AddTo(Root());
        dialogs.Route<ShowGuestHouse, GuestHouseDialog>();
        dialogs.RoutePreset<PresetGuestHouse, GuestHouseDialog>();
        player = &AddPlayer();
        player->Coins().Set(0);
        Root()
            .AddChild("GuestHouses")
            .Add<GuestHousesService>(DataRegistry::Get<Data::GuestHouseLevels>(),
                                     DataRegistry::Get<Data::FriendValleys>());
        RunFrames();
    }

    // Runs three frames so that the dialog is there before the handle is dereferenced; the
    // reference is good only while that dialog lives.
    GuestHouseDialog& Open(std::string kind) {
        DialogManager::Open(ShowGuestHouse{std::move(kind)});
        RunFrames(3);
        return *DialogManager::GetDialog<GuestHouseDialog>();
    }
    static GuestHousesService& Houses() { return *GuestHousesService::Instance(); }
    static GuestHouse& Violet() { return *Houses().FindGuestHouse(kViolet); }
    static void MoveIn(const char* id) {
        Houses().MoveIn(LevelOwner(UserId(id, UserId::kServerNetwork), id, "", "", "", 3, 10));
    }
    // The cast gives null when the top dialog is of another type, so the handle is then empty and
    // the caller must test it before use.
    static Handle<MessageDialog> Question() {
        return Handle<MessageDialog>(
            dynamic_cast<MessageDialog*>(DialogManager::Instance()->TopDialog().Get()));
    }

    Player* player = nullptr;
};

TEST_F(GuestHouseDialogTest, AnUnbuiltHouseSaysSoOnEveryCardAndAnUnknownKindShowsTheVioletHouse) {
    GuestHouseDialog& dialog = Open("bl_nothing");
    EXPECT_EQ(dialog.CurrentHouse(), &Violet());
    EXPECT_EQ(dialog.ShownContent(), Content::Build);
    ASSERT_EQ(dialog.Cards().size(), 3u);
    for (const auto& card : dialog.Cards()) EXPECT_TRUE(card->m_LockIcon->IsActiveSelf());
    // A click selects a card even in an unbuilt house, while the content stays the offer to build.
    dialog.OnCardClicked(*dialog.Cards()[2]);
    EXPECT_EQ(dialog.SelectedCard(), 2);
    EXPECT_EQ(dialog.ShownContent(), Content::Build);

    // A house with fewer slots hides the cards it does not have.
    dialog.OnTabSelected(1);
    EXPECT_EQ(dialog.CurrentHouse()->Name(), kGreen);
    EXPECT_TRUE(dialog.Cards()[0]->GetNode().IsActiveSelf());
    EXPECT_FALSE(dialog.Cards()[1]->GetNode().IsActiveSelf());
    EXPECT_EQ(dialog.SelectedCard(), 0);

    // Its button leads to the workshop that lists the house.
    FakeQuestHelp help;
    dialog.OnWorkshopButtonClick();
    EXPECT_THAT(help.asked, testing::ElementsAre(std::string("workshop ") + kGreen));
}

TEST_F(GuestHouseDialogTest, ALockedCardSellsTheNextLevelWhichOpensItInPlace) {
    Houses().Upgrade(kViolet);
    // The preset is given before the opening because it decides which card the dialog starts on:
    // at level 1 one of three slots is open, so the first locked card has index 1.
    DialogManager::Preset(PresetGuestHouse{true});
    GuestHouseDialog& dialog = Open(kViolet);
    EXPECT_EQ(dialog.SelectedCard(), 1) << "the first locked card";
    EXPECT_EQ(dialog.ShownContent(), Content::Upgrade);
    EXPECT_FALSE(dialog.UpgradeButton().IsInteractableSelf()) << "nothing of the price is there";

    player->GetStorage().SetValue("ra_wood", 3);
    // The price of level 2 is 3 wood and 50 coins, so 49 with the wood in place tests the coin
    // limit alone.
    player->Coins().Set(49);
    dialog.UpdateContext();
    EXPECT_FALSE(dialog.UpgradeButton().IsInteractableSelf()) << "one coin short";
    player->Coins().Set(50);
    dialog.UpdateContext();
    EXPECT_TRUE(dialog.UpgradeButton().IsInteractableSelf());
    dialog.OnUpgradeGuestHouseButtonClick();
    EXPECT_EQ(Violet().Level(), 2);
    EXPECT_EQ(dialog.SelectedCard(), 1);
    EXPECT_EQ(dialog.ShownContent(), Content::Invite);
    EXPECT_TRUE(dialog.Cards()[1]->m_PlusIcon->IsActiveSelf());

    // The navigation stops at either end of the row.
    dialog.OnLeftNavigationButtonClick();
    EXPECT_EQ(dialog.SelectedCard(), 0);
    EXPECT_FALSE(dialog.LeftButton().IsInteractableSelf());
    // From card 0 two steps reach card 2, the last of three.
    dialog.OnRightNavigationButtonClick();
    dialog.OnRightNavigationButtonClick();
    EXPECT_EQ(dialog.SelectedCard(), 2);
    EXPECT_FALSE(dialog.RightButton().IsInteractableSelf());
    EXPECT_TRUE(dialog.LeftButton().IsInteractableSelf());
    dialog.Dismiss();
    RunFrames(40);
    EXPECT_FALSE(dialog.OpenOnUpgradeCard);
}

TEST_F(GuestHouseDialogTest, AGuestInAPauseShowsTheTimerAndMovingThemOutAsksFirst) {
    Houses().Upgrade(kViolet);
    MoveIn("a");
    const UserId a("a", UserId::kServerNetwork);
    Houses().SetSlotActionPoints(a, 5, Now() + 60);
    GuestHouseDialog& dialog = Open(kViolet);
    EXPECT_EQ(dialog.ShownContent(), Content::Guest);
    EXPECT_TRUE(Element::Below(dialog.GetNode(), "TimerPanel").IsActiveSelf());
    EXPECT_FALSE(Element::Below(dialog.GetNode(), "Visit").IsActiveSelf());
    Houses().SetSlotActionPoints(a, 3, Now());
    dialog.UpdateContext();
    EXPECT_FALSE(Element::Below(dialog.GetNode(), "TimerPanel").IsActiveSelf());
    EXPECT_TRUE(Element::Below(dialog.GetNode(), "Visit").IsActiveSelf()) << "open at exactly now";

    // The refusal goes first, since it leaves the guest in the house for the second round; after a
    // yes there would be nobody left to move out.
    for (const MessageRetval answer : {MessageRetval::RT_NO, MessageRetval::RT_YES}) {
        dialog.OnMoveGuestOutButtonClick();
        RunFrames(3);
        const Handle<MessageDialog> question = Question();
        ASSERT_TRUE(question);
        Node& button =
            Element::Below(question->GetNode(), answer == MessageRetval::RT_YES ? "Button1" : "Button0");
        button.FindInChildren<Button>(Search::All)->Click();
        // Gives the question time to close, so that the next round finds its own question on top.
        RunFrames(40);
        EXPECT_EQ(Houses().HouseOfGuest(a).has_value(), answer == MessageRetval::RT_NO);
    }
    EXPECT_EQ(dialog.SelectedCard(), 0);
    EXPECT_EQ(dialog.ShownContent(), Content::Invite);
    EXPECT_TRUE(dialog.Cards()[0]->m_PlusIcon->IsActiveSelf());
}

}  // namespace
}  // namespace quoffles::Guests
