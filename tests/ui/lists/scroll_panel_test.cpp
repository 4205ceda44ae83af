/*
 * Checks lists that lay items out in lines, bind elements only for the lines in view and reuse
 * them while scrolling. AddList builds a viewport with a scroll view, its content and a panel. A
 * test then sets spacing or leading, calls UpdateItems and moves the container, and Slots reports
 * which item is shown at which place. A frame, or a direct call of RearrangeItems, lets the panel
 * follow a container that was moved by hand. Expected positions are worked out from the cell size
 * plus spacing, called the pitch below.
 */
#include "ui/lists/scroll_panel.h"

#include <numeric>

#include "core/display/fps.h"
#include "engine/runtime/engine.h"
#include "tests/support/allocations.h"
#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

// Counts how often it is given data, which tells a refill in place from an element left alone.
struct Cell : BaseElement<int> {
    void AssignData(const int& item) override {
        SetData(item);
        ++assigned;
    }
    int assigned = 0;
};

ElementTemplate CellTemplate(Vec2 size = {100, 100}) {
    return {[](Node& node) { node.Add<Cell>(); }, size, "Cell"};
}

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class ScrollPanelTest : public WidgetTest {
protected:
    /// A viewport of `size` with a list on it.
    template <class Panel>
    Panel& AddList(Vec2 size, int perLine, Vec2 cell = {100, 100}) {
        Node& node = Place(Ui(), {{0, 0}, size}, "List");
        // The scroll direction follows from the panel type: ScrollPanel runs sideways, and the
        // other panel used here, ScrollPanelVertical, runs down.
        auto& view = node.Add<ScrollView>(std::is_same_v<Panel, ScrollPanel<int>> ? kHorizontal : kVertical);
        view.AddContent();
        return node.Add<Panel>(CellTemplate(cell), perLine);
    }

    /// Which item each live element shows, keyed by its place in the content.
    template <class Panel>
    static std::map<std::pair<float, float>, int> Slots(const Panel& panel) {
        // Sorted by x first and then by y, with y growing upwards. In a single column, begin() is
        // therefore the lowest element and rbegin() the highest; in a grid, rbegin() is the top of
        // the rightmost column.
        std::map<std::pair<float, float>, int> slots;
        for (Node* node : panel.Container().GetNode().Children()) {
            // Elements held in reserve stay in the content but are switched off, and their old
            // data must not count as shown.
            if (!node->IsActiveSelf()) continue;
            const Vec2 at = node->template Require<Box>().AnchoredPosition();
            slots[{at.x, at.y}] = node->template Require<Cell>().Data();
        }
        return slots;
    }
};

TEST_F(ScrollPanelTest, FillsColumnsFromTheTopAndSizesTheContent) {
    auto& panel = AddList<ScrollPanel<int>>({1000, 200}, 2);
    panel.UpdateItems(Numbers(5));
    using Slot = std::pair<std::pair<float, float>, int>;
    EXPECT_THAT(Slots(panel),
                testing::UnorderedElementsAre(Slot{{0, 50}, 0}, Slot{{0, -50}, 1}, Slot{{100, 50}, 2},
                                              Slot{{100, -50}, 3}, Slot{{200, 50}, 4}));
    // Five items at two to a column need three columns, the last one half full.
    EXPECT_EQ(panel.Container().Width(), 300);

    const struct {
        float spacing;
        float leading;
        int items;
        float width;
    } cases[] = {{-10, 0, 3, 280}, {10, 20, 3, 350}, {10, 20, 0, 20}, {-10, 0, 0, 10}};
    for (const auto& [spacing, leading, items, width] : cases) {
        auto& row = AddList<ScrollPanel<int>>({1000, 200}, 1);
        row.SetSpacing({spacing, 0});
        row.SetLeading(leading);
        row.UpdateItems(Numbers(items));
        EXPECT_EQ(row.Container().Width(), width) << spacing << " " << items;
    }
}

TEST_F(ScrollPanelTest, AnEmptyListHasNoElementsAndNothingToScrollTo) {
    auto& panel = AddList<ScrollPanel<int>>({1000, 200}, 2);
    panel.SetLeading(30);
    panel.UpdateItems(std::vector<int>{});
    RunFrames();
    EXPECT_EQ(panel.Container().GetNode().ChildCount(), 0u);
    EXPECT_EQ(panel.Container().Width(), 30);
    // The predicate accepts everything, so the false can only come from there being no items.
    EXPECT_FALSE(panel.ScrollToItem([](int) { return true; }));
}

