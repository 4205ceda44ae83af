#include "app/scenes/scene_builders.h"
#include "engine/input/input_manager.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas/canvas.h"
#include "save/container/transaction.h"
#include "sdk/facade/corvane.h"
#include "ui/loading/loading_screen.h"
#include "ui/scenes/restart_survivor.h"

namespace quoffles {
namespace {

bool SurvivesRestart(const Node& node) {
    return node.Get<InputManager>() || node.Get<Corvane>() || node.Get<RestartSurvivor>() ||
           node.Name() == "IAPUtil";
}

/// Loading its scene has unloaded all others, which leaves the nodes that were kept across loads.
class Restart final : public Component {
    void Start() override {
        if (FS::Transaction::IsOpen()) FS::Transaction::End();
        // A save that was replaced as a whole has been kept from what the game before held in memory; the
        // game that boots now starts from it.
        FS::Transaction::Unseal();

        Scenes& scenes = Service<Scenes>();
        for (Node* node : scenes.Kept().Children()) {
            if (!SurvivesRestart(*node)) {
                node->DestroyNow();
                continue;
            }
            node->ForEach<RestartSurvivor>([](auto& survivor) { Guarded([&] { survivor.OnRestart(); }); });
        }
        scenes.LoadSingle(kPreloadScene);
    }
};

}  // namespace

void BuildRestartScene(Node& root) {
    // Or the one frame of this scene would be a black flash.
    LoadingScreen::AddDefault(AddWidget<ScreenCanvas>(root, "LoadingScreen").GetNode());
    root.AddChild("Restart").Add<Restart>();
}

}  // namespace quoffles
