#pragma once

#include <memory>
#include <string>

#include "objects/active/active_object.h"

namespace quoffles {

class BoardObjectFactory;

/// A clothes item lying on the board, where a gift box stood. The hedgehog picks it up in one step: it goes
/// into the player's storage and he puts it on. It keeps no state, so its kind alone restores it.
class Clothes final : public ActiveObject {
public:
    static constexpr std::string_view kGroup = "clothes";
    /// The clip that shows it on the grass.
    static constexpr std::string_view kLying = "stand";
    /// How far toward the front of its cell its picture is sorted.
    static constexpr Vec2 kFrontOfCell{0.6f, 0.6f};

    /// Makes the item of the record, not yet restored nor on the board.
    static Clothes& Create(BoardObjectFactory& factory, LevelObjectPtr record);

    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return std::string(kGroup); }
    /// No progress bar: it is one step.
    std::optional<Progress> GetTaskScheduledProgress() const override { return std::nullopt; }
    std::string GetHintDesc() const override;

protected:
    void OnCreate() override;
    std::vector<std::string> GetHighlightedClips() const override { return {}; }
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;
};

}  // namespace quoffles
