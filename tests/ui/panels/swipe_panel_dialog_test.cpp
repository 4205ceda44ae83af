/*
 * Runs a whole dialog on a swipe card, with a gallery above a list of ten thousand rows, through
 * showing, scrolling, turning and closing. SampleDialog builds the card, keeps handles to its two
 * lists and fills them in UpdateContext. The fixture provides a Board that counts locks, so the
 * tests can tell that a dialog gives up the board as soon as it closes, while its card is still
 * moving away. Shots are taken at stages along the way.
 */
#include "ui/panels/swipe_panel_dialog.h"

#include <numeric>

#include "engine/base/port.h"
#include "engine/text/label.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/lists/gallery.h"
#include "ui/lists/scroll_panel.h"
#include "ui/panels/swipe_gnd.h"
#include "ui/panels/swipe_panel.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

// Only the balance matters here: 1 while the dialog is open and 0 once it is closed.
struct Board : Object, BoardInteraction {
    void DisableInteraction(std::string_view /*reason*/) override { ++locks; }
    void EnableInteraction(std::string_view /*reason*/) override { --locks; }
    int locks = 0;
};

/// A row of the long list.
struct RowCell : BaseElement<int> {
    void AssignData(const int& item) override {
        SetData(item);
        ui::Element::Part<Label>(GetNode()).SetText(fmt::format("Row {}", item));
    }
};

/// A picture that grows toward the middle of the gallery.
struct PictureCell : GalleryElement<std::string> {
    void AssignData(const std::string& sprite) override {
        SetData(sprite);
        Images::GetImage(*ui::Element::Part<Image>(GetNode()).GetNode().FindInChildren<Image>(Search::All),
                         sprite);
    }
    void ImplSetDistanceFromCenter(float distance) override {
        // Shrinks with distance on either side: 150 away gives 0.9, and from 450 on it stays at
        // 0.7.
        const float scale = 1 - std::min(std::abs(distance) / 1500, 0.3f);
        GetNode().SetScale({scale, scale});
    }
};

/// A card with a gallery over a list of ten thousand rows.
class SampleDialog : public ResultDialog<int, SwipePanelDialog> {
public:
    // Both handles are set by the element callbacks in BuildCard, so they are empty until the card
    // has been built.
    Handle<ScrollPanelVertical<int>> list;
    Handle<GalleryScrollController<std::string>> gallery;

private:
    ui::CardSize Size() const override { return ui::CardSize::Full; }

    void BuildCard(ui::Card& card) override {
        card.SetTitle("Sample");
        const ElementTemplate picture{
            ui::Portrait(ui::kSlotSize).Then([](Node& node) { node.Add<PictureCell>(); }),
            {ui::kPortraitSize, ui::kPortraitSize},
            "Picture"};
        const ElementTemplate row{
            ui::ListRow(ui::Verbatim("", ui::kNameText).Wide()).Then([](Node& node) { node.Add<RowCell>(); }),
            {900, 120},
            "Row"};
        card.Body(ui::Element("Gallery",
                              [this, picture](Node& node) {
                                  gallery = node.Add<GalleryScrollController<std::string>>(kHorizontal,
                                                                                           picture, ui::kGap);
                              })
                      .Height(ui::kPortraitSize + ui::kGap)
                      .Wide(),
                  ui::Element("List", [this, row](Node& node) {
                      auto& view = node.Add<ScrollView>(kVertical);
                      view.AddContent();
                      list = node.Add<ScrollPanelVertical<int>>(row, 1);
                      list->SetSpacing({0, ui::kSmallGap});
                  }).Fill());
    }

    void UpdateContext() override {
        std::vector<int> rows(10'000);
        // Each row's value equals its index, so the search for 5'000 in the test lands in the
        // middle of the list.
        std::iota(rows.begin(), rows.end(), 0);
        list->UpdateItems(rows, true);
        gallery->UpdateItems(std::vector<std::string>{"fr_carrot", "fr_strawberry", "fr_pumpkin", "fr_tomato",
                                                      "fr_carrot", "fr_strawberry"});
        // Comes after the items, since there has to be an item 2 to scroll to. The test expects it
        // to be the selected one.
        gallery->ScrollToItem(2);
    }
};

class SwipePanelDialogTest : public KitTest {
protected:
    // Members are initialized before this body runs, so the dialog exists before the board is
    // provided and the screen is turned. Showing it is left to the tests, which come after both.
    SwipePanelDialogTest() {
        Port<BoardInteraction>::Provide(board);
        Turn({540, 960});
    }

