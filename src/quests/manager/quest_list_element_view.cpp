#include "quests/manager/quest_list_element_view.h"

#include <fmt/format.h>

#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "quests/manager/quest_list.h"
#include "sdk/lang/lang.h"
#include "ui/kit/art.h"
#include "ui/kit/kit.h"
#include "ui/layout/keep_clear.h"

namespace quoffles {
namespace {

/// The round face with the quest's icon, at the element's left.
constexpr float kFace = 112;
/// The element: the face, and the plate of the progress that slides out from under it.
constexpr Vec2 kElementSize{340, kFace};
/// Between the face and the screen's edge while slid back.
constexpr float kEdgeGap = 14;
constexpr float kBadge = 52;
/// Upright the column hangs from under the HUD's strip of counters and the column of its buttons.
constexpr float kUnderTheStrip = 450;
/// Where the arrow of the opening's quests stands from the face's middle: on its left, pointing at it.
constexpr Vec2 kArrowOffset{-kFace, 0};

Image& AddImage(Node& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax) {
    Image& image = AddWidget<Image>(parent, std::move(name));
    image.GetBox().SetAnchors(anchorMin, anchorMax).SetSizeDelta({});
    image.SetKeepsAspect(true);
    image.SetTapTarget(false);
    return image;
}

Image& AddSquare(Node& parent, std::string name, float side, Vec2 spot, Vec2 offset) {
    Image& image = AddWidget<Image>(parent, std::move(name));
    image.GetBox()
        .SetAnchors(spot, spot)
        .SetPivot({0.5f, 0.5f})
        .SetSize({side, side})
        .SetAnchoredPosition(offset);
    image.SetKeepsAspect(true);
    image.SetTapTarget(false);
    return image;
}

}  // namespace

SpritePtr QuestListElementFace(bool main) {
    return ui::HueSprite("button_round", main ? ui::Hue::Gold : ui::Hue::Cream);
}

std::string EventIconName(const IGameEvent& event) {
    return fmt::format("event{0}", event.Item().buildingLevel);
}

QuestListElement& BuildQuestListElement(Node& container) {
    using namespace ui;
    Node& node = container.AddChild("QuestListElement");
    node.Add<Box>().SetAnchors(Spot::kTopRight, Spot::kTopRight).SetPivot(Spot::kLeft).SetSize(kElementSize);
    // The whole element takes the tap, the plate too while it is out.
    node.Add<TapArea>();
    node.Add<KeepClear>(KeepClear::Way::Aside);
    Button& button = node.Add<Button>();
    QuestListElement& element = node.Add<QuestListElement>();
    element.hidePosition = -(kFace + kEdgeGap);
    element.showPosition = -(kElementSize.x + kEdgeGap);

    Node& plate = node.AddChild("Progress");
    plate.Add<Box>().SetAnchors({kFace * 0.5f / kElementSize.x, 0.1f}, {1, 0.9f}).SetSizeDelta({});
    AddBackground(plate, "plate");
    const TextStyle style = kCaptionText.Sized(40).Right();
    TextFormat format = style.format;
    format.wrap = true;
    Label& label = AddWidget<Label>(plate, "Text", "", format, style.look);
    label.GetBox().SetAnchors({0, 0}, {1, 1}).SetOffsets({kFace * 0.5f + 8, 4}, {-22, -4});
    element.progress = label;
    element.progressPlate = plate;

    Image& face = AddImage(node, "Face", {0, 0}, {kFace / kElementSize.x, 1});
    face.SetKeepsAspect(false);
    element.background = face;
    element.icon = AddImage(face.GetNode(), "Icon", {0.17f, 0.2f}, {0.83f, 0.86f});
    element.eventIcon = AddSquare(face.GetNode(), "EventIcon", kBadge, Spot::kTopLeft, {6, -6});
    element.eventIcon->GetNode().SetActive(false);
    element.check = AddSquare(face.GetNode(), "Check", kBadge, Spot::kBottomLeft, {6, 8});
    element.check->SetSprite(KitSprite("glyph_check"));
    element.check->GetNode().SetActive(false);
    // A quest that waits to be started says so where its progress will be.
    const TextStyle fresh = kCaptionText.In(kGoldLook).Sized(40);
    Label& mark = AddWidget<Label>(plate, "New", "", fresh.format, fresh.look);
    mark.SetText(Lang::GetString("quest_list_new"));
    mark.GetBox().SetAnchors({0, 0}, {1, 1}).SetOffsets({kFace * 0.5f + 8, 4}, {-22, -4});
    mark.GetNode().SetActive(false);
    element.imageNew = mark.GetNode();

    Node& arrow = LearnArrow().AddTo(node);
    element.arrowLearn = arrow;
    button.evClicked.Connect(element, [&element] { element.OnClick(); });
    return element;
}

void QuestListElement::ShowLearnArrow() {
    arrowLearn->Require<ui::LearnArrowView>().Show(background->GetNode(), kArrowOffset);
}

Node& BuildAllQuestsElement(Node& container, QuestList& owner) {
    using namespace ui;
    Handle<Label> count;
    Node& node = IconButton({}, Hue::Blue).Named("AllQuests").AddTo(container);
    node.Require<Box>()
        .SetAnchors(Spot::kTopRight, Spot::kTopRight)
        .SetPivot(Spot::kLeft)
        .SetAnchoredPosition({0, 0});
    Node& glyph = *node.Find("Glyph");
    if (Image* image = glyph.Get<Image>()) image->DestroyNow();
    const TextStyle style = kCaptionText.Sized(48);
    AddWidget<Label>(glyph, "Count", "0", style.format, style.look).GetBox().Stretch();
    Element::Part<Button>(node).evClicked.Connect(owner, [&owner] { owner.OnAllQuestsElementClick(); });
    node.Add<KeepClear>(KeepClear::Way::Aside);
    node.SetActive(false);
    return node;
}

void PlaceQuestList(Box& list, bool horizontal, float safeBottom) {
    list.SetAnchors(horizontal ? Spot::kRight : Spot::kTopRight, horizontal ? Spot::kRight : Spot::kTopRight)
        .SetPivot(Spot::kTopRight)
        .SetSizeDelta({kQuestListWidth, 0});
    list.SetAnchoredPosition({list.AnchoredPosition().x, horizontal ? -safeBottom : 0.0f});
    // The column's origin: under the strip upright. On its side the strip's row is low, and the column is
    // centred by the slots themselves.
    if (Node* elements = list.GetNode().Find("Elements")) {
        elements->Require<Box>()
            .SetAnchors(Spot::kTopRight, Spot::kTopRight)
            .SetPivot(Spot::kTopRight)
            .SetSizeDelta({});
        elements->Require<Box>().SetAnchoredPosition({0, horizontal ? 0.0f : -kUnderTheStrip});
    }
}

}  // namespace quoffles
