/*
 * Puts short messages and resource amounts on the screen as pop-ups. Message and Resource borrow
 * one from a pool, while FromTemplate makes a one-off; each writes the text and calls Schedule,
 * which places the pop-up unseen and queues it. The caller can still adjust the returned flight
 * until LateUpdate starts whatever is queued and empties the queue. When a flight ends, its
 * callback returns the loan or destroys the one-off.
 */
#include "ui/floating/fade_away.h"

#include <limits>
#include <stdexcept>

#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "engine/widgets/widget_group.h"
#include "ui/images/images.h"

namespace quoffles {
namespace {

constexpr int kResourcesMadeAhead = 5;
constexpr int kMessagesMadeAhead = 2;
constexpr int kStackingPasses = 5;

constexpr float kWidestMessage = 960;
constexpr float kIconSize = 96;
constexpr float kIconGap = 8;

// Light letters in a dark outline, to be read over grass and over paper alike.
constexpr TextLook kLoss{Color::Hex(0xffc2ad), Color::Hex(0xff6a50), Color::Hex(0x5c1a12), 0.12f};
constexpr TextLook kGain{Color::Hex(0xf4ffd0), Color::Hex(0xa5ea55), Color::Hex(0x27480f), 0.12f};

void BuildMessage(Node& node) {
    node.Add<Box>().SetHint(kHorizontal, {.limit = kWidestMessage}).FitContent();
    node.Add<Label>("", TextFormat{.bold = true});
}

void BuildResource(Node& node) {
    node.Add<Box>().FitContent();
    node.Add<RowLayout>(kIconGap);
    // Resource looks the icon up by this name.
    Image& icon = AddWidget<Image>(node, "Icon");
    icon.SetKeepsAspect(true);
    icon.GetBox().SetSize({kIconSize, kIconSize});
    AddWidget<Label>(node, "Amount", "", TextFormat{.bold = true, .wrap = false});
}

void Write(Node& popUp, std::string_view text, FadeAway::FontColor color, FadeAway::FontSize size) {
    Label& label = *popUp.FindInChildren<Label>();
    label.SetText(text);
    label.SetLook(color == FadeAway::FontColor::RED ? kLoss : kGain);
    // The enum's numeric value is the font size itself.
    label.SetFontSize(static_cast<float>(size));
}

}  // namespace

FadeAway& FadeAway::AddTo(Node& parent) {
    return AddWidget<ScreenCanvas>(parent, "FadeAway", kSortOrder).GetNode().Add<FadeAway>();
}

void FadeAway::OnAwake() {
    const auto putAway = [this](const Handle<Node>& popUp) { PutAway(popUp); };
    // Both pools make pop-ups through AddPopUp, so each has the box, group and flight that
    // Schedule requires.
    m_PoolOfNKinds.emplace(kResourcesMadeAhead, [this] { return Handle(AddPopUp(BuildResource)); }, putAway);
    m_PoolOfMessages.emplace(kMessagesMadeAhead, [this] { return Handle(AddPopUp(BuildMessage)); }, putAway);
}

FadeAwayBehaviour& FadeAway::Message(std::string_view text, FontColor color, FontSize size) {
    Node& popUp = Borrow(*m_PoolOfMessages, BuildMessage);
    Write(popUp, text, color, size);
    return Schedule(popUp, {});
}

FadeAwayBehaviour& FadeAway::FromTemplate(std::string_view text, const NodeTemplate& popUp) {
    Node& copy = AddPopUp(popUp);
    Label* label = copy.FindInChildren<Label>();
    if (!label) {
        // Destroyed at once, so a template without a label leaves nothing behind when this throws.
        copy.DestroyNow();
        throw std::invalid_argument("The template of a floating message needs a label");
    }
    label->SetText(text);
    copy.Require<FadeAwayBehaviour>().m_OnFinish = [&copy](bool) { copy.Destroy(); };
    return Schedule(copy, {});
}

FadeAwayBehaviour& FadeAway::Resource(std::string_view kind, int count, const FloatFrom& from) {
    Node& popUp = Borrow(*m_PoolOfNKinds, BuildResource);
    // The sign is always written: 5 gives "+5", -3 gives "-3" in red, and 0 gives "+0" in green.
    Write(popUp, fmt::format("{:+}", count), count < 0 ? FontColor::RED : FontColor::GREEN, FontSize::LARGE);

    // Or a kind without a picture would show that of the pop-up's last flight.
    Image& icon = popUp.Find("Icon")->Require<Image>();
    icon.GetNode().SetActive(Images::IsImagePresent(kind));
    Images::GetImage(icon, kind);
    return Schedule(popUp, from);
}

FadeAwayBehaviour& FadeAway::Resource(const NKind& resource, bool negate, const FloatFrom& from) {
    return Resource(resource.kind, (resource * (negate ? -1 : 1)).count, from);
}

void FadeAway::Resource(std::span<const NKind> resources, bool negate, const FloatFrom& from) {
    for (const NKind& resource : resources) Resource(resource, negate, from);
}

Node& FadeAway::AddPopUp(const NodeTemplate& popUp) {
    Node& node = GetNode().AddChild("PopUp", popUp);
    // Keeps a layout in the parent from moving the pop-up. GetOrAdd is used because a template may
    // bring its own box, group or flight.
    node.GetOrAdd<Box>().SetIgnoresLayout(true);
    node.GetOrAdd<WidgetGroup>().SetBlocksTaps(false);
    node.GetOrAdd<FadeAwayBehaviour>();
    return node;
}

void FadeAway::PutAway(const Handle<Node>& popUp) const {
    // The node may have been destroyed along with a parent that it was lent to.
    if (!popUp) return;
    popUp->SetActive(false);
    // Back under this node, so that the spare no longer depends on the parent it flew from.
    popUp->SetParent(GetNode());
}

Node& FadeAway::Borrow(Pool& pool, const NodeTemplate& popUp) {
    const PooledObject<Handle<Node>> loan = pool.GetObject();
    // An empty handle marks a pop-up that was lost on an earlier flight; a fresh one takes its
    // place in the loan.
    if (!loan.Value()) loan.Value() = AddPopUp(popUp);
    Node& node = *loan.Value();
    node.SetActive(true);

    auto& flight = node.Require<FadeAwayBehaviour>();
    // Callers may have changed these on the last flight, since they are handed the flight itself.
    flight.distance = FadeAwayBehaviour::kUsualDistance;
    flight.delay = 0;
    // The callback holds the loan until the flight ends. Told that the node is not intact, it
    // clears the handle before the return, so that PutAway and the next Borrow find it empty.
    flight.m_OnFinish = [loan](bool intact) {
        if (!intact) loan.Value() = nullptr;
        loan.ReturnToPool();
    };
    return node;
}

FadeAwayBehaviour& FadeAway::Schedule(Node& popUp, const FloatFrom& from) {
    Node& parent = from.parent ? *from.parent : GetNode();
    popUp.SetParent(parent);
    popUp.SetSiblingIndex(parent.ChildCount());
    popUp.SetScale({1, 1});
    popUp.Require<WidgetGroup>().SetOpacity(0);
    // The text has just changed, and MoveBelowOthers needs the new size.
    popUp.Require<Box>().RebuildLayout();

    const Vec2 screenPoint = from.position.value_or(Service<Screen>().Bounds().Center());
    // The point is in screen coordinates and the position in the parent's own, hence the inverse.
    popUp.SetPosition(WidgetToScreen(parent).Inverse().Apply(screenPoint));
    MoveBelowOthers(popUp);

    auto& flight = popUp.Require<FadeAwayBehaviour>();
    // Queued only after MoveBelowOthers, or the pop-up would be found to overlap itself.
    m_FadeAways.emplace_back(flight);
    return flight;
}

void FadeAway::MoveBelowOthers(Node& popUp) const {
    float lowestBottom = std::numeric_limits<float>::infinity();
    // A move can bring the pop-up onto yet another one, so its rectangle is measured again in each
    // pass; the fifth is the last, whatever it finds.
    for (int pass = 0; pass < kStackingPasses; ++pass) {
        const Rect own = popUp.Require<Box>().WorldRect();
        bool overlaps = false;
        for (const Handle<FadeAwayBehaviour>& earlier : m_FadeAways) {
            if (!earlier) continue;
            if (const Rect other = earlier->GetNode().Require<Box>().WorldRect(); own.Overlaps(other)) {
                overlaps = true;
                lowestBottom = std::min(lowestBottom, other.min.y);
            }
        }
        if (!overlaps) return;
        popUp.SetWorldPosition(popUp.WorldPosition() +
                               Vec3(0, own.min.y - lowestBottom - own.Height() - 1, 0));
    }
}

void FadeAway::LateUpdate() {
    for (const Handle<FadeAwayBehaviour>& flight : m_FadeAways) {
        // The handle is empty if the pop-up was destroyed after it was queued, for instance with
        // its parent.
        if (flight) flight->DoFadeAway();
    }
    m_FadeAways.clear();
}

}  // namespace quoffles
