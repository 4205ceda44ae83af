#pragma once

#include <string>

#include "economy/player/player_ports.h"
#include "engine/animation/tween.h"
#include "engine/scene/singleton.h"
#include "objects/scene/game_scene_port.h"
#include "save/game_state/farm_check.h"
#include "save/game_state/farm_ports.h"

namespace quoffles {

class Board;
class IOwnLevelProvider;

/// The controller of the two board scenes: "game", the player's own valley, and "friend_farm", a friend's
/// or a guest's. It loads the valley as its scene starts, hands on the follow-up work of a start, saves
/// locally after every frame in which something marked the game dirty, saves at a pause, answers the find
/// of another farm of the player's on the server, and shows the button that cancels the hedgehog's work.
/// A service of its scene; it provides IGameScene, Whereabouts, and for the remote save HomeValley and
/// FarmDescriber.
///
/// Its work is split by subject: its life (game_scene.cpp), saving (game_scene_saving.cpp), the previous
/// valley (game_scene_previous_valley.cpp), the buildings repaired at the start (game_scene_repairs.cpp) and
/// the cancel-actions button (cancel_actions_button.cpp).
class GameScene final : public Singleton<GameScene>,
                        public IGameScene,
                        public Whereabouts,
                        public HomeValley,
                        public FarmDescriber {
public:
    /// Seconds after the own valley's start at which the travel backpack is emptied.
    static constexpr double kPurgeBackpackDelay = 0.4;

    /// `ownLevel` is the source of the own valley, and is not used in a friend's.
    GameScene(ValleyMode valleyMode, IOwnLevelProvider* ownLevel);

    // ---- IGameScene
    ValleyMode GetValleyMode() const override { return m_ValleyMode; }
    Hedgehog* GetHedgehog() const override { return m_Hedgehog.Get(); }
    void SetDirty() override;
    void SaveGame(bool quit = false) override;
    void SaveGameIfDirty() override;
    void ShowCancelActionsButton() override;
    void HideCancelActionsButton() override;

    // ---- Whereabouts
    bool IsInFriendValley() const override { return m_ValleyMode == ValleyMode::FRIEND; }
    bool HasBoardCamera() const override;

    // ---- HomeValley and FarmDescriber
    bool IsHomeValleyLoaded() const override;
    void DescribeFarm(RemoteFarmSerializationData::Descriptor& desc) const override;

    /// Set by the scene's builder.
    void SetHedgehog(Handle<Hedgehog> hedgehog) { m_Hedgehog = std::move(hedgehog); }
    /// Under the modes' pieces of the HUD.
    static constexpr int kHudSortOrder = 55;
    /// The button, scaled to nothing while hidden, on a canvas of its own below `root`. Its tap cancels the
    /// hedgehog's work.
    void AddCancelActionsButton(Node& root);
    void SetCancelActionsButton(Node& button) { m_CancelActionsButton = button; }

    bool IsDirty() const { return m_SaveMark; }
    /// -1 while the button is hidden.
    int CancelButtonVisibility() const { return m_CancelButtonVisibilityMonitor; }
    /// The valley has been put on the board: false until the start's load is over.
    bool IsStarted() const { return m_Started; }

    // ---- The previous valley: the two answers, false when the server did not go along
    Task<bool> KeepCurrentValley();
    Task<bool> SwitchToValley(PreviousValley valley);

private:
    void OnAwake() override;
    void Start() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    Routine RunStart();
    Task<> LoadOwnValley();
    Task<> LoadFriendValley();
    void WatchSaveTriggers();
    /// Finishes the bridges and other buildings that the player's achievements and quests have repaired,
    /// should the board show them unfinished, and opens the areas behind them.
    static void FixBuildingsAndBridges(Board& board);
    void OnAdminFeaturesChanged(bool on);
    void OnPreviousValleyFound(const PreviousValley& valley);
    void CheckRemoteFarm() const;
    void AnimateCancelButton(float scale);

    ValleyMode m_ValleyMode;
    IOwnLevelProvider* m_OwnLevelProvider;
    Handle<Hedgehog> m_Hedgehog;
    Handle<Node> m_CancelActionsButton;
    Tween m_CancelButtonTween;
    int m_CancelButtonVisibilityMonitor = -1;
    bool m_SaveMark = false;
    bool m_Started = false;
};

}  // namespace quoffles
