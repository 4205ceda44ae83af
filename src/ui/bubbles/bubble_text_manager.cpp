/*
 * Builds speech bubbles as children of one layer, fits that layer to the screen and hands taps on
 * to the bubble under them. A bubble starts out empty and gets its text and options before its
 * Show, the order that both ShowBubble forms keep. TestBubble stores the bubble it hit and Action
 * then uses it, so the two work as a pair. Hiding only switches nodes off and keeps handles to
 * them, so a bubble destroyed meanwhile is skipped when the rest come back.
 */
#include "ui/bubbles/bubble_text_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "engine/widgets/widget_group.h"
#include "ui/bubbles/bubble_board.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {
namespace {

constexpr Padding kTextMargins{.left = 30, .right = 30, .top = 20, .bottom = 24};
constexpr TextFormat kTextFormat{.size = 34, .bold = true, .lineSpacing = 1.1f};
constexpr Color kInk = Color::Hex(0x4a2f1b);

void BuildBubble(Node& node) {
    Assets& assets = Service<Assets>();
    node.Add<Box>().FitContent();
    node.Add<WidgetGroup>();
    Image& frame = node.Add<Image>(assets.GetSprite("bubble_frame"), ImageMode::Sliced);
    node.Add<ColumnLayout>().SetPadding(kTextMargins);

    Label& label = AddWidget<Label>(node, "Text", "", kTextFormat, TextLook{kInk});
    label.GetBox().SetSize({0, 0});

    Image& arrow = AddWidget<Image>(node, "Arrow", assets.GetSprite("bubble_arrow"));
    arrow.TakeNaturalSize();
    arrow.SetTapTarget(false);
    // Out of the column, as the arrow would otherwise be stacked with the text and count in the
    // bubble's fitted size.
    arrow.GetBox().SetIgnoresLayout(true).SetPivot(Spot::kRight);
    // Added last, since it takes the frame, arrow and label built above.
    node.Add<BubbleText>(frame, arrow, label);
}

}  // namespace

BubbleTextManager& BubbleTextManager::AddTo(Node& parent) {
    Node& layer = parent.AddChild("Bubbles");
    layer.Add<Box>();
    return layer.Add<BubbleTextManager>();
}

void BubbleTextManager::OnAwake() {
    m_Canvas = GetNode().GetOrAdd<WorldCanvas>();
    m_Canvas->SetSortLayer(kSortLayer);
    UpdateOrientation();
}

void BubbleTextManager::Start() {
    // Repeated because the call in OnAwake changes nothing when there is no orientation service
    // yet.
    UpdateOrientation();
    if (const auto& board = Port<BubbleBoard>::Get()) {
        m_ModeChanged = board->ModeChanged().Connect(*this, [this] { UpdateOrientation(); });
    }
    if (const auto& orientation = OrientationService::Instance()) {
        orientation->evOrientationChanged.Connect(*this, [this] { UpdateOrientation(); });
    }
}

BubbleText& BubbleTextManager::CreateBubble() {
    return GetNode().AddChild("Bubble", BuildBubble).Require<BubbleText>();
}

BubbleText& BubbleTextManager::ShowBubble(std::string_view text, const Node& owner, Vec3 offset) {
    BubbleText& bubble = CreateBubble();
    bubble.SetText(text);
    bubble.Show(owner, offset, 0, 0);
    return bubble;
}

BubbleText& BubbleTextManager::ShowBubble(std::string_view text, Vec3 position, int options) {
    BubbleText& bubble = CreateBubble();
    bubble.SetText(text);
    bubble.options = options;
    bubble.Show(position, 0, 0);
    return bubble;
}

void BubbleTextManager::HideAllBubble() {
    // Empties the list and wakes the bubbles hidden before, so that the loop below collects them
    // again along with the newer ones.
    ShowAllHiddenBubble();
    for (Node* child : GetNode().Children()) {
        // One that is already off is not recorded, or ShowAllHiddenBubble would switch on a bubble
        // that was not hidden here.
        if (!child->IsActiveSelf()) continue;
        if (BubbleText* bubble = child->Get<BubbleText>()) {
            child->SetActive(false);
            m_HiddenBubbles.emplace_back(*bubble);
        }
    }
}

void BubbleTextManager::ShowAllHiddenBubble() {
    for (const Handle<BubbleText>& bubble : std::exchange(m_HiddenBubbles, {})) {
        if (bubble) bubble->GetNode().SetActive(true);
    }
}

bool BubbleTextManager::TestBubble(Vec2 screenPoint) {
    const Node* hit = m_Canvas->HitTest(screenPoint);
    BubbleText* bubble = hit ? hit->FindInParents<BubbleText>() : nullptr;
    // A miss clears the earlier find, so Action cannot give this tap to a bubble from a former
    // test.
    m_LastSelected = bubble ? Handle<BubbleText>(*bubble) : Handle<BubbleText>();
    return static_cast<bool>(m_LastSelected);
}

bool BubbleTextManager::Action() {
    if (!m_LastSelected) return false;
    // Without TAPCLOSE_SELF the bubble stays open, yet the tap still counts as used.
    m_LastSelected->Hide(true, false);
    return true;
}

void BubbleTextManager::UpdateOrientation() {
    const auto& orientation = OrientationService::Instance();
    if (!orientation) return;
    const Vec2 size =
        orientation->IsVertical() ? portraitRectSize : Vec2(portraitRectSize.y, portraitRectSize.x);
    const auto& board = Port<BubbleBoard>::Get();
    const float scale = board && board->IsFishing() ? fishReferenceScale : referenceScale;
    GetNode().SetScale({scale, scale});
    // Dividing by the scale keeps the layer's size in the world: at 0.01, an upright 8.1 by 19.2
    // becomes 810 by 1920 units. Neither scale may therefore be 0.
    GetNode().Require<Box>().SetSize(size / scale);
}

}  // namespace quoffles
