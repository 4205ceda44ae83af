/*
 * Checks the achievements dialog in two layers: first the order in which it lists a category,
 * computed by ListEntries without any screen, and then the dialog itself on a simulated one. The
 * dialog tests open it by a ShowAchievements message through DialogManager, choose a tab, run
 * frames and read which parts of a card are switched on. Deeds are reported to the live service,
 * so cards and badges are seen to follow it. The last test fills a single card without the dialog.
 */
#include "quests/achievements/achievements_dialog.h"

#include "core/actions/action_bus.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "objects/buildings/building_requests.h"
#include "tests/quests/achievements/achievements_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/kit/buttons.h"
#include "ui/kit/indicators.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

/// A catalogue of one category, to see the order of its list.
struct Catalogue {
    // Builds the table as JSON text and reads it through the real parser. Row 1 comes out as a
    // comma and then name "a1" with kind "k1"; the running number matters because the table
    // refuses repeated names and kinds. The doubled braces are fmt's way to print single ones.
    Catalogue(std::string_view category, int count) {
        std::string rows = "[";
        for (int i = 0; i < count; ++i) {
            rows += fmt::format(
                R"({}{{"name": "a{}", "cl_type": "{}", "targets": [{{"action": "x", "kind": "k{}"}}]}})",
                i ? "," : "", i, category, i);
        }
        table.Read(Json::Parse(rows + "]"));
        for (const Data::AchievementItem& item : table) achievements.emplace_back(item);
    }

    /// The positions in the catalogue of what the list shows, -1 for the filler.
    std::vector<int> Listed(std::string_view category,
                            const std::function<bool(const Achievement&)>& soon) const {
        std::vector<int> positions;
        // Subtracting data() gives a position because the entries point into this very vector. If
        // ListEntries returned pointers to copies, the subtraction would be meaningless.
        for (const AchievementsDialogElementData& entry :
             AchievementsDialog::ListEntries(achievements, category, soon))
            positions.push_back(entry.achievement ? static_cast<int>(entry.achievement - achievements.data())
                                                  : -1);
        return positions;
    }

    Data::Achievements table;
    std::vector<Achievement> achievements;
};

// For lists in which nothing is held back to the end.
bool NeverSoon(const Achievement&) {
    return false;
}

TEST(AchievementsListTest, PositionsPairUpFourApartAndComingSoonGoesLast) {
    const Catalogue five("fruit", 5);
    // Position i stands beside i + 4. Here 0 meets 4, while 1, 2 and 3 have no partners 5, 6 and
    // 7, so they close up; that makes five entries, and one filler brings them to six. An empty
    // category gets no filler.
    EXPECT_THAT(five.Listed("fruit", NeverSoon), ElementsAre(0, 4, 1, 2, 3, -1));
    EXPECT_THAT(five.Listed("cook", NeverSoon), ElementsAre());
    // With position 4 coming soon, it leaves its place beside 0 and goes behind 3, but still
    // before the filler.
    EXPECT_THAT(five.Listed("fruit", [&](const Achievement& a) { return &a == &five.achievements[4]; }),
                ElementsAre(0, 1, 2, 3, 4, -1));

    Catalogue clothes("clothes", 8);
    EXPECT_THAT(clothes.Listed("clothes", NeverSoon), ElementsAre(0, 4, 1, 5, 2, 6, 3, 7));
    // The pair that holds something achieved comes first, each keeping its side.
    clothes.achievements[6].isAchieved = true;
    // Position 6 is the partner of 2, so both move ahead of 0 and 4, and 2 still stands before 6
    // although it is not achieved itself.
    EXPECT_THAT(clothes.Listed("clothes", NeverSoon), ElementsAre(2, 6, 0, 4, 1, 5, 3, 7));
}

/// The dialog as the game routes it, on an upright screen.
class AchievementsDialogTest : public AchievementsTest {
protected:
    // The route must be there before Open can show anything. The screen starts upright, so a later
    // resize to 1920 by 1080 is a real turn.
    AchievementsDialogTest() {
        Service<Screen>().Resize({1080, 1920});
        Root().AddChild("Orientation").Add<OrientationService>();
        AddInterfaceCanvas(Root(), "Interface");
        FadeAway::AddTo(Root());
        DialogManager::AddTo(Root()).Route<ShowAchievements, AchievementsDialog>();
        AddService();
    }

    // Opening goes by a message, so a few frames run before the dialog is fetched. Later showings
    // reuse the same dialog object, and tests rely on that when they keep the reference across
    // Dismiss and another Open.
    AchievementsDialog& Open() {
        DialogManager::Open(ShowAchievements{});
        RunFrames(3);
        return *DialogManager::GetDialog<AchievementsDialog>();
    }

    // Looks a card up by its target's kind, such as pl_carrot, not by the achievement's name
    // clCarrot. A missing card ends the test with its kind in the message instead of a null
    // dereference.
    static AchievementsDialogElement& Card(AchievementsDialog& dialog, std::string_view kind) {
        AchievementsDialogElement* card = dialog.FindElement(kind);
        if (!card) throw std::runtime_error("no card of " + std::string(kind));
        return *card;
    }

    /// Which of the card's parts show.
    static std::vector<std::string> Shown(const AchievementsDialogElement& card) {
        std::vector<std::string> shown;
        const std::pair<const char*, const Node*> parts[] = {{"lock", &*card.lockImage},
                                                             {"check", &*card.checkImage},
                                                             {"take", &card.takeRewardButton->GetNode()},
                                                             {"wear", &card.wearClothesButton->GetNode()}};
        for (const auto& [name, node] : parts) {
            // Reads the part's own switch. Names come out in the order of the list above, which is
            // the order ElementsAre must expect.
            if (node->IsActiveSelf()) shown.push_back(name);
        }
        return shown;
    }

