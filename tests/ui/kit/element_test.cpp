/*
 * Describes pieces of interface as ui::Element recipes, builds them with AddTo and checks the
 * nodes that come out. A recipe is only a description until then: AddTo returns the new node, and
 * the handles given to Bind are filled. Most tests build into one box 1000 wide, which is what the
 * sums about widths rest on. Sizes are read after RunFrames, and Turn changes the shape of the
 * screen under nodes that are already built.
 */
#include "ui/kit/element.h"

#include <memory>

#include "tests/ui_support/kit_test.h"
#include "ui/kit/kit.h"
#include "ui/kit/layouts.h"

namespace quoffles {
namespace {

using testing::FloatNear;

class ElementTest : public KitTest {
protected:
    /// A box to build in, 1000 wide.
    Node& Area() {
        // Made on the first call and reused after that, so whatever a test builds here is stacked
        // in the same column.
        if (m_Area) return *m_Area;
        m_Area = AddBox(Ui(), "Area").Pin(Spot::kCenter).SetSize({1000, 1600}).GetNode();
        m_Area->Add<StackLayout>(kVertical, ui::kGap);
        return *m_Area;
    }

    static Vec2 SizeOf(const Node& node) { return node.Require<Box>().Size(); }

    // Empty until a test first calls Area().
    Handle<Node> m_Area;
};

TEST_F(ElementTest, BuildingTwiceMakesTwoTreesAndBindsWhatIsAskedFor) {
    Handle<Node> node;
    Handle<Label> label;
    Handle<Button> button;
    // Const and built twice below: building leaves the recipe as it was.
    const ui::Element row =
        ui::Row(ui::Verbatim("one").Bind(label), ui::TextButton("bt_ok").Named("Ok").Bind(button))
            .Named("Pair")
            .Bind(node);
    row.AddTo(Area());
    Node& second = row.AddTo(Area());
    // The second build fills the handles anew, so they point into the latest tree and no longer
    // into the first.
    EXPECT_EQ(node.Get(), &second);
    EXPECT_EQ(label->PlainText(), "one");
    EXPECT_TRUE(button->GetNode().IsWithin(second));
    EXPECT_EQ(Area().ChildCount(), 2u);
    EXPECT_EQ(second.Name(), "Pair");
    EXPECT_NE(second.Find("Ok"), nullptr);
}

// A dialog's recipe is modified many times on its way up; each modifier must not copy all that lies below.
TEST_F(ElementTest, ModifyingAContainerCopiesNothingOfWhatItHolds) {
    struct Counted {
        Counted() = default;
        // Declaring this constructor leaves the struct without a move constructor, so a move
        // counts as a copy as well. The copies share one counter through the pointer, so it sums
        // them wherever they end up.
        Counted(const Counted& other) : copies(other.copies) { ++*copies; }
        std::shared_ptr<int> copies = std::make_shared<int>(0);
    };
    const Counted counted;
    const ui::Element leaf = ui::Verbatim("leaf").Then([counted](Node&) {});
    // The copies made while the leaf itself was put together are taken off the count.
    const int made = *counted.copies;
    const ui::Element tree = ui::Column(ui::Row(leaf, leaf).Corner(Spot::kTopRight, leaf), ui::Column(leaf))
                                 .Named("Tree")
                                 .Wide()
                                 .Padded({})
                                 .Hidden();
    // The leaf is handed in four times, so 8 allows two copies for each. If the four modifiers on
    // the tree each copied all it holds, they alone would add 16.
    EXPECT_LE(*counted.copies - made, 8) << "as many as the leaf was handed in, not one for each modifier";
    tree.AddTo(Area());
    EXPECT_NE(Area().Find("Tree"), nullptr);
}

TEST_F(ElementTest, OnClickDiesWithItsOwnerAndHiddenTakesNoRoom) {
    int clicks = 0;
    {
        Node& owner = Root().AddChild("Owner");
        // The click is tied to a component of the owner, which stands outside the built tree, so
        // the owner can die while the button lives on.
        Node& built = ui::Column(ui::TextButton().OnClick(owner.Add<Box>(), [&clicks] { ++clicks; }),
                                 ui::Verbatim("hidden").Hidden().Named("Hidden"))
                          .AddTo(Area());
        RunFrames();
        Button& button = *built.FindInChildren<Button>();
        button.Click();
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(built.Find("Hidden")->IsActive());
        // A hidden child must add neither its own height nor a gap.
        EXPECT_THAT(SizeOf(built).y, FloatNear(108, 0.5f)) << "as high as the button alone";
        owner.Destroy();
        RunFrames();
        // The button is still there and can be clicked, but its handler went with the owner, so
        // the count stays at 1.
        button.Click();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(ElementTest, PairsFollowTheScreenAndOnlyShowsWhatSuitsIt) {
    // In a pair the first value holds upright and the second sideways, so the width goes from 300
    // to 500 on turning.
    Node& built = ui::Column(ui::Spacer().Width({300, 500}).Height(10).Named("Sized"),
                             ui::Verbatim("upright").Only(Orientation::Portrait).Named("Upright"),
                             ui::Verbatim("sideways").Only(Orientation::Landscape).Named("Sideways"))
                      .AddTo(Area());
    RunFrames();
    EXPECT_EQ(SizeOf(*built.Find("Sized")).x, 300);
    EXPECT_TRUE(built.Find("Upright")->IsActive());
    EXPECT_FALSE(built.Find("Sideways")->IsActive());
    // Nothing is built again here: the same nodes have to take the other size and swap which of
    // them is active.
    Turn({1920, 1080});
    EXPECT_EQ(SizeOf(*built.Find("Sized")).x, 500);
    EXPECT_FALSE(built.Find("Upright")->IsActive());
    EXPECT_TRUE(built.Find("Sideways")->IsActive());
}

TEST_F(ElementTest, SharesDivideARowEvenlyWhateverEachHolds) {
    Node& row =
        ui::Row(ui::TextButton().Named("A").Share(), ui::Verbatim("A much longer caption").Named("B").Share(),
                ui::Spacer().Width(100).Named("C"))
            .Wide()
            .AddTo(Area());
    RunFrames();
    const float a = SizeOf(*row.Find("A")).x;
    EXPECT_THAT(SizeOf(*row.Find("B")).x, FloatNear(a, 0.01f));
    // The two shares split what the fixed 100 and the two gaps leave of the 1000, whatever their
    // captions would need.
    EXPECT_THAT(a * 2 + 100 + 2 * ui::kGap, FloatNear(1000, 0.1f));
}

TEST_F(ElementTest, ASpacerInAStackTakesTheRoomAlongWhicheverWayItRuns) {
    Node& stack = ui::Stack(ui::Picture().Named("P"), ui::Spacer().Named("Gap"), ui::Picture().Named("Q"))
                      .AddTo(Area());
    RunFrames();
    // Upright the stack runs downwards, so the spacer takes height and has no width; sideways it
    // is the other way round.
    EXPECT_GT(SizeOf(*stack.Find("Gap")).y, 1000);
    EXPECT_FLOAT_EQ(SizeOf(*stack.Find("Gap")).x, 0);
    Turn({1920, 1080});
    EXPECT_GT(SizeOf(*stack.Find("Gap")).x, 500) << "it measures again when the stack turns";
    EXPECT_FLOAT_EQ(SizeOf(*stack.Find("Gap")).y, 0);
}

TEST_F(ElementTest, AStackTurnsAndAGridTakesItsColumnsAndFewerWhereTheyWouldNotFit) {
    Node& stack = ui::Stack(ui::Picture().Named("P"), ui::Picture().Named("Q")).AddTo(Area());
    std::vector<ui::Element> cells(5, ui::Picture(100));
    Node& grid = ui::Grid({2, 4}, cells).AddTo(Area());
    // Cells of one column have the same left edge, so the number of distinct edges is the number
    // of columns. Five cells leave the last row unfilled in both shapes, and a last row that was
    // centred would show up as an extra edge.
    const auto columns = [&grid] {
        std::set<float> lefts;
        for (Node* cell : grid.Children()) lefts.insert(cell->Require<Box>().WorldRect().min.x);
        return lefts.size();
    };
    RunFrames();
    EXPECT_GT(ScreenRect(*stack.Find("Q")).min.y + 1, 0);
    // Y grows upwards: the top of the second picture lies at or under the foot of the first, give
    // or take 1.
    EXPECT_LT(ScreenRect(*stack.Find("Q")).max.y, ScreenRect(*stack.Find("P")).min.y + 1) << "a column";
    EXPECT_EQ(columns(), 2u);
    Turn({1920, 1080});
    EXPECT_THAT(ScreenRect(*stack.Find("Q")).Center().y,
                FloatNear(ScreenRect(*stack.Find("P")).Center().y, 0.5f));
    EXPECT_EQ(columns(), 4u);

    std::vector<ui::Element> wide(3, ui::Spacer().Width(400));
    Node& crowded = ui::Grid(3, wide).AddTo(Area());
    RunFrames();
    std::set<float> lefts;
    for (Node* cell : crowded.Children()) lefts.insert(cell->Require<Box>().WorldRect().min.x);
    // Three cells need 1200 before any gap is counted, while two need 800 and one gap, so the grid
    // falls back from 3 columns to 2.
    EXPECT_EQ(lefts.size(), 2u) << "three of 400 do not fit into 1000";
}

TEST_F(ElementTest, BindingAFramedPictureFindsThePictureAndTappableMakesAnythingAButton) {
    Handle<Image> portrait;
    Handle<Image> slotPicture;
    Handle<Label> count;
    Handle<Button> tile;
    // The type of the handle decides what is bound: an Image handle gets the picture within the
    // frame, and a Label handle on the same slot gets its count.
    ui::Row(ui::Portrait("glyph_check").Bind(portrait), ui::Slot("glyph_lock").Bind(slotPicture).Bind(count),
            ui::Tappable(ui::Tile(ui::Verbatim("Apple"))).Bind(tile))
        .AddTo(Area());
    RunFrames();
    EXPECT_EQ(portrait->GetSprite()->name, "glyph_check");
    EXPECT_EQ(slotPicture->GetSprite()->name, "glyph_lock");
    EXPECT_EQ(count->GetNode().Name(), "Count");
    int taps = 0;
    tile->evClicked.Connect(*this, [&taps] { ++taps; });
    // Goes through the pointer rather than Click(), so the tile must also be hit where it stands
    // on the screen.
    TapOn(tile->GetNode());
    EXPECT_EQ(taps, 1);
}

TEST_F(ElementTest, ACornerOrnamentStaysInFrontOfLaterChildren) {
    Handle<Node> tile;
    ui::Tile(ui::Verbatim("Apple"))
        .Corner(Spot::kTopRight, ui::Badge("3").Named("Badge"))
        .Corner(Spot::kTopLeft, ui::IconButton("glyph_check").Named("Round"))
        .Bind(tile)
        .AddTo(Area());
    // Added after the tile was built, when both ornaments were already there.
    ui::Verbatim("late").Named("Late").AddTo(*tile);
    RunFrames();
    // The ornaments stay last among the children, and in the order of their Corner calls: the
    // badge first, then the round button.
    EXPECT_EQ(tile->Child(tile->ChildCount() - 1).Name(), "Round");
    EXPECT_EQ(tile->Child(tile->ChildCount() - 2).Name(), "Badge");
    const Rect badge = ScreenRect(*tile->Find("Badge"));
    const Rect around = ScreenRect(*tile);
    // The point lies 10 inside the tile's upper right corner, so the badge must reach inwards over
    // it.
    EXPECT_TRUE(badge.Contains(around.max - Vec2(10))) << "astride the corner";
    // One of a size of its own keeps it, rather than shrinking to a content that does not measure.
    EXPECT_EQ(ScreenRect(*tile->Find("Round")).Size(),
              ScreenRect(ui::IconButton("glyph_check").AddTo(Area())).Size());
}

}  // namespace
}  // namespace quoffles
