/*
 * Pins down which data and looks an AbstractView draws with, and when it calls StopExecutable()
 * and Draw(), through a view that writes both calls to the fixture's trace.
 */
#include "ui/views/abstract_view.h"

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

struct Counts {
    int amount = 0;
};
struct Looks {
    std::string style;
};

class CountView final : public AbstractView<Counts, Looks> {
public:
    explicit CountView(std::string& trace) : m_Trace(trace) {}

    void StopExecutable() override { m_Trace += "stop "; }

private:
    void Draw() override { m_Trace += fmt::format("draw({} {}) ", CurData().amount, CurArgs().style); }

    std::string& m_Trace;
};

class AbstractViewTest : public EngineTest {
protected:
    std::string trace;
};

TEST_F(AbstractViewTest, DrawsFromItsOwnCopiesAndStopsItsWorkFirst) {
    CountView& view = Root().AddChild("view").Add<CountView>(trace);
    EXPECT_EQ(view.CurData().amount, 0);
    EXPECT_EQ(view.CurArgs().style, "");

    Counts counts{3};
    view.Refresh(counts, Looks{"gold"});
    // Changes only the caller's copy; the bare Refresh() must still draw 3.
    counts.amount = 4;
    view.Refresh();
    EXPECT_EQ(std::exchange(trace, {}), "stop draw(3 gold) stop draw(3 gold) ");

    // Data given alone leaves the looks as they were, here gold.
    view.Refresh(Counts{5});
    EXPECT_EQ(std::exchange(trace, {}), "stop draw(5 gold) ");

    // A hidden view leaves nothing running, and is drawn again only when it is refreshed.
    view.GetNode().SetActive(false);
    view.GetNode().SetActive(true);
    EXPECT_EQ(std::exchange(trace, {}), "stop ");
    // Hiding the view writes to the trace, which as a member of this fixture is destroyed before
    // its EngineTest base. The view has to go first.
    view.GetNode().DestroyNow();
}

}  // namespace
}  // namespace quoffles