    static bool BadgeShows(AchievementsDialog& dialog, std::string_view category) {
        return dialog.Badge(category).GetNode().IsActive();
    }
};

TEST_F(AchievementsDialogTest, OpensOnTheClothesAndTakingAPrizeShowsTheCheckAndLowersTheBadge) {
    // Reported before the dialog opens, so the fruit badge has to come from the service's present
    // state and not from an event seen while open.
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    AchievementsDialog& dialog = Open();
    EXPECT_EQ(dialog.SelectedTab(), "clothes");
    EXPECT_TRUE(BadgeShows(dialog, "fruit"));
    EXPECT_FALSE(BadgeShows(dialog, "clothes"));

    dialog.OnTabChanged("fruit");
    RunFrames();
    AchievementsDialogElement& carrot = Card(dialog, "pl_carrot");
    EXPECT_THAT(Shown(carrot), ElementsAre("take"));
    EXPECT_FLOAT_EQ(carrot.icon->GetColor().a, 1);
    // Raises the button's own event, so the prize is taken by the handler that the card or dialog
    // connected. The same card object is read again afterwards and must have refreshed itself.
    carrot.takeRewardButton->evClicked.Raise();
    RunFrames();
    EXPECT_THAT(Shown(carrot), ElementsAre("check"));
    EXPECT_FALSE(BadgeShows(dialog, "fruit"));
    EXPECT_TRUE(Named("clCarrot").isFinished);

    // Another showing starts on the clothes again.
    dialog.Dismiss();
    // Gives the dialog time to finish closing. It was left on fruit, so finding clothes next shows
    // that the tab was reset.
    RunFrames(30);
    EXPECT_EQ(Open().SelectedTab(), "clothes");
}

TEST_F(AchievementsDialogTest,
       OpensAgainOnTheAchievementsOfANewValleyAndAnotherScreenAfterTheOldOnesWentAway) {
    AchievementsDialog& dialog = Open();
    dialog.Dismiss();
    RunFrames(30);
    // A visit to a friend and back: the own valley's achievements are made anew.
    AchievementManager::Instance()->GetNode().DestroyNow();
    AddService();
    // Turned on its side, the cards take another size, and laying them out must not touch the old ones.
    Service<Screen>().Resize({1920, 1080});
    RunFrames(3);
    // Reported to the new service, so a take button on the card proves that it shows the new
    // achievement and not one kept from the destroyed service.
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    Open().OnTabChanged("fruit");
    RunFrames();
    EXPECT_THAT(Shown(Card(dialog, "pl_carrot")), ElementsAre("take"));
}

TEST_F(AchievementsDialogTest, ALockedCardSaysWhatStandsInTheWayAndAQuestLeavesItWordless) {
    AchievementsDialog& dialog = Open();
    dialog.OnTabChanged("cook");
    RunFrames();
    AchievementsDialogElement& pie = Card(dialog, "en_pie");
    EXPECT_THAT(Shown(pie), ElementsAre("lock"));
    // Compares with the requirement's own description, so the test does not depend on the wording
    // of the text.
    EXPECT_EQ(pie.auxLabel->Text(), Requirement(Requirement::Type::Building, "bl_oven").GetDesc());
    // A locked card's icon is faded to 80 of 255, about 0.31, where that of an achieved one has
    // full alpha.
    EXPECT_FLOAT_EQ(pie.icon->GetColor().a, 80.0f / 255.0f);
    // What the game does not make yet comes after the rest.
    EXPECT_EQ(dialog.Items().back().achievement->name(), "clCake");

    dialog.OnTabChanged("fruit");
    RunFrames();
    // clBean is held back by Quest(first_steps). The lock still shows, but unlike a missing
    // building a quest puts no text on the card.
    AchievementsDialogElement& bean = Card(dialog, "pl_bean");
    EXPECT_THAT(Shown(bean), ElementsAre("lock"));
    EXPECT_EQ(bean.auxLabel->Text(), "");
}

TEST_F(AchievementsDialogTest, ADefinitionDoneFromTheStartShowsItsCheckAndNoBadge) {
    AchievementsDialog& dialog = Open();
    dialog.OnTabChanged("tools");
    RunFrames();
    EXPECT_THAT(Shown(Card(dialog, "ra_old_bucket")), ElementsAre("check"));
    // The badge stands for prizes that wait to be taken, and a finished achievement has none.
    EXPECT_FALSE(BadgeShows(dialog, "tools"));
    // A badge follows what is reached while the dialog is open.
    Player::Instance()->GetStorage().AddValue("ra_iron", 1);
    RunFrames();
    EXPECT_TRUE(BadgeShows(dialog, "tools"));
}

// A list may fill a card that it made while hidden, before the card ever woke.
TEST_F(AchievementsDialogTest, ACardFilledBeforeItWakesShowsItsAchievement) {
    Node& hidden = Root().AddChild("Hidden");
    // Switched off before the card is added, or the card would wake at once and the test would
    // miss the case it is about.
    hidden.SetActive(false);
    auto& card = *AchievementsDialogElement::Template().AddTo(hidden).Get<AchievementsDialogElement>();
    ActionBus::Report(QuestAction::AC_HARVEST_PLANT, "pl_carrot");
    card.AssignData({&Named("clCarrot")});
    hidden.SetActive(true);
    RunFrames();
    EXPECT_THAT(Shown(card), ElementsAre("take"));
    // Empty data is what a filler entry carries; the button left from the carrot must go, as there
    // is nothing to take.
    card.AssignData({});
    EXPECT_FALSE(card.takeRewardButton->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace quoffles
