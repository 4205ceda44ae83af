#include <cmath>

#include "engine/widgets/layout/grid_layout.h"
#include "engine/widgets/layout/stack_layout.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

/// Wraps into lines that are 10 high.
class Paragraph : public Widget {
public:
    explicit Paragraph(float length) : m_Length(length) {}
    void SetLength(float length) { SetAndInvalidate(m_Length, length); }

    SizeRange MeasureWidth() override {
        ++measures;
        return {.preferred = m_Length};
    }
    SizeRange MeasureHeight(float width) override {
        ++measures;
        // Rounds up, so a width that is short by the smallest fraction costs a whole extra line.
        const float height = 10 * std::ceil(m_Length / width);
        // Minimum and preferred are the same, so a layout has no reason to squeeze the lines.
        return {height, height};
    }

    int measures = 0;

private:
    float m_Length;
};

class LayoutTest : public WidgetTest {
protected:
    static Box& AddFixed(Node& parent, Vec2 size) { return AddBox(parent, "fixed").SetSize(size); }
};

TEST_F(LayoutTest, RowHandsOutMinimumThenPreferredThenFlexible) {
    Node& row = Place(Ui(), {{0, 0}, {100, 100}});
    row.Add<RowLayout>(10).SetPadding(Padding::All(5));
    Box& a = AddBox(row, "a").SetHint(kHorizontal, {.min = 20, .preferred = 120, .flexible = 1});
    Box& b = AddBox(row, "b").SetHint(kHorizontal, {.min = 60, .preferred = 80, .flexible = 3});

    const struct {
        // Padding and spacing take 20. At 120 the 20 above both minimums is split evenly. At 160 b
        // stops at its preferred 80 and a gets the rest. At 260 the spare 40 is split 1 to 3 by
        // flexible weight. At 50 the minimums hold and the row overflows.
        float row, a, b;
    } cases[] = {{50, 20, 60}, {100, 20, 60}, {120, 30, 70}, {160, 60, 80}, {220, 120, 80}, {260, 130, 110}};
    for (const auto& width : cases) {
        row.Require<Box>().SetWidth(width.row);
        RunFrames();
        // Without a vertical hint the children are 0 high, centred at 50 in the row.
        EXPECT_THAT(a.WorldRect(), IsRect(5, 50, width.a, 0)) << width.row;
        EXPECT_THAT(b.WorldRect(), IsRect(15 + width.a, 50, width.b, 0)) << width.row;
    }
}

TEST_F(LayoutTest, SharingChildrenOfARowDivideItByWeightWhateverEachHolds) {
    Node& row = Place(Ui(), {{0, 0}, {100, 20}});
    row.Add<RowLayout>(10);
    Box& small = AddBox(row, "small").SetHint(kHorizontal, {.min = 10, .preferred = 30});
    small.GetNode().Add<ShareWeight>();
    Box& large = AddBox(row, "large").SetHint(kHorizontal, {.min = 20, .preferred = 200});
    large.GetNode().Add<ShareWeight>(2);
    Box& plain = AddFixed(row, {40, 20});

    // Per weight the neediest asks for 100 and at least 10; the plain child keeps its own width.
    EXPECT_EQ(row.Require<RowLayout>().MeasureWidth(),
              (SizeRange{10 + 20 + 40 + 20, 100 + 200 + 40 + 20, 3}));
    // Both widths exceed the preferred 360. The plain child and two gaps take 60, so 430 leaves
    // 370 / 3, about 123.3, per weight, whatever the children's own hints are.
    for (const float width : {430.0f, 790.0f}) {
        row.Require<Box>().SetWidth(width);
        RunFrames();
        const float perWeight = (width - 60) / 3;
        EXPECT_THAT(small.WorldRect(), IsRect(0, 10, perWeight, 0)) << width;
        EXPECT_THAT(large.WorldRect(), IsRect(perWeight + 10, 10, 2 * perWeight, 0)) << width;
        EXPECT_THAT(plain.WorldRect(), IsRect(3 * perWeight + 20, 0, 40, 20)) << width;
    }
}

