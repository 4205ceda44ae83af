#include "app/boot/message_panel.h"
#include "app/scenes/scene_builders.h"
#include "engine/widgets/canvas/canvas.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"
#include "ui/images/failure_load_cache.h"
#include "ui/images/images.h"
#include "ui/scenes/curtains.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

Node& AddContentErrorPanel(Node& parent, std::function<void()> retry) {
    return AddMessagePanel(parent, "ContentError",
                           {Lang::GetString("images_error_title"),
                            Lang::GetString("images_error_message"),
                            {{"Retry", Lang::GetString("images_retry"), std::move(retry)}}});
}

}  // namespace

// The providers of pictures and sounds belong here. Boot waits for this scene before it preloads sounds.
void BuildResourcesScene(Node& root) {
    Images& images = root.AddChild("Images").Add<Images>();
    Node& errors = AddWidget<ScreenCanvas>(root, "ContentErrors", Curtains::kSortOrder + 1).GetNode();
    errors.Add<FailureLoadCache>(images, AddContentErrorPanel);
    FadeAway::AddTo(root);
    SoundProxy::AddTo(root);
}

}  // namespace quoffles
