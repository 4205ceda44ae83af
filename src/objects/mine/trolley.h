#pragma once

#include <memory>
#include <string>
#include <vector>

#include "objects/active/active_object.h"
#include "objects/mine/mine.h"

namespace quoffles {

/// The mine's trolley, on which the hedgehog works: he loads it while the mine prepares, and empties it
/// when it is back. It shows how full it is. Never saved: its mine makes it at every restore.
class Trolley final : public ActiveObject {
public:
    static constexpr std::string_view kKind = "trolley";
    /// The rails, and the empty trolley while it is loaded.
    static constexpr std::string_view kTrolleyClip = "trolley";
    /// "trolley_1" (full) to "trolley_5" (empty), while it is emptied.
    static constexpr std::string_view kStageClip = "trolley_{0}";

    /// A trolley at the mine's place, with the footprint of the mine's trolley row of the parts table and
    /// the clips of the mine's kind, below the mine's node. Not yet on the board. Throws std::runtime_error
    /// when the mine has no board or its kind no trolley row.
    static Trolley& Create(Mine& mine, const std::string& parameters);

    Mine* GetMine() const { return m_Mine.Get(); }
    /// Shows the trolley for the mine's phase: loaded, away, or as full as the blows so far leave it.
    void UpdateAppearance();
    /// 1 to 5, as the unloading has gone; for tests.
    int UnloadingStage() const;
    /// Whether the trolley stands beside the mine, for tests.
    bool Shown() const { return m_Shown; }

    std::string ColliderCacheKey() const override;
    bool CanMove() const override { return false; }
    bool CanSelect() const override;
    bool Persistent() const override { return false; }
    std::string Group() const override { return "mine"; }
    AnimationPtr MainAnimation() const override;
    /// Never written: the trolley is not saved.
    Json GetLevelObjectParams() const override;
    std::string GetHintDesc() const override;
    std::shared_ptr<IActiveObjectTask> GetAssignedTask(const std::string& action) override;

protected:
    std::vector<std::string> GetHighlightedClips() const override { return {std::string(C_MAIN)}; }
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;

private:
    void Show(std::string_view clip);
    void Hide();

    Handle<Mine> m_Mine;
    MineState m_LastSyncedState = MineState::MINING;
    bool m_Shown = false;
};

}  // namespace quoffles