TEST_F(LayoutTest, ColumnAlignsAndLeavesOutWhatIsOffOrIgnored) {
    Node& column = Place(Ui(), {{0, 0}, {200, 300}});
    auto& layout = column.Add<ColumnLayout>(10);
    layout.SetAlignment(Spot::kBottomRight);
    Box& first = AddFixed(column, {50, 40}).SetPivot(Spot::kTopRight);
    Box& hidden = AddFixed(column, {50, 40});
    // Takes no slot and no gap, and keeps its own pin: 300 - 8 = 292.
    Box& badge = AddFixed(column, {8, 8}).Pin(Spot::kTopLeft).SetIgnoresLayout(true);
    Box& last = AddFixed(column, {80, 20});
    hidden.GetNode().SetActive(false);
    RunFrames();
    // Stacked up from the bottom: last fills 0 to 20, then a gap of 10, then first. The hidden
    // child adds neither height nor a gap, and the pivot of first doesn't shift it.
    EXPECT_THAT(first.WorldRect(), IsRect(150, 30, 50, 40));
    EXPECT_THAT(last.WorldRect(), IsRect(120, 0, 80, 20));
    EXPECT_THAT(badge.WorldRect(), IsRect(0, 292, 8, 8));

    hidden.GetNode().SetActive(true);
    last.GetNode().Destroy();
    layout.SetFillsAcross(true);
    RunFrames(2);
    // The child shown again now takes 0 to 40 at the bottom, so first starts at 50, and filling
    // across makes it 200 wide.
    EXPECT_THAT(first.WorldRect(), IsRect(0, 50, 200, 40));
}

class NestedLayoutTest : public LayoutTest {
protected:
    NestedLayoutTest() {
        // Only the height fits the content. The width stays as set, and the text has to wrap to
        // it.
        card.FitContent(kVertical).GetNode().Add<ColumnLayout>().SetPadding(Padding::All(10));
        Node& row = AddWidget<RowLayout>(card.GetNode(), "row").GetNode();
        AddFixed(row, {80, 15});
        text = &AddWidget<Paragraph>(row, "text", 500);
    }

    Box& card = Place(Ui(), {{0, 0}, {300, 1}}).Require<Box>();
    Paragraph* text;
};

TEST_F(NestedLayoutTest, HeightFollowsWidthWithinOneFrame) {
    RunFrames();
    // 300 less 20 of padding and the fixed 80 leaves 200 for the text, and 500 / 200 rounds up to
    // 3 lines. The card is then 30 + 20 = 50 high.
    EXPECT_THAT(text->GetBox().WorldRect(), IsRect(90, 10, 200, 30));
    EXPECT_EQ(card.Height(), 50);

    text->SetLength(900);
    RunFrames();
    EXPECT_EQ(card.Height(), 70);

    card.SetWidth(1000);
    RunFrames();
    // The text now gets 900 and fits on one line of 10, so the fixed child, 15 high, sets the
    // height: 15 + 20.
    EXPECT_EQ(card.Height(), 35);

    // Unlimited, the card would be 900 + 80 + 20 = 1000 wide. Capped at 400 it leaves the text
    // 300, which makes 3 lines.
    card.FitContent().SetHint(kHorizontal, {.limit = 400});
    RunFrames();
    EXPECT_EQ(card.Size(), Vec2(400, 50));
}

TEST_F(NestedLayoutTest, OnlyWhatChangedIsMeasuredAgain) {
    auto& other = AddWidget<Paragraph>(card.GetNode(), "other", 100);
    RunFrames();
    text->measures = other.measures = 0;

    // Moving the card changes no size, so nothing may be measured.
    card.SetAnchoredPosition({30, 30});
    RunFrames(3);
    EXPECT_EQ(other.measures, 0);

    other.SetLength(200);
    RunFrames();
    // Once for the width and once for the height. The unchanged text answers from earlier results,
    // although it shares the card.
    EXPECT_EQ(other.measures, 2);
    EXPECT_EQ(text->measures, 0);
}

TEST_F(NestedLayoutTest, RebuildsAtOnceFromAnywhereInsideEvenWhileInactive) {
    card.GetNode().SetActive(false);
    card.GetNode().AddChild("no box yet").Add<Paragraph>(100);
    // Called deep inside, yet the card itself is laid out, with no frame run: 30 for the text, 10
    // for the new line and 20 of padding.
    text->GetBox().RebuildLayout();
    EXPECT_EQ(card.Height(), 60);
    EXPECT_EQ(text->GetBox().Size(), Vec2(200, 30));
}

