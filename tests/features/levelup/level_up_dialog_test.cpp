/*
 * Drives the level-up dialog inside a UI tree with a running animator: each test opens it with a
 * ShowLevelUp, lets time pass, then reads labels, cards and layout through the dialog's view.
 * Closing takes two stages, because OK and the back key only start the Hide state and the dialog
 * stays open until that has played out. The tests therefore run the clock on before they expect it
 * closed. Along the way they watch the board lock, the close event and how the row of cards is
 * laid out.
 */
#include "features/levelup/level_up_dialog.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/scroll_view.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/board_lock.h"
#include "ui/kit/element.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelUpDialogTest : public KitTest {
protected:
    LevelUpDialogTest() {
        // The cast holds only while the factory lambda adds a LevelUpDialog, since what comes back
        // is typed as a plain BaseDialog.
        dialog = static_cast<LevelUpDialog&>(BaseDialog::Create(
            Ui(), "LevelUp", [](Node& node) -> BaseDialog& { return node.Add<LevelUpDialog>(); }));
        dialog->evDialogDidClose.Connect(*dialog, [this](BaseDialog&) { ++closes; });
        Turn({540, 960});
    }

    // Energy and gold are fixed, which is where the "+35" and "+1" labels below come from.
    static ShowLevelUp Level(int level, std::vector<std::string> unlocked) {
        return {.level = level, .energy = 35, .gold = 1, .unlocked = std::move(unlocked)};
    }

    // Depth-first search below node: a child is compared before its own subtree, and node itself
    // is not compared. The result is nullptr when the name is absent, so a caller that
    // dereferences it relies on the name being there.
    static Node* Descendant(const Node& node, std::string_view name) {
        for (Node* child : node.Children()) {
            if (child->Name() == name) return child;
            if (Node* found = Descendant(*child, name)) return found;
        }
        return nullptr;
    }

    LevelUpDialogView& View() const { return *dialog->View(); }
    // 0.5 is a centred row, 0 one that starts at the left.
    float CardsPivotX() const { return View().cards->Require<Box>().Pivot().x; }

    Handle<LevelUpDialog> dialog;
    int closes = 0;
};

TEST_F(LevelUpDialogTest, ShowsTheLevelAndItsBonusesAndGoesOnlyAtTheEndOfItsHideAnimation) {
    dialog->Open(Level(4, {"pl_carrot", "fr_apple"}));
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(View().animator->CurrentState(), "Show");
    EXPECT_EQ(BoardLock::HeldCount(), 1) << "the board takes no taps under it";
    RunSeconds(1);
    EXPECT_EQ(View().levelLabel->Text(), "4");
    EXPECT_EQ(View().energyLabel->Text(), "+35");
    EXPECT_EQ(View().goldLabel->Text(), "+1");
    EXPECT_THAT(dialog->ShownCards(), ElementsAre("pl_carrot", "fr_apple"));
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");
    Turn({1280, 720});
    RunFrames(2);
    EXPECT_TRUE(dialog->visible());
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("sideways");

    // OK, and the back key likewise, only start the way out.
    TapOn(*Descendant(dialog->GetNode(), "Ok"));
    RunFrames(1);
    EXPECT_EQ(View().animator->CurrentState(), "Hide");
    EXPECT_TRUE(dialog->IsOpen());
    dialog->OnBackKey();
    // Half the hide time leaves it open, and the full hide time run after that goes well past the
    // end. One close event by then shows that the back key did not add a second.
    RunSeconds(LevelUpDialogView::kHideSeconds / 2);
    EXPECT_TRUE(dialog->IsOpen()) << "a second press does not start it again";
    EXPECT_EQ(closes, 0);
    RunSeconds(LevelUpDialogView::kHideSeconds);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(BoardLock::HeldCount(), 0);
}

