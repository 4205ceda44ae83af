#include "app/boot/preload_scene.h"
#include "app/loading_screens.h"
#include "app/scenes/scene_builders.h"
#include "core/core_services.h"
#include "engine/widgets/canvas/canvas.h"
#include "sdk/sdk.h"
#include "ui/loading/loader.h"
#include "ui/loading/loading_screen.h"
#include "ui/loading/preload_image.h"

namespace quoffles {

void BuildPreloadScene(Node& root) {
    AddSdk(root);
    AddCoreBootServices(root);

    Node& screen = AddWidget<ScreenCanvas>(root, "LoadingScreen", BootPanels::kLoadingScreenOrder).GetNode();
    LoadingScreen::AddDefault(screen);
    screen.AddChild("Loader").Add<Loader>(kLoaderByEvent);

    Node& boot = root.AddChild("Boot");
    PreloadImage& content = boot.Add<PreloadImage>();
    boot.Add<PreloadScene>(BootPanels::AddTo(root), content);
}

}  // namespace quoffles
