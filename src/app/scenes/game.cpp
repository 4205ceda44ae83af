#include "app/scenes/scene_builders.h"
#include "engine/graphics/camera.h"
#include "save/game_state/game_state_service.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

constexpr Color kGrass = Color::Hex(0x9bd257);

/// Uncovers the scene, and saves everything when the application is paused or closed.
class Valley final : public Component {
    void Start() override { SceneDirector::FadeIn(); }

    void OnPause(bool paused) override {
        if (paused) GameStateService::Instance()->SaveGameLocal(SaveFlags::ALL);
    }
};

}  // namespace

void BuildGameScene(Node& root) {
    root.AddChild("Camera").Add<Camera>().SetClearColor(kGrass);
    root.AddChild("Valley").Add<Valley>();
}

}  // namespace quoffles