TEST_F(LevelUpDialogTest, CardsThatCanAllBeShownAreShownWholeAndOnlyALongListScrollsFromTheLeft) {
    const std::vector<std::string> kinds{"pl_carrot", "pl_tomato", "fr_apple"};
    // Repeats the three kinds in turn: cards(4) is pl_carrot, pl_tomato, fr_apple, pl_carrot, so a
    // list may hold a kind twice.
    const auto cards = [&kinds](std::size_t count) {
        std::vector<std::string> list;
        for (std::size_t i = 0; i < count; ++i) list.push_back(kinds[i % kinds.size()]);
        return list;
    };
    // Whether each card lies wholly inside the row's view, and how many rows they take.
    const auto whole = [this] {
        const Rect view = View().scrollRect->Viewport().WorldRect();
        for (const Node* card : View().cards->Children()) {
            // Inactive children are cards that this level does not show, so their place does not
            // matter.
            if (!card->IsActiveSelf()) continue;
            const Rect rect = card->Require<Box>().WorldRect();
            // Compares the horizontal edges only, with half a unit allowed for rounding.
            if (rect.min.x < view.min.x - 0.5f || rect.max.x > view.max.x + 0.5f) return false;
        }
        return true;
    };
    const auto rows = [this] {
        // Cards of one row share a top edge, so the number of distinct tops, cut to whole units,
        // is the number of rows.
        std::set<int> tops;
        for (const Node* card : View().cards->Children())
            if (card->IsActiveSelf()) tops.insert(static_cast<int>(card->Require<Box>().WorldRect().max.y));
        return tops.size();
    };
    int level = 5;
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(960, 540)}) {
        Turn(size);
        for (const auto& [count, rowsShown] : {std::pair{4u, 1u}, {6u, 2u}}) {
            dialog->Open(Level(level++, cards(count)));
            RunSeconds(1);
            EXPECT_EQ(dialog->ShownCards().size(), count);
            EXPECT_TRUE(whole()) << count << " at " << size.x;
            if (size.x < size.y) EXPECT_EQ(rows(), rowsShown) << count;
            EXPECT_EQ(CardsPivotX(), 0.5f) << count << " at " << size.x;
            Shot(fmt::format("{}-{}", count, size.x));
            View().OnOkButtonClick();
            RunSeconds(1);
            // The next Open must find a closed dialog; otherwise it would join the one on show
            // instead of starting afresh.
            ASSERT_FALSE(dialog->IsOpen());
        }
    }
    Turn({540, 960});
    dialog->Open(Level(9, cards(12)));
    RunSeconds(1);
    EXPECT_EQ(rows(), 2u);
    EXPECT_EQ(CardsPivotX(), 0) << "left-aligned, to scroll";
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("twelve");
    View().OnOkButtonClick();
    RunSeconds(1);
    ASSERT_FALSE(dialog->IsOpen());

    dialog->Open(Level(10, {"fr_apple", "pl_carrot"}));
    RunSeconds(1);
    EXPECT_THAT(dialog->ShownCards(), ElementsAre("fr_apple", "pl_carrot"));
    EXPECT_EQ(CardsPivotX(), 0.5f);
    View().OnOkButtonClick();
    RunSeconds(1);

    // A level that opens nothing hides the cards of the one before, and the row with them.
    dialog->Open(Level(11, {}));
    RunSeconds(1);
    EXPECT_THAT(dialog->ShownCards(), IsEmpty());
    EXPECT_FALSE(View().unlocks->IsActiveSelf());
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("none");
}

TEST_F(LevelUpDialogTest, ALevelGainedWhileItIsShownJoinsIt) {
    dialog->Open(Level(4, {"pl_carrot"}));
    RunSeconds(1);
    // No close comes between the two calls, so the second replaces the label and the cards in
    // place and the board lock is still held once, not twice.
    dialog->Open(Level(5, {"fr_apple"}));
    RunFrames(1);
    EXPECT_EQ(View().levelLabel->Text(), "5");
    EXPECT_THAT(dialog->ShownCards(), ElementsAre("fr_apple"));
    EXPECT_EQ(BoardLock::HeldCount(), 1);
}

}  // namespace
}  // namespace quoffles
