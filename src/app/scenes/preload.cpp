/*
 * Fills the boot scene in the order its parts need: services and SDK first, then the loading
 * screen with its loader, and last the boot component, which is handed its panels and its picture
 * and reaches orientation and sound only through events.
 */
#include "app/boot/preload_scene.h"
#include "app/loading_screens.h"
#include "app/scenes/scene_builders.h"
#include "core/core_services.h"
#include "engine/widgets/canvas/canvas.h"
#include "sdk/sdk.h"
#include "ui/loading/loader.h"
#include "ui/loading/loading_screen.h"
#include "ui/loading/preload_image.h"
#include "ui/orientation/orientation_service.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {

void BuildPreloadScene(Node& root) {
    // First, so that every layout of boot is made for the screen's shape.
    root.AddChild("OrientationService").Add<OrientationService>();
    AddSdk(root);
    AddCoreBootServices(root);

    Node& screen = AddWidget<ScreenCanvas>(root, "LoadingScreen", BootPanels::kLoadingScreenOrder).GetNode();
    LoadingScreen::AddDefault(screen);
    screen.AddChild("Loader").Add<Loader>(kLoaderByEvent);

    Node& boot = root.AddChild("Boot");
    PreloadImage& content = boot.Add<PreloadImage>();
    PreloadScene& preload = boot.Add<PreloadScene>(BootPanels::AddTo(root), content);
    preload.evFreshInstallation.Connect(preload, [] { OrientationService::TryRandomAutorotateToPortrait(); });
    // The proxy is looked up when the event fires, since the resources scene, loaded after this
    // one, adds it.
    preload.evPreloadSounds.Connect(preload, [] { SoundProxy::Instance()->SoundEngine().Preload(); });
}

}  // namespace quoffles
