// The quest bubble of a new game's first quest, beside the quest-giver on the HUD, in the real game: a dialog
// that opens over it keeps it from every tap until the dialog has gone, either way up.

#include "quests/book/quest_book_requests.h"
#include "quests/engine/quest_engine.h"
#include "tests/driver/visible_widgets.h"
#include "tests/play/boot_test.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

constexpr std::string_view kBubble = "QuestBubble";

class QuestBubblePlayTest : public BootTest {
protected:
    /// Where a tap would reach the bubble; none while something covers it.
    std::optional<Vec2> BubbleTapPoint() const {
        const std::vector<VisibleWidget> found = FindVisibleWidgets(kBubble);
        return found.empty() ? std::nullopt : FindTapPoint(found.front());
    }
};

TEST_F(QuestBubblePlayTest, TheGiftBoxBubbleTakesNoTapWhileADialogIsOpenOverIt) {
    options.launch.size = {540, 960};
    Driver& driver = Boot();
    driver.WaitUntil([&] { return driver.Sees(kBubble); }, 10);
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(960, 540)}) {
        SCOPED_TRACE(size.x);
        driver.Resize(size);
        driver.Wait(0.5);
        const std::optional<Vec2> spot = BubbleTapPoint();
        ASSERT_TRUE(spot.has_value()) << "the bubble can be tapped while nothing covers it";

        driver.Tap("Storage");
        driver.WaitUntil([] { return DialogManager::Instance()->HasOpenedDialogs(); }, 5);
        driver.Wait(1);
        EXPECT_FALSE(BubbleTapPoint().has_value()) << "the open dialog covers it";
        const Handle<BaseDialog> storage = DialogManager::Instance()->TopDialog();
        driver.TapAt(*spot);
        driver.Wait(0.5);
        EXPECT_FALSE(DialogManager::IsDialogOpen<ShowQuestBookDialog>()) << "a tap there is the dialog's";
        EXPECT_EQ(DialogManager::Instance()->TopDialog().Get(), storage.Get());

        driver.Back();
        driver.WaitUntil([] { return !DialogManager::Instance()->HasOpenedDialogs(); }, 5);
        driver.Wait(0.5);
        EXPECT_TRUE(BubbleTapPoint().has_value()) << "it is there again once the dialog has gone";
    }
    // Once uncovered it does what it offers: the first quest opens in the book.
    driver.Tap(kBubble);
    driver.WaitUntil([] { return DialogManager::IsDialogOpen<ShowQuestBookDialog>(); }, 5);
    EXPECT_TRUE(QuestEngine::Instance()->IsStarted("openGiftBox"));
}

}  // namespace
}  // namespace quoffles