TEST_F(ScrollPanelTest, ScrollingOneColumnRebindsThatColumnsElements) {
    auto& panel = AddList<ScrollPanel<int>>({450, 200}, 2);
    panel.UpdateItems(Numbers(40));
    RunFrames();
    // Columns 0 to 4 reach into the view, which ends in the middle of column 4.
    ASSERT_EQ(panel.VisibleCount(), 10);

    std::vector<std::string> events;
    panel.evItemDidBecomeVisible.Connect(*this, [&](const int& item, IBaseElement<int>& element) {
        // By the time the event fires, the element already holds the new item's data.
        EXPECT_EQ(element.Data(), item);
        events.push_back(fmt::format("+{}", item));
    });
    panel.evItemDidBecomeInvisible.Connect(
        *this, [&](const int& item) { events.push_back(fmt::format("-{}", item)); });
    panel.Container().SetAnchoredX(-100);
    RunFrames();
    // The view covers 100 to 550. Column 5 comes in and column 0, which only touches the edge,
    // goes out. The new column is bound before the old one is released, which is why two elements
    // more than the visible ten are needed.
    EXPECT_THAT(events, testing::ElementsAre("+10", "+11", "-0", "-1"));
    EXPECT_EQ(panel.VisibleCount(), 10);

    // Once one column's worth is in reserve, scrolling to the end makes no more elements.
    const std::size_t made = panel.Container().GetNode().ChildCount();
    // Goes almost to the end: twenty columns are 2000 wide and the view is 450, so the furthest
    // scroll would be 1550.
    for (int x = -200; x >= -1500; x -= 100) {
        panel.Container().SetAnchoredX(static_cast<float>(x));
        RunFrames();
    }
    EXPECT_EQ(panel.Container().GetNode().ChildCount(), made);
    // At 1500 the first visible column is 15, with items 30 and 31. The map sorts the lower one,
    // at y -50, first.
    EXPECT_EQ(Slots(panel).begin()->second, 31);  // The lower one of column 15.
}

TEST_F(ScrollPanelTest, ReloadingRefillsTheVisibleElementsInPlace) {
    auto& panel = AddList<ScrollPanelVertical<int>>({300, 250}, 3);
    panel.UpdateItems(Numbers(20));
    const auto before = Slots(panel);
    int events = 0;
    // Connected only after the list was filled, so the count covers nothing but the reload.
    panel.evItemDidBecomeVisible.Connect(*this, [&](const int&, IBaseElement<int>&) { ++events; });
    panel.evItemDidBecomeInvisible.Connect(*this, [&](const int&) { ++events; });

    panel.ReloadVisibleElements(false);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Slots(panel), before);
    auto* cell = dynamic_cast<Cell*>(
        panel.FindElement([](const IBaseElement<int>& element) { return element.Data() == 4; }));
    ASSERT_TRUE(cell);
    // Filled once by UpdateItems and once more by the reload, on the same element.
    EXPECT_EQ(cell->assigned, 2);
}

TEST_F(ScrollPanelTest, RowsReadFromLeftToRightAndScrollDown) {
    auto& panel = AddList<ScrollPanelVertical<int>>({300, 250}, 3);
    panel.SetSpacing({0, 10});
    panel.UpdateItems(Numbers(20));
    // Three rows reach into 250 units: 0, 110 and 220 from the top.
    EXPECT_EQ(panel.VisibleCount(), 9);
    // Twenty items at three to a row make seven rows, and the pitch is 100 + 10.
    EXPECT_EQ(panel.Container().Height(), 7 * 110);
    const auto slots = Slots(panel);
    EXPECT_EQ((slots.at({-100, 0})), 0);
    EXPECT_EQ((slots.at({100, 0})), 2);
    EXPECT_EQ((slots.at({0, -220})), 7);

    panel.Container().SetAnchoredY(330);
    RunFrames();
    // Row 3 starts at 330 and holds items 9 to 11. The rightmost x sorts last, and within it the
    // top row has the greatest y.
    EXPECT_EQ(Slots(panel).rbegin()->second, 11);  // The rightmost of the top row, which is row 3.
    EXPECT_EQ(panel.VisibleCount(), 9);

    // Two to a row, every element has another place.
    panel.SetPerLine(2);
    // No frame has run since the change, so it must take effect within the call. The scroll
    // position is kept: row 3 still leads, but at two to a row it now starts with item 6.
    EXPECT_EQ((Slots(panel).at({-50, -330})), 6);
    EXPECT_EQ((Slots(panel).at({50, -330})), 7);
    EXPECT_EQ(panel.VisibleCount(), 6);

    // Wider and lower cells: the elements already made take the new size with their new places.
    panel.SetCellSize({150, 50});
    panel.ResetPosition();
    RunFrames();
    // The pitch is now 60, so row 1 is at -60, and two columns of 150 have their centres 75 to
    // either side of the middle. Item 3 is the right one of that row.
    EXPECT_EQ((Slots(panel).at({75, -60})), 3);
    EXPECT_EQ(panel.Container().Height(), 10 * 60);
    for (Node* node : panel.Container().GetNode().Children()) {
        // Elements in reserve are left out, as only those in view have to carry the new size.
        if (node->IsActiveSelf()) EXPECT_EQ(node->Require<Box>().SizeDelta(), Vec2(150, 50));
    }
}

