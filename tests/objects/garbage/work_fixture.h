#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "board/animation/board_pictures.h"
#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "core/actions/action_bus.h"
#include "engine/runtime/service.h"
#include "objects/active/active_object.h"
#include "objects/garbage/step_clips.h"
#include "objects/tasks/task.h"
#include "tests/economy/player_fixture.h"

namespace quoffles {

/// A clip of pictures named after it, and a shadow as its last frame.
inline AnimationPtr StillClip(std::string name, int frames = 2) {
    auto clip = std::make_shared<VOAnimation>();
    clip->name = std::move(name);
    clip->frameCount = frames;
    for (int f = 0; f < frames; ++f) {
        auto frame = std::make_shared<Frame>();
        frame->imageArray.push_back(
            {.sprite = std::make_shared<Sprite>(Sprite{.name = fmt::format("{}_{}", clip->name, f)})});
        clip->frames.push_back(std::move(frame));
    }
    return clip;
}

/// A player, the pictures of board objects, and a board of 40 by 40 cells from (-5, -5), open all over,
/// on which the hedgehog's work on an object is done step by step. It notes every deed that is reported.
class WorkTest : public PlayerTest {
protected:
    struct KindArt {
        std::string kind;
        std::vector<std::string> clips;
        Vec2i size{1, 1};
    };

    explicit WorkTest(std::vector<KindArt> kinds) : m_Art(MakeArt(kinds)) {
        Root().AddChild("Pictures").Add<BoardPictures>();
        AddPlayer();
        Service<ActionBus>().evDeed.Connect(Root(), [this](const Deed& deed) {
            deeds.push_back(fmt::format("{} {}", deed.action, deed.kind));
        });
        Provide<ImportLevelData>(m_Art);
    }

    static ImportLevelData MakeArt(const std::vector<KindArt>& kinds) {
        ImportLevelData::Kinds art;
        for (const KindArt& kind : kinds) {
            auto clips = std::make_shared<AnimationSet>();
            for (const std::string& clip : kind.clips) (*clips)[clip] = StillClip(clip);
            art[kind.kind] = {.animations = clips, .size = kind.size};
        }
        return ImportLevelData(std::move(art));
    }

    static std::vector<Areas> OneArea() {
        Areas area;
        for (int y = -5; y < 35; ++y) {
            for (int x = -5; x < 35; ++x) area.expansions.emplace_back(x, y);
        }
        return {area};
    }

    BoardObjectFactory Factory(ValleyMode mode = ValleyMode::SELF) { return {board, parent, mode, &m_Art}; }

    static LevelObjectPtr Record(std::string_view kind, Cell pos, std::optional<std::string> param = {}) {
        return std::make_shared<LevelObject>(LevelObject::Create(kind, pos, std::move(param)));
    }

    /// Taps once and lets the hedgehog do the step at once. False when no step ran.
    static bool Hit(ActiveObject& object) {
        const std::shared_ptr<IActiveObjectTask> task = object.GetAssignedTask(object.ActionType());
        return task && task->Schedule() && task->Execute();
    }

    /// The name of the clip that shows the object's damage.
    static std::string StepShown(const BoardObject& object) {
        const AnimationPtr clip = StepClips::Shown(object);
        return clip ? clip->name : "";
    }

    std::vector<std::string> TakeDeeds() { return std::exchange(deeds, {}); }

    ImportLevelData m_Art;
    Board board{std::make_unique<GameGrid>(OneArea(), Vec2i(40, 40), Cell(-5, -5)), {}};
    Node& parent = Root().AddChild("Board");
    std::vector<std::string> deeds;
};

}  // namespace quoffles
