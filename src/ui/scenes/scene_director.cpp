/*
 * Switches scenes behind the curtains and renews the save transaction between switches.
 * SwitchToScene closes the curtains and calls AsyncSwitchToScene, which checks the request and
 * starts RunSwitch; the operation's completion event then leads to CompleteSwitch. m_LoadingScene
 * is set in between, which refuses a second switch and halts the transaction timer. The static
 * helpers reach the curtains and the loading screen through the instance, and tolerate its
 * absence.
 */
#include "ui/scenes/scene_director.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/graphics/camera.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "save/container/transaction.h"
#include "sdk/lang/lang.h"
#include "ui/loading/loading_screen.h"
#include "ui/scenes/curtains.h"

namespace quoffles {
namespace {

constexpr std::array kTargets{SceneDirector::SCENE_GAME, SceneDirector::SCENE_TRAVEL,
                              SceneDirector::SCENE_FRIEND_FARM};
// A switch loads these along with its target if they are not loaded yet.
constexpr std::array kDependencies{SceneDirector::SCENE_SHARED, SceneDirector::SCENE_DIALOGS};

constexpr float kTransactionSeconds = 10;
constexpr float kWaitTextSeconds = 2;

/// Outlasts a restart of the game.
struct SwitchHistory {
    bool firstTransaction = true;
};

void EndTransaction() {
    // With none open this does nothing, so the timer, the engine's hooks and a switch can call it
    // without knowing which of them came last.
    if (FS::Transaction::IsOpen()) FS::Transaction::End();
}

void RestartTransaction() {
    EndTransaction();
    FS::Transaction::Begin();
}

Node& HolderOf(const Image& bar) {
    // The bar must have a parent, as the pointer is not checked. FindPart looks it up by a path of
    // loader and name, so one exists.
    return *bar.GetNode().Parent();
}

}  // namespace

SceneDirector& SceneDirector::AddTo(Node& scene) {
    const auto build = [](Node& node) {
        Camera& camera = node.AddChild("Camera").Add<Camera>();
        camera.SetMain(false);
        camera.SetClearColor(LoadingScreen::kSky);
        // RunSwitch turns it on before the old scene is unloaded, and CompleteSwitch turns it off
        // once the target is active.
        camera.SetEnabled(false);
        Curtains& curtains = Curtains::AddTo(node);
        LoadingScreen::AddDefault(curtains.Ground());
        node.Add<SceneDirector>(camera, curtains);
    };
    return scene.AddChild("SceneDirector", build).Require<SceneDirector>();
}

SceneDirector::SceneDirector(Camera& camera, Curtains& curtains) : m_Camera(camera), m_Curtains(curtains) {
    m_DontDestroy = true;
}

// The pause hooks get a transaction of their own, so one that throws cannot cancel what was staged in play.
void SceneDirector::OnAwake() {
    Engine& engine = Engine::Current();
    engine.evPauseChanged.Connect(*this, [](bool /*paused*/) { RestartTransaction(); });
    engine.evHalting.Connect(*this, EndTransaction);
}

std::shared_ptr<SceneSwitchOperation> SceneDirector::AsyncSwitchToScene(std::string name, std::any params,
                                                                        bool keepScene, bool debug) {
    // Both checks come before any state changes, so a refused call leaves the running switch and
    // its parameters alone. Both exceptions are kinds of std::logic_error, which ImplSwitchToScene
    // catches.
    if (m_LoadingScene) throw std::logic_error("Another scene is already being loaded");
    if (std::ranges::find(kTargets, name) == kTargets.end()) {
        throw std::invalid_argument(fmt::format("Cannot switch to the scene '{}'", name));
    }
    sceneLoadParams = std::move(params);
    m_LoadingScene = true;

    const Scenes& scenes = Service<Scenes>();
    const auto operation = std::make_shared<SceneSwitchOperation>(name, debug);
    for (const char* needed : kDependencies) {
        if (!scenes.IsLoaded(needed)) operation->AddDependency(needed);
    }

    const std::string leaving = scenes.Active().Name();
    // CompleteSwitch unloads a kept scene by name and could not tell the old one from the new, so
    // a switch to the active scene unloads it first.
    if (leaving == name) keepScene = false;
    // The names are captured by value because the event can fire after this method has returned.
    operation->evSwithOperationComplete.Connect(*this,
                                                [=, this] { CompleteSwitch(name, leaving, keepScene); });
    // Raised before RunSwitch starts, while the scene being left is still loaded.
    evWillUloadScene.RaiseGuarded(leaving);
    StartTask(RunSwitch(operation, leaving, keepScene));
    return operation;
}

Routine SceneDirector::RunSwitch(std::shared_ptr<SceneSwitchOperation> operation, std::string leaving,
                                 bool keepScene) {
    if (!keepScene) {
        m_Camera->SetEnabled(true);
        co_await Service<Scenes>().Unload(leaving);
        // A restart that came first has taken away the services on which the new scenes would wake.
        if (Service<Scenes>().IsLoaded(SCENE_RESTART)) co_return;
        // The first switch leaves an open transaction to CompleteSwitch. Later ones end it here,
        // after the unload, so it stays open while the old scene goes.
        const bool isFirst = std::exchange(Service<SwitchHistory>().firstTransaction, false);
        if (!isFirst) EndTransaction();
    }
    co_await operation->Execute();
}

void SceneDirector::CompleteSwitch(const std::string& target, const std::string& leaving, bool keepScene) {
    m_LoadingScene = false;
    RestartTransaction();
    Service<SwitchHistory>().firstTransaction = false;

    Scenes& scenes = Service<Scenes>();
    // A kept scene goes only now that the operation is complete; otherwise RunSwitch has unloaded
    // it already.
    if (keepScene) scenes.Unload(leaving);
    scenes.SetActive(target);
    m_Camera->SetEnabled(false);
}

void SceneDirector::SwitchToScene(std::string name, bool autoFadeIn, std::any params) {
    StartRoutine(ImplSwitchToScene(std::move(name), autoFadeIn, std::move(params)));
}

Routine SceneDirector::ImplSwitchToScene(std::string name, bool autoFadeIn, std::any params) {
    co_await m_Curtains->Close();
    // A refusal is only logged, so the curtains can still open again below instead of leaving the
    // game covered.
    try {
        AsyncSwitchToScene(name, std::move(params));
    } catch (const std::logic_error& refusal) {
        Log::Info("No switch to '{}': {}", name, refusal.what());
    }
    if (autoFadeIn) co_await m_Curtains->Open();
}

void SceneDirector::FadeOut() {
    // IsOpen reflects the last request, so repeated calls queue a single fade. Before the first
    // opening it is false, and this does nothing.
    if (HasInstance() && Instance()->m_Curtains->IsOpen()) Instance()->m_Curtains->Close();
}

void SceneDirector::FadeIn() {
    if (HasInstance() && !Instance()->m_Curtains->IsOpen()) Instance()->m_Curtains->Open();
}

bool SceneDirector::IsCovered() {
    return HasInstance() && !Instance()->m_Curtains->IsOpen();
}

bool SceneDirector::IsUncovered() {
    // While an opening is still running, both this and IsCovered are false: the curtains count as
    // open, but their canvas is shown until the fade ends.
    return !HasInstance() || (Instance()->m_Curtains->IsOpen() && !Instance()->m_Curtains->IsCanvasShown());
}

void SceneDirector::ShowPreload() {
    if (HasInstance()) Instance()->m_Curtains->ShowCanvas();
}

void SceneDirector::SetLoadProgress(float progress, std::string_view text) {
    if (!HasInstance()) return;
    if (Label* label = Instance()->LoadText()) label->SetText(text);
    if (Image* bar = Instance()->LoadProgress()) {
        bar->SetFill(progress);
        // Has to follow LoadProgress, which hides the holder when it first finds the bar.
        HolderOf(*bar).SetActive(true);
    }
}

void SceneDirector::HideLoadProgress() {
    if (!HasInstance()) return;
    if (const Image* bar = Instance()->LoadProgress()) HolderOf(*bar).SetActive(false);
}

template <class Part>
Part* SceneDirector::FindPart(std::string_view name) const {
    // The path starts with the current loader's name, so parts of the same name under another
    // loader are not picked up.
    const std::string path = fmt::format("{}/{}", CurrentLoaderName(), name);
    const Node* node = Ground().Find(path);
    Part* part = node ? node->Get<Part>() : nullptr;
    if (part) {
        part->SetEnabled(true);
    } else {
        Log::Error("not found obj by n='{}'", path);
    }
    return part;
}

Image* SceneDirector::LoadProgress() {
    if (!m_LoadProgress) {
        m_LoadProgress = FindPart<Image>(LoadingScreen::kLoadProgressName);
        // A miss is not remembered; the next call searches again.
        if (!m_LoadProgress) return nullptr;
        Node& holder = HolderOf(*m_LoadProgress);
        if (auto* groove = holder.Get<Image>()) groove->SetEnabled(true);
        holder.SetActive(false);
    }
    return m_LoadProgress.Get();
}

Label* SceneDirector::LoadText() {
    if (!m_LoadText) m_LoadText = FindPart<Label>(LoadingScreen::kLoadTextName);
    return m_LoadText.Get();
}

Label* SceneDirector::WaitText() {
    if (!m_WaitText) m_WaitText = FindPart<Label>(LoadingScreen::kWaitTextName);
    return m_WaitText.Get();
}

Node& SceneDirector::Ground() const {
    return m_Curtains->Ground();
}

std::string SceneDirector::CurrentLoaderName() const {
    return m_CustomLoaderName.empty() ? LoadingScreen::kLoaderDefault : m_CustomLoaderName;
}

void SceneDirector::ResetProgressFields() {
    // With the handles empty, the next use of each part searches under the loader that is current
    // by then.
    m_LoadProgress = nullptr;
    m_LoadText = nullptr;
    m_WaitText = nullptr;
}

void SceneDirector::Update() {
    // During a switch, RunSwitch and CompleteSwitch decide when the transaction ends and begins.
    if (!m_LoadingScene) UpdateTransaction();
    if (m_Curtains->IsCanvasShown()) UpdateWaitText();
}

void SceneDirector::UpdateTransaction() {
    // The timer is tested before it is reduced, so the restart comes one frame after it drops
    // below zero. With 0.01 s left, a frame of 0.03 s takes it to -0.02, and the next frame
    // restarts the transaction.
    if (m_TransactionTimer >= 0) {
        m_TransactionTimer -= Time::Delta();
        return;
    }
    RestartTransaction();
    m_TransactionTimer = kTransactionSeconds;
}

void SceneDirector::UpdateWaitText() {
    const Image* bar = LoadProgress();
    Label* text = bar ? WaitText() : nullptr;
    if (!text) return;

    // A visible progress bar takes the place of the waiting text.
    if (HolderOf(*bar).IsActiveSelf()) {
        text->GetNode().SetActive(false);
    } else if (m_WaitTextDelay >= 0) {
        m_WaitTextDelay -= Time::Delta();
    } else {
        text->SetText(Lang::GetString(m_WaitTextNumber == 0 ? "load_wait1" : "load_wait2"));
        text->GetNode().SetActive(true);
        // Flips between 0 and 1, so the two texts take turns, each staying for about two seconds.
        m_WaitTextNumber = 1 - m_WaitTextNumber;
        m_WaitTextDelay = kWaitTextSeconds;
    }
}

}  // namespace quoffles
