/*
 * Shows message boxes and the screen lock as a player meets them, taps their buttons and checks
 * what can be seen. The helpers collect faults of the layout as readable text and work out the
 * order of the buttons from where they stand, so the same checks serve the upright and the turned
 * screen. The tests also follow how long a box lives and when it holds the board, which is read
 * from the shared count of locks.
 */
#include "ui/dialogs/message_dialog.h"

#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/board_lock.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/screen_lock_dialog.h"
#include "ui/kit/card.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Retval = MessageRetval;

/// What is wrong with what `root` shows, as KitTest::Faults tells it for its own interface.
std::vector<std::string> FaultsBelow(const Node& root) {
    std::vector<std::string> faults;
    const Rect screen = Service<Screen>().Bounds();
    for (Label* label : root.FindAllInChildren<Label>()) {
        // Labels that are switched off or empty show nothing and cannot be at fault.
        if (!label->IsLive() || label->PlainText().empty()) continue;
        const std::string where = label->GetNode().Path() + " \"" + label->PlainText() + "\"";
        if (label->Overflows()) faults.push_back(where + " is cut short");
        if (!InkStaysInBox(*label)) faults.push_back(where + " sticks out of its box");
    }
    for (Control* control : root.FindAllInChildren<Control>()) {
        if (!control->IsLive()) continue;
        // Judged by the centre alone, so a control that only reaches over the edge still passes.
        if (!screen.Contains(control->GetBox().WorldRect().Center())) {
            faults.push_back(control->GetNode().Path() + " is off screen");
        }
    }
    return faults;
}

