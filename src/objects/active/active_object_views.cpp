#include "objects/active/active_object_views.h"

#include "board/objects/board_object_progress_bar.h"
#include "core/data/production/tools.h"
#include "economy/views/hint_panels.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/kit/texts.h"

namespace quoffles {

namespace {

constexpr std::string_view kBarBack = "work_bar_back";
constexpr std::string_view kBarFill = "work_bar_fill";
/// The fill lies inside the trough by this much on each side, in world units.
constexpr float kBarInset = 0.025f;
/// Texts of a panel wrap at this width, in the bubble's units: narrow enough that the bubble stands clear
/// of the edges of an upright phone.
constexpr float kPanelTextWidth = 320;

SpritePtr SpriteOrNone(std::string_view address) {
    Assets& assets = Service<Assets>();
    return assets.HasSprite(address) ? assets.GetSprite(address) : nullptr;
}

/// A panel's picture beside its two lines: a text, and a note under it.
ui::Element PictureAndLines(Handle<Image>& picture, Handle<Label>& text, Handle<Label>& note) {
    return ui::Row(
               ui::Picture(ui::kTapSize).Bind(picture),
               ui::Column(ui::Text().Bind(text), ui::Text(ui::kNoteText).Bind(note)).Width(kPanelTextWidth))
        .Gap(ui::kSmallGap);
}

}  // namespace

BoardObjectProgressBar& MakeProgressBar(Node& parent) {
    Node& bar = parent.AddChild("ProgressBar");
    SpritePtr back = SpriteOrNone(kBarBack);
    const float width = back ? back->Frame().Width() : 0;
    bar.AddChild("Back").Add<SpriteDrawable>(std::move(back));
    Node& fill = bar.AddChild("Fill");
    // Its left edge stands on its node, so that it grows to the right; and it lies in front of the trough.
    fill.SetPosition(Vec3(-width / 2 + kBarInset, 0, -0.001f));
    SpriteDrawable& picture = fill.Add<SpriteDrawable>(SpriteOrNone(kBarFill));
    return bar.Add<BoardObjectProgressBar>(picture);
}

Node& MakeRequiredToolPanel(Node& parent, const Data::ToolItem& tool) {
    Handle<Image> icon;
    Handle<Label> required;
    Handle<Label> effect;
    Node& panel = PictureAndLines(icon, required, effect).Named("RequiredToolPanel").AddTo(parent);
    auto& view = panel.Add<Views::RequiredToolPanel>();
    view.m_ToolIcon = icon;
    view.m_ToolRequiredText = required;
    view.m_ToolEffectText = effect;
    view.SetTool(tool);
    // The basic tool does nothing more than its work.
    if (tool.period <= 0) effect->GetNode().SetActive(false);
    return panel;
}

Node& MakeKickPricePanel(Node& parent, const NKind& price) {
    Handle<Image> icon;
    Handle<Label> title;
    Handle<Label> building;
    Handle<Node> button;
    Node& panel = ui::Column(PictureAndLines(icon, title, building),
                             ui::TextButton("bt_how_to_make").Named("Craft").Bind(button))
                      .Gap(ui::kSmallGap)
                      .Named("RequiredKickPricePanel")
                      .AddTo(parent);
    auto& view = panel.Add<Views::RequiredKickPricePanel>();
    view.m_PriceIcon = icon;
    view.m_TitleLabel = title;
    view.m_CraftBuildingName = building;
    view.SetKickPrice(price);
    Views::RequiredKickPricePanel* target = &view;
    ui::Element::Part<Button>(*button).evClicked.Connect(view, [target] { target->OnCraftButtonClick(); });
    return panel;
}

}  // namespace quoffles
