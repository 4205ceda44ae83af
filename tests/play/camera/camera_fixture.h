#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/grid/isometric.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/screen.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "tests/board/board_fixture.h"
#include "tests/support/engine_test.h"

namespace quoffles {

/// Hears what the camera hands to the tap dispatch.
class RecordingTaps final : public Component, public BoardTaps {
public:
    void UpdateChangePosition(Vec2 pos, bool block) override { changes.emplace_back(pos, block); }
    bool UpdateClick(Vec2 pos) override {
        clicks.push_back(pos);
        return clickUsed;
    }
    void BeginAutoClick(Vec2 pos) override { autoClicks.push_back(pos); }
    bool StopAutoClick() override {
        ++stops;
        return false;
    }
    void SelectObject(BoardObject* obj, bool /*transparentTop*/) override { selected = obj; }
    BoardObject* LastSelectObject() const override { return selected; }

    std::vector<std::pair<Vec2, bool>> changes;
    std::vector<Vec2> clicks;
    std::vector<Vec2> autoClicks;
    int stops = 0;
    bool clickUsed = false;
    BoardObject* selected = nullptr;

private:
    void Wake() override { Port<BoardTaps>::Provide(*this); }
};

/// A camera over a board of 40 by 40 cells, upright at 540 by 960, with the tap dispatch recorded.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Service<Screen>().Resize({540, 960});
        Node& lens = Root().AddChild("Camera");
        camera = lens.Add<Camera>();
        boardFixture.emplace(Root());
        boardFixture->board.Grid().SetAreaUnlocked(1, true);
        Node& view = Root().AddChild("View");
        taps = view.Add<RecordingTaps>();
        area = view.Add<AreaManager>(*camera, Map());
        area->SetBoard(boardFixture->board);
        area->Init();
        RunFrames();
    }

    /// Larger than the board, and than the view at any zoom.
    static Rect Map() { return {{-40, -30}, {40, 30}}; }

    /// What the camera shows at a screen point.
    Vec2 WorldAt(Vec2 screen) const { return camera->ScreenToWorld(screen); }
    Vec2 CellAt(Vec2 screen) const { return Vec2(Isometric::ScreenToPos(WorldAt(screen))); }
    /// The board point under a screen point, fractions and all.
    Vec2 PointAt(Vec2 screen) const { return Isometric::ScreenToPoint(WorldAt(screen)); }

    static PointerEvent At(Vec2 position, Vec2 delta = {}) {
        return {.position = position, .delta = delta, .pressPosition = position};
    }

    Handle<Camera> camera;
    std::optional<BoardFixture> boardFixture;
    Handle<RecordingTaps> taps;
    Handle<AreaManager> area;
};

}  // namespace quoffles