// Looks at the node itself, then goes depth first through its children, and gives the first match
// or null.
Node* FindNamed(Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (Node* child : node.Children()) {
        if (Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

class MessageDialogTest : public KitTest {
protected:
    MessageDialogTest() : manager(DialogManager::AddTo(Root())) { RunFrames(); }

    static std::vector<std::string> Captions(const MessageDialog& dialog) {
        std::vector<std::string> captions;
        for (const Handle<Button>& button : dialog.Buttons()) {
            // Takes the first label below the button, so a button without one must not be passed
            // in.
            captions.push_back(button->GetNode().FindInChildren<Label>()->PlainText());
        }
        return captions;
    }

    /// The numbers of the buttons, in the order added, as they stand on the screen: by rows from the top,
    /// each from the left.
    static std::vector<int> Order(const MessageDialog& dialog) {
        std::vector<std::pair<Vec2, int>> placed;
        for (std::size_t i = 0; i < dialog.Buttons().size(); ++i) {
            const Vec2 at = ScreenRect(dialog.Buttons()[i]->GetNode()).Center();
            // Height grows upwards, so it is negated to sort the top row first: centres at 300 and
            // 200 become -300 and -200, and the one at 300 leads.
            placed.emplace_back(Vec2(at.x, -at.y), static_cast<int>(i));
        }
        std::ranges::sort(placed, [](const auto& a, const auto& b) {
            // Heights are compared exactly, so buttons count as one row only if their centres are
            // level to the last digit.
            return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
        });
        std::vector<int> order;
        order.reserve(placed.size());
        for (const auto& [at, index] : placed) order.push_back(index);
        return order;
    }

    // Looks below the manager, where it builds its dialogs.
    std::vector<std::string> Faults() const { return FaultsBelow(manager.GetNode()); }

    DialogManager& manager;
};

TEST_F(MessageDialogTest, ButtonsStandInTheirOrderEitherWayUpAndCloseWithTheirAnswers) {
    // No title is given here, so the box falls back to the general one from the language table.
    const Handle<MessageDialog> dialog =
        DialogManager::CreateMessageDialog(std::nullopt, "Sell the carrots?");
    dialog->AddOKButton().AddNOButton().AddCustomButton("Keep two", Retval::RT_CUSTOM_2);
    EXPECT_EQ(dialog->Title(), Lang::GetString("message"));
    EXPECT_THAT(Captions(*dialog),
                ElementsAre(Lang::GetString("bt_cool"), Lang::GetString("bt_no"), "Keep two"));

    std::vector<Retval> answers;
    // Captured by reference below, so changing it later changes the answer of the callback already
    // handed over.
    bool accepts = false;
    dialog->Show([&](const Retval& answer) {
        answers.push_back(answer);
        return accepts;
    });
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    EXPECT_EQ(dialog->Card().TitleLabel().PlainText(), Lang::GetString("message"));
    EXPECT_THAT(Order(*dialog), ElementsAre(0, 1, 2));
    Shot("upright");

    // The box is turned while open and must lay itself out again without losing the order.
    Turn({1920, 1080});
    RunSeconds(1);
    EXPECT_THAT(Faults(), IsEmpty());
    EXPECT_THAT(Order(*dialog), ElementsAre(0, 1, 2));
    Shot("sideways");

    // A refusing callback leaves the same buttons working.
    for (const Handle<Button>& button : dialog->Buttons()) {
        TapOn(button->GetNode());
        EXPECT_TRUE(dialog->IsOpen());
    }
    accepts = true;
    TapOn(dialog->Buttons()[1]->GetNode());
    // Three refused taps in the order added, then the accepted one on the second button, which is
    // why RT_NO stands there twice. The OK button answers RT_YES.
    EXPECT_THAT(answers, ElementsAre(Retval::RT_YES, Retval::RT_NO, Retval::RT_CUSTOM_2, Retval::RT_NO));
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(MessageDialogTest, LivesForOneShowingAndHoldsTheBoardOnlyWhileShown) {
    const Handle<MessageDialog> dialog = DialogManager::CreateMessageDialog("Oh no", "The well is dry.");
    dialog->SetAvatar(MessageDialog::Avatar::SAD_HEDGEHOG);
    // The box is reached only through its handle; the manager does not offer it by its type.
    EXPECT_EQ(DialogManager::GetDialog<MessageDialog>(), nullptr);
    // Creating the box takes no lock yet; showing it does, and closing it gives the lock back.
    EXPECT_EQ(BoardLock::HeldCount(), 0);

    dialog->Show();
    RunSeconds(1);
    EXPECT_TRUE(manager.HasOpenedDialogs());
    EXPECT_EQ(BoardLock::HeldCount(), 1);
    EXPECT_EQ(dialog->Card().TitleLabel().PlainText(), "Oh no");
    // Without buttons only the card's own close button takes it away.
    const Node* buttons = FindNamed(dialog->GetNode(), "Buttons");
    ASSERT_NE(buttons, nullptr);
    // The row of buttons is there, but switched off because none was added.
    EXPECT_FALSE(buttons->IsActiveSelf());
    EXPECT_THAT(Faults(), IsEmpty());

    TapOn(dialog->Card().CloseButton().GetNode());
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(BoardLock::HeldCount(), 0);
    // The lifetime runs from the closing, not from the showing a second earlier. The box is still
    // there 0.2 seconds before the end, and the handle is empty 0.2 seconds after it.
    RunSeconds(DialogManager::kMessageLifetime - 0.2);
    EXPECT_TRUE(dialog);
    RunSeconds(0.4);
    EXPECT_FALSE(dialog);
}

TEST_F(MessageDialogTest, AMessageBoxNeedsAManager) {
    manager.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(DialogManager::CreateMessageDialog(std::nullopt, "Hello"), nullptr);
    TakeLog(LogType::Warning);
}

TEST_F(MessageDialogTest, TheScreenLockShowsItsLineOnlyWhenThereIsOne) {
    // Route throws for an unregistered dialog, so ScreenLockDialog has to be known to the manager
    // by now.
    manager.Route<ShowScreenLockDialog, ScreenLockDialog>();
    const auto lock = DialogManager::GetDialog<ScreenLockDialog>();
    ASSERT_TRUE(lock);
    // Both rounds use the same dialog, so the second also shows that a label can come after a
    // showing without one.
    for (const std::string& message : {std::string(), std::string("Asking the shop…")}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(DialogManager::Open(ShowScreenLockDialog{message}), lock);
        RunFrames(5);
        EXPECT_TRUE(lock->IsVisible());
        EXPECT_EQ(lock->Message(), message);
        // Without a message no label is found at all, rather than one with empty text.
        EXPECT_EQ(lock->GetNode().FindInChildren<Label>() != nullptr, !message.empty());
        EXPECT_THAT(Faults(), IsEmpty());
        Shot(message.empty() ? "lock" : "lock-with-text");

        // Open already: showing again changes nothing, but a request still brings its line.
        lock->Show();
        EXPECT_EQ(lock->Message(), message);
        DialogManager::Open(ShowScreenLockDialog{"Still waiting"});
        // The request reached the open dialog and changed its line, yet the count below stays at
        // one.
        EXPECT_EQ(lock->Message(), "Still waiting");
        EXPECT_EQ(manager.NumberOfOpenedDialogs(), 1);
        // Closed so that the next round starts with a real opening and not with a request to an
        // open dialog.
        lock->Dismiss();
        EXPECT_FALSE(lock->IsVisible());
    }
}

}  // namespace
}  // namespace quoffles