TEST_F(NestedLayoutTest, CatchesUpWithChangesMadeWhileInactive) {
    RunFrames();
    Ui().SetActive(false);
    text->SetLength(900);
    // This frame passes while everything is inactive. The change must still be pending when the
    // card is shown again.
    RunFrames();
    Ui().SetActive(true);
    RunFrames();
    EXPECT_EQ(card.Height(), 70);
}

TEST_F(LayoutTest, TextGetsTheWholeWidthItAskedForDespiteRounding) {
    Box& row = AddBox(Ui(), "row").Stretch(kHorizontal).FitContent();
    row.GetNode().Add<RowLayout>(3.3f).SetPadding(Padding::All(7.7f));
    AddFixed(row.GetNode(), {41.9f, 1});
    Node& column = AddWidget<ColumnLayout>(row.GetNode(), "column").GetNode();
    auto& text = AddWidget<Paragraph>(column, "text", 1);
    // The row adds up gaps and padding around the text and then subtracts them again. If rounding
    // left less than the length, the text would wrap and be 20 high.
    for (float length = 10.1f; length < 900; length *= 1.13f) {
        text.SetLength(length);
        RunFrames();
        EXPECT_EQ(text.GetBox().Height(), 10) << length;
    }
}

TEST_F(LayoutTest, GridWrapsByWidthOrByCount) {
    Box& box = Place(Ui(), {{0, 0}, {340, 1}}).Require<Box>().FitContent(kVertical);
    auto& grid = box.GetNode().Add<GridLayout>(Vec2(100, 50), Vec2(10, 5));
    std::vector<Box*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&AddBox(box.GetNode(), "cell"));
    RunFrames();
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 340, and the spare 20 is halved to centre
    // them. Two rows make 105, so the upper one starts at 55.
    EXPECT_THAT(cells[0]->WorldRect(), IsRect(10, 55, 100, 50));
    EXPECT_THAT(cells[4]->WorldRect(), IsRect(120, 0, 100, 50));

    box.SetWidth(20);
    RunFrames();
    // Narrower than a cell, the grid still keeps one column: 5 * 50 + 4 * 5 = 270.
    EXPECT_EQ(box.Height(), 270);

    // With the rows fixed at two, cells run down each column first, so cell 1 lies below cell 0
    // and cell 4 heads the third column.
    grid.SetLines(kVertical, 2);
    box.FitContent();
    RunFrames();
    EXPECT_EQ(box.Size(), Vec2(320, 105));
    EXPECT_THAT(cells[1]->WorldRect(), IsRect(0, 0, 100, 50));
    EXPECT_THAT(cells[4]->WorldRect(), IsRect(220, 55, 100, 50));

    for (Box* cell : cells) cell->GetNode().DestroyNow();
    RunFrames();
    EXPECT_EQ(box.Size(), Vec2());
    EXPECT_THROW(grid.SetLines(kVertical, 0), std::invalid_argument);
}

TEST_F(LayoutTest, SurvivesChildrenThatLeaveWhileBeingArranged) {
    Node& row = Place(Ui(), {{0, 0}, {300, 100}});
    row.Add<RowLayout>().SetAlignment(Spot::kBottomLeft);
    const auto add = [&]() -> Box& { return AddBox(row, "child").SetHint(kHorizontal, {.preferred = 50}); };
    Box &first = add(), &doomed = add(), &mover = add(), &last = add();
    // Fires in the middle of arranging the row, and removes children that the layout has yet to
    // reach.
    first.evResized.Connect(*this, [&] {
        first.GetNode().DestroyNow();
        doomed.GetNode().DestroyNow();
        mover.GetNode().SetParent(Ui());
    });
    RunFrames();
    EXPECT_THAT(last.WorldRect(), IsRect(0, 0, 50, 0));
    // Out of the row, the mover is back at its own size of 100, centred on the screen at (960,
    // 540).
    EXPECT_THAT(mover.WorldRect(), IsRect(910, 490, 100, 100));
}

TEST_F(LayoutTest, AWidgetThatNeverSettlesDoesNotHangTheFrame) {
    auto& text = AddWidget<Paragraph>(Ui(), "text", 10);
    Box& box = text.GetBox().FitContent(kHorizontal);
    // Each resize asks for one unit more than was just given, so fitting never ends by itself.
    // That RunFrames returns at all shows that the passes are bounded.
    box.evResized.Connect(*this, [&] { text.SetLength(box.Width() + 1); });
    RunFrames();
    EXPECT_GT(box.Width(), 10);
}

}  // namespace
}  // namespace quoffles
