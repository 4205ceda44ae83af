/*
 * Times three parts of the engine on generated fields: a whole frame of swaying sprites, the
 * rasterizing of one finished frame, and a nearest-shape query. Scatter fills the active scene and
 * lets its caller dress each node. The two sprite benchmarks share BuildSwayingField, which also
 * sets up the screen and camera and runs a first frame.
 */
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/hit_shapes.h"
#include "engine/graphics/rasterizer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"

namespace quoffles {
namespace {

constexpr double kStep = 1.0 / 60;

// The angle stays between -3 and 3 and follows both the time and the node's x, so columns sway out
// of step.
class Swaying : public Component {
    void Update() override {
        GetNode().SetRotation(3 * std::sin(static_cast<float>(Time::Now()) + GetNode().Position().x));
    }
};

/// One node on each unit square of a field, in no order of depth.
template <class Dress>
void Scatter(Vec2i field, Dress dress) {
    const int count = field.x * field.y;
    for (int i = 0; i < count; ++i) {
        // 7919 is prime and divides neither 5,000 nor 20,000, so each square is taken exactly
        // once. With 100 by 50 squares, i = 1 gives place 2919, which is column 19 of row 29. The
        // product fits an int up to some 271,000 squares.
        const int place = i * 7919 % count;
        const Vec2 position = Vec2(place % field.x, place / field.x) + 0.5f;
        Node& node = Service<Scenes>().Active().AddChild("Thing");
        // The x part stays below 0.2 on these fields, so it only orders nodes within a row and no
        // two share a depth.
        node.SetPosition(Vec3(position, position.y + position.x / 1000));
        dress(node);
    }
}

/// 5,000 sprites that all move in every frame; the camera sees 40 by 25 of them.
void BuildSwayingField() {
    const SpritePtr sprite =
        Sprite::FromTexture("bush", std::make_shared<Texture>(Bitmap({90, 90}, {0, 160, 0, 255})));
    Scatter({100, 50}, [&](Node& node) {
        node.Add<SpriteDrawable>(sprite);
        node.Add<Swaying>();
    });
    Service<Screen>().Resize({1920, 1200});
    auto& camera = Service<Scenes>().Active().AddChild("Camera").Add<Camera>();
    camera.GetNode().SetPosition(Vec2(50, 22.5f));
    // Half the height of the view: 25 units high, and 40 wide at the screen's ratio of 1.6.
    camera.SetSize(12.5f);
    // TakeScreenshot runs no frame of its own and rasterizes the one left by this call.
    Engine::Current().RunFrame(kStep);
}

/// The goal is 1 ms.
void UpdateAndBatchSprites(benchmark::State& state) {
    Engine engine;
    BuildSwayingField();
    for ([[maybe_unused]] auto _ : state) engine.RunFrame(kStep);
    const DrawList& frame = Service<Renderer>().Frame();
    state.counters["on_screen"] = static_cast<double>(frame.Vertices().size()) / 4;
    state.counters["batches"] = static_cast<double>(frame.Batches().size());
}
BENCHMARK(UpdateAndBatchSprites)->Unit(benchmark::kMillisecond);

void TakeScreenshot(benchmark::State& state) {
    Engine engine;
    BuildSwayingField();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Rasterize(Service<Renderer>().Frame()));
}
BENCHMARK(TakeScreenshot)->Unit(benchmark::kMillisecond);

/// Among 20,000 shapes, of which one moves between queries.
void QueryHitShapes(benchmark::State& state) {
    Engine engine;
    const Figure figure = FigureOf(Rect{{-0.7f, -0.7f}, {0.7f, 0.7f}});
    Scatter({200, 100}, [&](Node& node) { node.Add<HitShape>(figure); });
    Node& walker = Service<Scenes>().Active().Child(0);
    HitShapes& shapes = Service<HitShapes>();
    // Whatever the first query has to set up is done before the timing.
    shapes.Nearest({});

    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Visits all 20,000 places before it repeats one; the first is 7919, at x = 119 and y =
        // 39.
        step = (step + 7919) % 20'000;
        walker.SetPosition(Vec2(step % 200, step / 200));
        benchmark::DoNotOptimize(shapes.Nearest({.point = walker.Position(), .radius = 0.25f}));
    }
}
BENCHMARK(QueryHitShapes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quoffles
