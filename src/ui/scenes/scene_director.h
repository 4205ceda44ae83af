#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/scene/singleton.h"
#include "ui/scenes/scene_switch_operation.h"

namespace quoffles {

class Camera;
class Curtains;
class Image;
class Label;

/// Switches between the game's scenes and owns the loading screen that covers a switch.
///
/// It also keeps a save transaction open, and ends it after every switch, every ten seconds and at a pause:
/// that is when staged saves reach the disk. None is open while a switch destroys and wakes scenes, so
/// save in Start or later, and never in a destroy hook. OnPause may save, pausing or resuming, and neither
/// begins nor ends a transaction: the director closes it after the last hook and opens it before the first.
class SceneDirector final : public Singleton<SceneDirector> {
public:
    // The targets of a switch, one at a time.
    static constexpr const char* SCENE_GAME = "game";
    static constexpr const char* SCENE_TRAVEL = "travel";
    static constexpr const char* SCENE_FRIEND_FARM = "friend_farm";
    // What each of them needs. The first switch loads these, and they stay.
    static constexpr const char* SCENE_SHARED = "shared";
    static constexpr const char* SCENE_DIALOGS = "dialogs";
    /// Loading this as the only scene restarts the game.
    static constexpr const char* SCENE_RESTART = "Scenes/restart";

    /// Adds a director with its camera, its curtains and the default loading screen.
    static SceneDirector& AddTo(Node& scene);
    SceneDirector(Camera& camera, Curtains& curtains);

    // ---- Switching

    /// Starts a switch without a fade. `keepScene` keeps the active scene until the new one is there, and
    /// `debug` reports the loads. Throws while another switch runs, and for a scene that is no target.
    std::shared_ptr<SceneSwitchOperation> AsyncSwitchToScene(std::string name, std::any params = {},
                                                             bool keepScene = false, bool debug = false);
    /// Fades out and starts a switch, which is dropped if refused. Without `autoFadeIn` it is the new
    /// scene's to call FadeIn.
    void SwitchToScene(std::string name, bool autoFadeIn, std::any params = {});
    /// The same, for a caller that runs it itself. It does not wait for the scenes.
    Routine ImplSwitchToScene(std::string name, bool autoFadeIn, std::any params = {});
    bool IsSwitching() const { return m_LoadingScene; }

    /// What the last switch was given.
    std::any sceneLoadParams;
    /// The name of the active scene, just before a switch unloads it.
    Signal<const std::string&> evWillUloadScene;

    // ---- Covering the screen. Without a director these do nothing.

    /// Each does nothing when the screen is that way already, or on its way there.
    static void FadeOut();
    static void FadeIn();
    /// Also while it is on its way there.
    static bool IsCovered();
    /// The screen is in sight and no fade is under way or waiting.
    static bool IsUncovered();
    /// Shows the loading screen at once.
    static void ShowPreload();
    /// Shows the bar, filled from 0 to 1, in place of the waiting texts.
    static void SetLoadProgress(float progress, std::string_view text);
    static void HideLoadProgress();

    // ---- The parts of the current loading screen. One that is missing is logged, and null.

    /// Its parent is the holder, which is shown and hidden.
    Image* LoadProgress();
    Label* LoadText();
    Label* WaitText();

    /// What the loading screens lie under.
    Node& Ground() const;
    /// The current one's path below the ground.
    std::string CurrentLoaderName() const;
    void SetCustomLoaderName(std::string name) { m_CustomLoaderName = std::move(name); }
    /// Has the parts looked for again.
    void ResetProgressFields();

private:
    void OnAwake() override;
    void Update() override;

    Routine RunSwitch(std::shared_ptr<SceneSwitchOperation> operation, std::string leaving, bool keepScene);
    void CompleteSwitch(const std::string& target, const std::string& leaving, bool keepScene);
    void UpdateTransaction();
    void UpdateWaitText();
    template <class Part>
    Part* FindPart(std::string_view name) const;

    Handle<Camera> m_Camera;
    Handle<Curtains> m_Curtains;
    bool m_LoadingScene = false;
    float m_TransactionTimer = 0;

    std::string m_CustomLoaderName;
    Handle<Image> m_LoadProgress;
    Handle<Label> m_LoadText;
    Handle<Label> m_WaitText;
    float m_WaitTextDelay = 0;
    int m_WaitTextNumber = 0;
};

}  // namespace quoffles