    // The cast is valid because the factory passed to Create adds a SampleDialog and returns that
    // same object.
    SampleDialog& dialog = static_cast<SampleDialog&>(BaseDialog::Create(
        Ui(), "Sample", [](Node& node) -> BaseDialog& { return node.Add<SampleDialog>(); }));
    Board board;
};

TEST_F(SwipePanelDialogTest, ALongListAndAGalleryOnACardInBothShapes) {
    int answers = 0;
    // Counts the answers and returns true to accept them, since the incremented count is above
    // zero.
    dialog.Show([&](const int&) { return ++answers > 0; });
    EXPECT_EQ(board.locks, 1);
    // A few frames in, the card is still on its way up, which is what this shot is meant to catch.
    RunFrames(4);
    Shot("rising");
    RunSeconds(1);
    // The gestures below need a card at rest, so the test stops here if it is still moving.
    ASSERT_TRUE(dialog.Panel().Ground()->MoveReady());
    EXPECT_EQ(dialog.gallery->SelectedIndex(), 2);
    EXPECT_THAT(Faults(), IsEmpty());
    Shot("upright");

    // Flick the list up: it coasts through the rows with a screen of elements.
    const Rect list = ScreenRect(dialog.list->GetNode());
    const Vec2 middle = list.Center();
    Drag(middle, middle + Vec2(0, 300), 3);
    Release();
    RunSeconds(0.5);
    EXPECT_GT(dialog.list->Container().AnchoredPosition().y, 1000);
    // Only the rows near the view have elements, however long the list is. The limit drops to 10
    // on the shorter sideways screen.
    EXPECT_LE(dialog.list->VisibleCount(), 14);
    dialog.list->ScrollToItem([](int row) { return row == 5'000; });
    RunFrames();
    Shot("scrolled");

    Turn({1280, 720});
    RunFrames(2);
    EXPECT_THAT(Faults(), IsEmpty());
    EXPECT_LE(dialog.list->VisibleCount(), 10);
    Shot("sideways");

    // Dragged down by its title and let go, the card closes without an answer.
    const Vec2 title = ScreenRect(dialog.Card().Header()).Center();
    // Y grows upward, so subtracting 200 drags downward.
    Drag(title, title - Vec2(0, 200), 4);
    Shot("dragged");
    Release();
    RunFrames(3);
    Shot("leaving");
    // Three frames after the release the dialog counts as closed and the board is free, although
    // the card can still be seen leaving.
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(board.locks, 0);
    RunSeconds(1.1);
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(SwipePanelDialogTest, ClosingInCodeSendsTheCardAwayAndGivesTheAnswer) {
    // Starts at a value that Close is never given, so 7 can only have come through the handler.
    int answer = -1;
    dialog.Show([&](const int& value) {
        answer = value;
        return true;
    });
    RunSeconds(1);
    dialog.Close(7);
    // Close answers and unlocks before it returns. Only the card's departure takes time, and it is
    // over within 1.1 seconds.
    EXPECT_EQ(answer, 7);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(board.locks, 0);
    EXPECT_TRUE(dialog.IsVisible());  // Still leaving.
    RunSeconds(1.1);
    EXPECT_FALSE(dialog.IsVisible());

    // Shown again, it comes back up and locks the board once more.
    dialog.Show();
    RunSeconds(1);
    EXPECT_EQ(board.locks, 1);
    // The card comes to rest exactly in place again, with nothing left over from its earlier
    // departure.
    EXPECT_EQ(dialog.Card().GetNode().Require<Box>().AnchoredPosition(), Vec2(0, 0));
    // Dismissing frees the board at once, as Close does, with no frame needed in between.
    dialog.Dismiss();
    EXPECT_EQ(board.locks, 0);
}

}  // namespace
}  // namespace quoffles