TEST_F(ScrollPanelTest, ScrollsAnItemNearTheLeadingEdge) {
    auto& panel = AddList<ScrollPanel<int>>({1000, 200}, 2);
    panel.SetSpacing({10, 0});
    panel.SetLeading(20);
    panel.UpdateItems(Numbers(30));
    EXPECT_TRUE(panel.ScrollToItem([](int item) { return item == 7; }));
    // Item 7 is in column 3, which starts at 20 + 3 * 110 = 350. Stopping at 285 leaves part of
    // column 2 in view, a hint that there is more before it.
    EXPECT_EQ(panel.Container().AnchoredPosition().x, -285);
    EXPECT_FALSE(panel.ScrollToItem([](int item) { return item == 99; }));
    // A search without a match leaves the position alone.
    EXPECT_EQ(panel.Container().AnchoredPosition().x, -285);

    auto& column = AddList<ScrollPanelVertical<int>>({300, 800}, 1);
    column.UpdateItems(Numbers(30));
    column.ScrollToItem([](int item) { return item == 4; });
    // Item 4 starts at 400, and stopping at 350 keeps half of the row above in view.
    EXPECT_EQ(column.Container().AnchoredPosition().y, 350);

    // Never past either end of the content.
    for (const auto& [item, y] : {std::pair(29, 2200.0f), std::pair(0, 0.0f)}) {
        column.ScrollToItem([item](int shown) { return shown == item; });
        EXPECT_EQ(column.Container().AnchoredPosition().y, y) << item;
    }

    // The second argument sends the list back to its start; without it the old offset would remain
    // from the longer list.
    panel.UpdateItems(Numbers(3), true);
    EXPECT_EQ(panel.Container().AnchoredPosition().x, 0);
}

TEST_F(ScrollPanelTest, AFittedGridTakesTheLinesThatTheViewHoldsAndEndsItPartWayThroughOne) {
    const struct {
        Vec2 view;
        int items;
        int perLine;
        Vec2 cell;
    } cases[] = {
        {{1000, 700}, 30, 3, {300, 200}},     // ends 35% into the fourth row
        {{540, 640}, 30, 2, {265, 187.69f}},  // would end just past the third: every row gives a little
        {{500, 600}, 30, 1, {300, 210.91f}},  // would end just short of the third: every row grows a little
        {{1000, 420}, 3, 3, {300, 200}},      // all of it fits
    };
    for (const auto& [view, items, perLine, cell] : cases) {
        auto& panel = AddList<ScrollPanelVertical<int>>(view, 1, {300, 200});
        panel.SetSpacing({10, 10});
        panel.FitToViewport(250);
        panel.UpdateItems(Numbers(items));
        EXPECT_EQ(panel.PerLine(), perLine) << view.x << "x" << view.y;
        EXPECT_NEAR(panel.Grid().cell.x, cell.x, 0.01f) << view.x << "x" << view.y;
        EXPECT_NEAR(panel.Grid().cell.y, cell.y, 0.01f) << view.x << "x" << view.y;
    }

    // A view that changes its shape keeps the item that was scrolled to near its top.
    auto& panel = AddList<ScrollPanelVertical<int>>({500, 600}, 1, {300, 200});
    panel.FitToViewport(250);
    panel.UpdateItems(Numbers(30));
    panel.ScrollToItem([](int item) { return item == 12; });
    panel.GetNode().Require<Box>().SetSizeDelta({1000, 700});
    RunFrames();
    // Without spacing, 1000 holds exactly four cells of 250, where 500 held two. Item 12 moves
    // from row 6 to row 3, so the old offset would show the wrong place.
    ASSERT_EQ(panel.PerLine(), 4);
    EXPECT_EQ(panel.Container().AnchoredPosition().y, panel.Grid().ScrollDistanceTo(12));
}

TEST_F(ScrollPanelTest, CentresAFewItemsOnlyWhenAskedAndWhenTheyFit) {
    const struct {
        bool centre;
        int items;
        float pivot;
    } cases[] = {{true, 2, 0.625f}, {false, 2, 1}, {true, 8, 1}, {true, 0, 1}};
    for (const auto& [centre, items, pivot] : cases) {
        auto& panel = AddList<ScrollPanelVertical<int>>({300, 800}, 1);
        panel.SetCenterIfFewItems(centre);
        panel.UpdateItems(Numbers(items));
        EXPECT_FLOAT_EQ(panel.Container().Pivot().y, pivot) << centre << " " << items;
    }
}

