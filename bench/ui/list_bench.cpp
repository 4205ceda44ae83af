#include <numeric>

#include <benchmark/benchmark.h>

#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/image.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr float kRowHeight = 120;
constexpr float kViewHeight = 960;

/// A row as lists have them: a plate with a text that changes with the item.
class Row : public BaseElement<int> {
public:
    void AssignData(const int& item) override {
        SetData(item);
        m_Label->SetText(fmt::format("Row {}", item));
    }

private:
    void Wake() override {
        Node& node = GetNode();
        node.Add<Image>(Color::Hex(0xfffaf0));
        m_Label = AddWidget<Label>(node, "Text");
        m_Label->GetBox().Stretch();
    }

    Handle<Label> m_Label;
};

/// A list of `rows` rows, which moves by a screen and a half a second, a screen to either side of its
/// middle, and back, as a finger would keep it moving.
void ScrollLongList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Engine engine;
    Service<Screen>().Resize({540, 960});
    Node& canvas = AddWidget<ScreenCanvas>(Service<Scenes>().Active(), "Canvas").GetNode();
    Node& list = AddBox(canvas, "List").SetSize({540, kViewHeight}).GetNode();
    list.Add<ScrollView>(kVertical).AddContent();
    auto& panel = list.Add<ScrollPanelVertical<int>>(
        ElementTemplate{[](Node& node) { node.Add<Row>(); }, {500, kRowHeight}, "Row"});
    std::vector<int> items(static_cast<std::size_t>(rows));
    std::iota(items.begin(), items.end(), 0);
    panel.UpdateItems(items);

    const float middle = std::max(0.0f, (static_cast<float>(rows) * kRowHeight - kViewHeight) / 2);
    const float reach = std::min(middle, kViewHeight);
    Box& content = panel.Container();
    float offset = 0;
    float way = kViewHeight * 1.5f * static_cast<float>(kStep);
    for ([[maybe_unused]] auto _ : state) {
        if (std::abs(offset + way) > reach) way = -way;
        offset += way;
        content.SetAnchoredY(middle + offset);
        engine.RunFrame(kStep);
    }
    state.counters["live"] = panel.VisibleCount();
    state.counters["made"] = static_cast<double>(content.GetNode().ChildCount());
}
BENCHMARK(ScrollLongList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quoffles
