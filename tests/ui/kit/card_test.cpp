/*
 * Builds cards of each size, lets the layout settle, and then measures their boxes or taps on
 * them. Every test adds its own card and reads it only after RunFrames or Turn, so what is
 * measured is laid out. Between them the tests cover the room for the body, the title ribbon, the
 * close button, taps that must not fall through, and a safe area that is cut on one side.
 */
#include "ui/kit/card.h"

#include "engine/runtime/screen_pose.h"
#include "tests/ui_support/kit_test.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using testing::FloatNear;
using testing::IsEmpty;

class CardTest : public KitTest {
protected:
    // Runs the frames itself, so a caller may ask straight after building the card. The path
    // relies on the node names inside the card.
    static Vec2 BodySize(ui::Card& card) {
        RunFrames();
        return card.GetNode().Find("Safe/Sheet/Body")->Require<Box>().Size();
    }
};

TEST_F(CardTest, AFullCardGivesItsBodyTheRoomThatTheDocsPromiseInBothShapes) {
    ui::Card& card = ui::Card::AddTo(Ui(), ui::CardSize::Full).Title("shop_title");
    const Vec2 upright = BodySize(card);
    EXPECT_THAT(upright.x, FloatNear(940, 1));
    EXPECT_THAT(upright.y, FloatNear(1460, 30));
    Turn({1920, 1080});
    const Vec2 sideways = BodySize(card);
    EXPECT_THAT(sideways.x, FloatNear(1680, 1));
    EXPECT_THAT(sideways.y, FloatNear(820, 20));
}

TEST_F(CardTest, SmallerCardsAreAsHighAsTheirBodyAndKeepToTheMiddle) {
    for (const ui::CardSize size : {ui::CardSize::Small, ui::CardSize::Medium}) {
        ui::Card& card = ui::Card::AddTo(Ui(), size);
        card.Body(ui::Verbatim("A question?"), ui::TextButton("bt_ok"));
        RunFrames();
        const Box& sheet = card.Sheet();
        EXPECT_LT(sheet.Height(), 600);
        EXPECT_GT(sheet.Height(), 250);
        EXPECT_LT(sheet.Width(), 1040);
        const Rect rect = ScreenRect(sheet.GetNode());
        // 540 is half of an upright width of 1080.
        EXPECT_THAT(rect.Center().x, FloatNear(540, 1));
        card.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(CardTest, TheRibbonIsThereOnlyWithATitleAndALongOneShrinksToFit) {
    ui::Card& card = ui::Card::AddTo(Ui(), ui::CardSize::Small);
    // The ribbon is reached as the parent of the title's label, so the label has to stay its
    // direct child.
    Node& ribbon = *card.TitleLabel().GetNode().Parent();
    EXPECT_FALSE(ribbon.IsActive());
    card.SetTitle("Storage");
    RunFrames();
    EXPECT_TRUE(ribbon.IsActive());
    card.SetTitle("A title far too long for any ribbon that a card has on its top edge");
    RunFrames();
    EXPECT_LT(ScreenRect(ribbon).Width(), ScreenRect(card.Sheet().GetNode()).Width());
    // ElementsAre with one matcher demands exactly one fault, so any further one fails the test
    // too.
    EXPECT_THAT(Faults(), testing::ElementsAre(testing::HasSubstr("is cut short"))) << "the ellipsis says so";
    card.SetTitle("");
    RunFrames();
    EXPECT_FALSE(ribbon.IsActive());
}

TEST_F(CardTest, TheCloseButtonWorksAndTapsOnTheSheetReachNothingBehind) {
    int behind = 0;
    Node& backdrop = AddBox(Ui(), "Backdrop").Stretch().GetNode();
    backdrop.Add<TapArea>();
    backdrop.Add<Button>().evClicked.Connect(*this, [&behind] { ++behind; });
    // The card is a child of the clickable backdrop, so a tap that the sheet let through would
    // count there.
    ui::Card& card = ui::Card::AddTo(backdrop, ui::CardSize::Medium).Title("shop_title");
    int closed = 0;
    card.CloseButton().evClicked.Connect(*this, [&closed] { ++closed; });
    RunFrames();

    TapOn(card.Sheet().GetNode());
    EXPECT_EQ(behind, 0);
    TapOn(card.CloseButton().GetNode());
    EXPECT_EQ(closed, 1);
    Tap({10, 10});
    // Exactly 1 also proves that the tap on the close button did not reach the backdrop.
    EXPECT_EQ(behind, 1) << "beside the sheet";
    EXPECT_THAT(Faults(), IsEmpty());

    card.WithoutCloseButton();
    RunFrames();
    EXPECT_FALSE(card.CloseButton().GetNode().IsActive());
}

TEST_F(CardTest, TheSheetKeepsClearOfANotch) {
    ui::Card& card = ui::Card::AddTo(Ui(), ui::CardSize::Full).Title("shop_title");
    // Takes 150 off the left of a 1920 wide screen and nothing off the right.
    Service<ScreenPose>().safeArea = Rect{{150, 0}, {1920, 1080}};
    Turn({1920, 1080});
    EXPECT_GE(ScreenRect(card.Sheet().GetNode()).min.x, 150);
    EXPECT_GE(ScreenRect(card.CloseButton().GetNode()).max.x, 1700) << "the other side is not pushed in";
    EXPECT_THAT(Faults(), IsEmpty());
}

}  // namespace
}  // namespace quoffles
