#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/board/garbage.h"
#include "engine/data/json_members.h"
#include "objects/active/active_object.h"

namespace quoffles {

class BoardObjectFactory;
class BoardObjectKinds;
class Random;

/// Bushes, trees, stumps, stones, grass and brushwood that cover the valley. The hedgehog hits one with
/// its tool a number of times (its stamina); each hit reports a kick and may drop loot, and the last one
/// reports the cut and takes it off the board. In a friend's valley it is cleared for visit action points.
///
/// Its saved state is the hit count and the hits done, written only once a hit has been done: intact
/// garbage draws a new hit count at every load.
class Garbage final : public ActiveObject {
public:
    static constexpr std::string_view kGroup = "garbage";
    /// A visitor helps with it in a friend's valley, for action points.
    static constexpr bool kTappableInFriendValleys = true;
    static constexpr std::string_view kSavedAction = "cut";
    /// The stream of the game's chance that draws hit counts, so that more or fewer wild things in the
    /// valley shift nothing else that the game draws.
    static constexpr std::string_view kHitsChance = "garbage hits";

    struct GarbageLevelObjectParams {
        std::string action;
        int steps = 0;
        int progress = 0;

        void Members(JsonMembers& m) {
            m("action", action);
            m("steps", steps);
            m("progress", progress);
        }
    };

    /// The hit count of a fresh object of the row in a valley of that mode: in the own valley from
    /// `minStamina` up to but without `maxStamina`; in a friend's 2 or 3, 4 or 5, or `minStamina` itself
    /// for 3 and 4. Throws std::invalid_argument for any other mode.
    static int DrawHitCount(const Data::GarbageItem& row, ValleyMode mode, Random& random);

    /// Makes the object of the record, not yet restored nor on the board. Throws std::invalid_argument,
    /// before anything is made, for a kind without a row of the garbage table and for an unexpected mode.
    static Garbage& Create(BoardObjectFactory& factory, LevelObjectPtr record, const Data::GarbageItem& row,
                           Random& random);
    /// The same, with the row of the shipped table and the game's stream of hit counts.
    static Garbage& Create(BoardObjectFactory& factory, LevelObjectPtr record);

    // ---- What it is

    bool CanMove() const override { return false; }
    /// In a friend's valley only garbage that costs nothing to hit.
    bool CanSelect() const override;
    std::string Group() const override { return std::string(kGroup); }
    AnimationPtr MainAnimation() const override;

    const std::string& GarbageGroup() const { return m_GarbageGroup; }
    bool IsEventGarbage() const { return m_IsEventGarbage; }
    bool UseEnergy() const { return m_UseEnergy; }
    const Data::GarbageItem& Row() const { return *m_Row; }
    int CurrentAnimationStep() const { return m_CurrentAnimationStep; }
    int AnimationStepsCount() const { return m_AnimationStepsCount; }

    // ---- Its actions, by the valley's mode. Each throws std::invalid_argument for an unexpected mode.

    std::string KickAction() const;
    std::string CutAction() const;
    /// Own valley only.
    std::string SuperCutAction() const;
    std::string KickActionForDrop() const;
    std::string CutActionForDrop() const;
    /// The hedgehog's animation for a hit.
    std::string HitAnimation(bool supertool) const;

    // ---- ActiveObject

    bool IsSupertoolApplicable() const override { return m_UseEnergy; }
    const HandTool& RequiredTool() const override;
    std::optional<NKind> ActionPrice() const override;
    std::string GetHintDesc() const override;
    std::vector<std::string> GetHintIconNames() const override;

    // ---- The damage clip

    /// The number of the step clip that the progress of the task calls for.
    int CalculateAnimationStep() const;
    /// Shows that step's clip when it changed, or always with `force`.
    void SyncAnimation(bool force);

    Json GetLevelObjectParams() const override;

protected:
    void OnCreate() override;
    void ImplRestore(const Json& params) override;
    std::vector<std::string> GetHighlightedClips() const override;
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;

private:
    const Data::GarbageItem* m_Row = nullptr;
    int m_CurrentAnimationStep = 0;
    int m_AnimationStepsCount = 0;
    std::string m_GarbageGroup;
    bool m_IsEventGarbage = false;
    bool m_UseEnergy = false;
};

/// Garbage joins with the prefix "ga".
void RegisterGarbageKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
