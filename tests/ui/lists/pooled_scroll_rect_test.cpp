/*
 * Checks a scrolling grid that makes cells only for the items in view and hands them on as the
 * content moves. Source plays the data source: it supplies the count, writes the item's index into
 * the cell's Label and records each call made to it. Tests set the count, call Init, move the
 * content and run a frame, then read from Shown which item each cell holds. Cells are 100 by 50
 * with gaps of 10, so columns repeat every 110 units and rows every 60.
 */
#include "ui/lists/pooled_scroll_rect.h"

#include "tests/support/widget_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;

struct Label : Component {
    // Differs from every valid index until a cell has been filled.
    int shown = -1;
};

class Source final : public Object, public IPooledDataSource {
public:
    int count = 0;
    int created = 0;
    int destroyed = 0;
    // The indices passed to SetCell, in call order, so a test can tell which items were bound and
    // how often.
    std::vector<int> set;

    int GetItemCount() override { return count; }
    void OnCreateCell(PooledCell&) override { ++created; }
    void OnDestroyCell(PooledCell&) override { ++destroyed; }
    void SetCell(PooledCell& cell, int index) override {
        set.push_back(index);
        cell.GetNode().Require<Label>().shown = index;
    }
};

class PooledScrollRectTest : public WidgetTest {
protected:
    // The default keeps plain calls short, while the typed test names its own rect class. Both
    // take the same constructor arguments.
    template <class Rect = PooledScrollRect>
    Rect& AddRect(Vec2 viewport, bool verticalGrid, int gridSize) {
        Node& node = Place(Ui(), {{0, 0}, viewport}, "List");
        auto& rect = node.Add<Rect>(PooledCellTemplate{[](Node& cell) { cell.Add<Label>(); }, {100, 50}},
                                    verticalGrid, gridSize);
        rect.SetSpacing(10, 10);
        rect.AddContent();
        RunFrames(1);
        return rect;
    }

    /// The item that each cell shows, in the order of CellList; -1 for a free one.
    static std::vector<int> Shown(const PooledScrollRect& rect) {
        std::vector<int> shown;
        for (const auto& cell : rect.CellList()) {
            shown.push_back(cell->DataSourceIndex);
            // Every call to Shown also checks that a free cell is switched off and a used one is
            // switched on.
            EXPECT_EQ(cell->GetNode().IsActiveSelf(), cell->DataSourceIndex != -1);
        }
        return shown;
    }

    Source m_Source;
};

TEST_F(PooledScrollRectTest, TheContentSpansTheGridOfItsItems) {
    struct Case {
        int count;
        bool verticalGrid;
        Vec2 size;
    };
    // Ten items in three columns fill four rows: 3 * 100 + 2 * 10 = 320 wide and 4 * 50 + 3 * 10 =
    // 230 high. Two items use only two columns, which gives 210, and no items give no size at all.
    for (const Case& c : {Case{10, true, {320, 230}}, Case{2, true, {210, 50}}, Case{10, false, {430, 170}},
                          Case{0, true, {0, 0}}}) {
        auto& rect = AddRect({300, 300}, c.verticalGrid, 3);
        m_Source.count = c.count;
        rect.Init(m_Source, m_Source);
        EXPECT_EQ(rect.Content().Size(), c.size) << c.count << (c.verticalGrid ? " vertical" : " horizontal");
        // Removed at once, so that no list of an earlier case still draws on m_Source when the
        // next one changes its count.
        rect.GetNode().DestroyNow();
    }
}

TEST_F(PooledScrollRectTest, OnlyTheCellsInViewExistAndScrollingHandsFreeOnesOnInTheirOrder) {
    auto& rect = AddRect({320, 100}, true, 3);
    m_Source.count = 1000;
    rect.Init(m_Source, m_Source);
    EXPECT_THAT(Shown(rect), ElementsAre(0, 1, 2, 3, 4, 5));
    // Item 4 is in column 1 and row 1. Its centre is at 110 + 50 = 160 across and 60 + 25 = 85
    // down, which is negative because y points up.
    EXPECT_EQ(rect.CellList().at(4)->GetNode().Require<Box>().AnchoredPosition(), Vec2(160, -85));

    rect.Content().SetAnchoredPosition({0, 60});
    RunFrames(1);
    // The view now covers 60 to 160. Row 0 ended at 50, so its three cells are free and take items
    // 6 to 8, while the cells of row 1 stay untouched in the list.
    EXPECT_THAT(Shown(rect), ElementsAre(6, 7, 8, 3, 4, 5));
    EXPECT_EQ(m_Source.created, 6);

    // A row that only touches the edge is out of view.
    rect.Content().SetAnchoredPosition({0, 110});
    RunFrames(1);
    EXPECT_THAT(Shown(rect), ElementsAre(6, 7, 8, 9, 10, 11));

    rect.Content().SetAnchoredPosition({0, 6000});
    RunFrames(1);
    EXPECT_EQ(m_Source.created, 6);
    // Row 100 starts at exactly 6000. All six cells come free in this jump and are filled again in
    // list order, without a new one being made.
    EXPECT_THAT(Shown(rect), ElementsAre(300, 301, 302, 303, 304, 305));
}

TEST_F(PooledScrollRectTest, ASyncKeepsThePlaceAndShowsWhatCameIntoView) {
    auto& rect = AddRect({320, 200}, true, 3);
    m_Source.count = 4;
    rect.Init(m_Source, m_Source);
    EXPECT_THAT(Shown(rect), ElementsAre(0, 1, 2, 3));

    m_Source.count = 12;
    m_Source.set.clear();
    rect.Sync(false);
    RunFrames(1);
    EXPECT_EQ(rect.Content().Size(), Vec2(320, 230));
    // The content grew to four rows, and the last starts at 180, inside the view of 200. The four
    // items shown before are bound again along with the eight new ones.
    EXPECT_THAT(m_Source.set, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(m_Source.created, 12);
}

TEST_F(PooledScrollRectTest, CellsAreDestroyedOnlyByANewStartOrWithTheView) {
    auto& rect = AddRect({320, 100}, false, 2);
    m_Source.count = 3;
    rect.Init(m_Source, m_Source);
    EXPECT_EQ(m_Source.created, 3);
    rect.Init(m_Source, m_Source);
    // A second Init gives up the three cells of the first and makes three new ones, even though
    // the source is the same.
    EXPECT_EQ(m_Source.destroyed, 3);
    EXPECT_EQ(m_Source.created, 6);
    rect.GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(m_Source.destroyed, 6);
}

TEST_F(PooledScrollRectTest, ATypedRectFillsTheCellsMainEntity) {
    auto& rect = AddRect<TypedPooledScrollRect<Label>>({320, 100}, true, 1);
    std::vector<std::string> calls;
    rect.Init([] { return 5; }, [&](Label& label, int index) { label.shown = index; },
              [&](Label&) { calls.push_back("create"); });
    // Rows start at 0 and 60 in a view of 100, so two of the five items get a cell.
    EXPECT_THAT(calls, ElementsAre("create", "create"));
    EXPECT_EQ(rect.CellList().at(1)->GetMainEntity<Label>()->shown, 1);
    // The main entity here is the Label. Asking for another type throws, although the cell's node
    // does have a Box.
    EXPECT_THROW(rect.CellList().at(1)->GetMainEntity<Box>(), std::logic_error);
}

}  // namespace
}  // namespace quoffles
