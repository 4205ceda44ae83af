#include "app/scenes/scene_builders.h"
#include "engine/widgets/canvas/canvas.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/images/failure_load_cache.h"
#include "ui/images/images.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/scenes/curtains.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

// It lies above the curtains, where no dialog manager reaches, and goes only by trying again.
Node& AddContentErrorPanel(Node& parent, std::function<void()> retry) {
    auto& panel =
        static_cast<MessageDialog&>(BaseDialog::Create(parent, "ContentError", [](Node& node) -> BaseDialog& {
            return node.Add<MessageDialog>(Lang::GetString("images_error_title"),
                                           Lang::GetString("images_error_message"));
        }));
    panel.SetAvatar(MessageDialog::Avatar::SAD_HEDGEHOG);
    panel.KeepUntilAnswered();
    panel.AddOKButton(Lang::GetString("images_retry")).Buttons().back()->GetNode().SetName("Retry");
    panel.evDialogDidClose.Connect(panel, [retry = std::move(retry)](BaseDialog&) { retry(); });
    panel.Show();
    return panel.GetNode();
}

}  // namespace

// The providers of pictures and sounds belong here. Boot waits for this scene before it preloads sounds.
void BuildResourcesScene(Node& root) {
    Images& images = root.AddChild("Images").Add<Images>();
    Node& errors = AddInterfaceCanvas(root, "ContentErrors", Curtains::kSortOrder + 1);
    errors.Require<Canvas>().SetCarriesNested(true);
    errors.Add<FailureLoadCache>(images, AddContentErrorPanel);
    FadeAway::AddTo(root);
    SoundProxy::AddTo(root);
}

}  // namespace quoffles