TEST_F(ScrollPanelTest, AFastListHoldsOneRequestForTheHighFrameRate) {
    // Sets the normal cap first, since the checks below compare the engine's cap with it.
    FPS::InitFPS();
    auto& panel = AddList<ScrollPanelVertical<int>>({300, 400}, 1);
    panel.UpdateItems(Numbers(100));
    RunFrames();
    EXPECT_EQ(Engine::Current().FrameCap(), FPS::kNormalFPS);

    panel.ScrollRect().SetVelocity({0, 2000});
    RunFrames(3);
    EXPECT_TRUE(panel.HoldsFastFrameRate());
    EXPECT_EQ(Engine::Current().FrameCap(), FPS::kMaxFPS);
    // Long enough for the list to slow down, after which it must let go of the request by itself.
    RunSeconds(10);
    EXPECT_FALSE(panel.HoldsFastFrameRate());
    EXPECT_EQ(Engine::Current().FrameCap(), FPS::kNormalFPS);

    // Hidden or gone while fast, it gives the request back.
    panel.ScrollRect().SetVelocity({0, 2000});
    RunFrames();
    panel.GetNode().SetActive(false);
    // Checked without running a frame: switching the node off has to return the request at once,
    // as a hidden list gets no later update to do it.
    EXPECT_EQ(Engine::Current().FrameCap(), FPS::kNormalFPS);
    panel.GetNode().SetActive(true);
    panel.ScrollRect().SetVelocity({0, 2000});
    RunFrames();
    panel.GetNode().Destroy();
    // The cap is checked only after a frame, which gives the destruction time to take place.
    RunFrames();
    EXPECT_EQ(Engine::Current().FrameCap(), FPS::kNormalFPS);
    EXPECT_THAT(TakeLog(LogType::Info), testing::Not(testing::Contains(testing::HasSubstr("UseMinFPS"))));
}

TEST_F(ScrollPanelTest, ALongListKeepsAScreenOfElementsWhereverItIs) {
    auto& panel = AddList<ScrollPanelVertical<int>>({300, 960}, 1, {300, 120});
    panel.UpdateItems(Numbers(10'000));
    // The top, the middle and the very end, where 10,000 * 120 - 960 = 1,199,040.
    for (const float y : {0.0f, 600'000.0f, 1'199'040.0f}) {
        panel.Container().SetAnchoredY(y);
        RunFrames();
        // A view of 960 holds eight rows of 120, or parts of nine when it starts within a row.
        EXPECT_LE(panel.VisibleCount(), 9);
        // A jump binds a whole new screen before it gives the old one back.
        EXPECT_LE(panel.Container().GetNode().ChildCount(), 18u);
    }
    EXPECT_EQ(Slots(panel).begin()->second, 9'999);
    EXPECT_EQ(panel.Container().Height(), 1'200'000);
}

TEST_F(ScrollPanelTest, ADragBetweenRowsTakesNoMemory) {
    auto& panel = AddList<ScrollPanelVertical<int>>({300, 960}, 1, {300, 120});
    panel.UpdateItems(Numbers(1'000));
    const auto scroll = [&](float from, float to) {
        for (float y = from; y < to; ++y) {
            // Steps by one unit and stops before `to`, so the first run ends at 2400 and the
            // counted one at 2519.
            panel.Container().SetAnchoredY(y);
            // Called directly instead of through a frame, so that the count covers the panel's
            // work and not the rest of the engine's.
            panel.RearrangeItems();
        }
    };
    scroll(0, 2401);
    // The same rows stay in view, so only the content moves. (Switching an element's node on and off, as a
    // row enters or leaves, is the engine's to pay for.)
    EXPECT_EQ(CountAllocations([&] { scroll(2401, 2520); }), 0);
    EXPECT_EQ(Slots(panel).rbegin()->second, 20);
}

TEST_F(ScrollPanelTest, ATemplateWithoutAnElementIsRefused) {
    Node& node = Place(Ui(), {{0, 0}, {300, 300}});
    node.Add<ScrollView>().AddContent();
    // The template builds a bare node. Making the panel succeeds, and the missing element is
    // noticed only when the first one is needed.
    auto& panel = node.Add<ScrollPanelVertical<int>>(ElementTemplate{[](Node&) {}, {100, 100}});
    EXPECT_THROW(panel.UpdateItems(Numbers(3)), std::logic_error);
    EXPECT_EQ(panel.VisibleCount(), 0);
}

}  // namespace
}  // namespace quoffles
