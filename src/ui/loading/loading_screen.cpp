/*
 * Builds the default loading screen, and the status parts that event screens share with it. The
 * bar and the waiting sign take up the same strip at the bottom, and the bar starts hidden. The
 * node names must match the path constants in the header, or the parts will not be found.
 */
#include "ui/loading/loading_screen.h"

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/loading/valley_picture.h"

namespace quoffles::LoadingScreen {
namespace {

constexpr Color kInk = Color::Hex(0x4a2f1b);
constexpr TextLook kLettering{.outline = kInk, .outlineWidth = 0.12f};
constexpr float kStatusWidth = 800;
constexpr float kAboveBottom = 44;

void AddBar(Node& screen) {
    Assets& assets = Service<Assets>();
    Image& groove = AddWidget<Image>(screen, "Progress", assets.GetSprite("bar"), ImageMode::Sliced);
    groove.SetArtScale(1.25f);
    groove.GetBox().SetSize({kStatusWidth, 70}).Pin(Spot::kBottom, {0, kAboveBottom});
    // The fill and the text hang below the groove, so switching this one node hides or shows the
    // whole bar.
    Node& holder = groove.GetNode();
    holder.SetActive(false);

    Image& fill = AddWidget<Image>(holder, "Fill", assets.GetSprite("loading_bar_fill"), ImageMode::Filled);
    fill.GetBox().Stretch(Padding::All(8));
    fill.SetFill(0);
    const TextFormat format{.size = 38, .minSize = 32, .bold = true, .wrap = false};
    AddWidget<Label>(holder, "LoadText", "", format, kLettering).GetBox().Stretch();
}

void AddSign(Node& screen) {
    Image& sign = AddWidget<Image>(screen, kWaitTextName, Service<Assets>().GetSprite("loading_sign"));
    // 44 - 18 = 26, lower than the bar, since the sign is also taller: 104 against 70.
    sign.GetBox().SetSize({kStatusWidth, 104}).Pin(Spot::kBottom, {0, kAboveBottom - 18});
    const TextFormat format{.size = 46, .minSize = 32, .bold = true, .wrap = false};
    // The label sits on the sign's own node, so one name leads to both and they hide together.
    sign.GetNode().Add<Label>(Lang::GetString("load_wait1"), format, TextLook{kInk});
}

}  // namespace

void AddDefault(Node& parent) {
    Node& screen = AddBox(parent, kLoaderDefault).Stretch().GetNode();
    ValleyPicture::AddTo(screen);
    AddStatus(screen);
}

void AddStatus(Node& screen) {
    AddBar(screen);
    AddSign(screen);
}

}  // namespace quoffles::LoadingScreen
