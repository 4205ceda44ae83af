/*
 * Builds a small scene in code: a meadow with a ball that can be panned and zoomed, and over it a
 * canvas with a card of text, a list and buttons. Start registers BuildSample under a name and
 * then loads it by that name. BuildSample sets up the meadow and the coin sprites first, then the
 * interface, whose callbacks hold references to nodes made here and so need those nodes to stay
 * alive. The tests find nodes by the names given here, such as Meadow/Ball and Status, so a
 * renaming has to be made there too.
 */
#include "tests/play/sample_scene.h"

#include "engine/animation/tween.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/input/hit_testing.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/label.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"

namespace quoffles {
namespace {

constexpr Color kInk = Color::Hex(0x4a2f1b);
constexpr Color kPaper = Color::Hex(0xfffaf0);
constexpr Color kStraw = Color::Hex(0xeed9a0);
constexpr Color kGreen = Color::Hex(0x7dbf48);

/// A disc with a dark rim. Sliced, it is a rounded card.
SpritePtr MakeDisc(Color fill, int pixels = 64) {
    Bitmap bitmap{Vec2i(pixels)};
    const float radius = pixels / 2.0f;
    // Adding a half rounds to the nearest byte, where a bare cast would cut 213.99 down to 213. A
    // test compares the ball's red exactly.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); };
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // How far the pixel's centre lies within the edge, in pixels; negative outside the
            // disc.
            const float inside = radius - glm::distance(Vec2(x, y) + 0.5f, Vec2(radius));
            // Up to 4 pixels in is pure ink, from 5 on pure fill, with a blend between: 4.25 takes
            // a quarter of the fill. The alpha below fades over the outermost pixel in the same
            // way, which smooths the edge.
            const Color color = Lerp(kInk, fill, glm::clamp(inside - 4, 0.0f, 1.0f));
            bitmap.At(x, y) = {byte(color.r), byte(color.g), byte(color.b),
                               byte(glm::clamp(inside, 0.0f, 1.0f))};
        }
    }
    Sprite disc = *Sprite::FromTexture("disc", std::make_shared<Texture>(std::move(bitmap)));
    // At 64 pixels the radius is 32 and the border 31 on each side, so slicing stretches only the
    // 2 pixels in the middle and the corners stay round.
    const float border = (radius - 1) / kArtPixelsPerUnit;
    disc.border = {border, border, border, border};
    return std::make_shared<const Sprite>(std::move(disc));
}

// Turns gestures into moves: a tap moves the ball, a drag or a pinch changes only the camera. The
// ball's target is a world point fixed at the tap, so panning during the roll does not alter it.
class Meadow : public ScreenCatcher,
               public ClickHandler,
               public DragHandler,
               public Interfaces::IPinchGestureHandler {
private:
    void Wake() override {
        m_Camera = GetNode().AddChild("Camera").Add<Camera>();
        m_Camera->SetClearColor(Color::Hex(0xa6d85b));
        const SpritePtr bush = MakeDisc(Color::Hex(0x3f9142), 120);
        for (int row = -6; row <= 6; ++row) {
            for (int column = -6; column <= 6; ++column) {
                Node& node = GetNode().AddChild("Bush");
                // In C++ row % 2 is -1 for negative odd rows, so row -1 shifts by -1.5 and row 1
                // by 1.5. Either way odd rows are staggered by half the spacing of 3.
                node.SetPosition(Vec3(3.0f * column + 1.5f * (row % 2), 2.0f * row + 1, 1));
                node.Add<SpriteDrawable>(bush);
            }
        }
        m_Ball = GetNode().AddChild("Ball");
        m_Ball->Add<SpriteDrawable>(MakeDisc(Color::Hex(0xd6382c), 100));
    }

    void OnClick(const PointerEvent& event) override {
        // Ends a roll still under way, so that a second tap does not leave two tweens moving the
        // ball. Both calls name this component as the tween's owner.
        Tween::KillAll(*this);
        Tween::Play(*this, Motion::MoveTo(*m_Ball, m_Camera->ScreenToWorld(event.position), 1));
    }
    void OnDrag(const PointerEvent& event) override {
        Node& node = m_Camera->GetNode();
        // The camera goes against the pointer, so the meadow follows the finger. The scale is read
        // at each event, which keeps this true at any zoom: at 100 pixels per unit, a drag of 180
        // moves the camera 1.8 units.
        node.SetPosition(Vec2(node.Position()) - event.delta / m_Camera->PixelsPerUnit());
    }
    void OnPinchBegin() override { m_SizeBeforePinch = m_Camera->Size(); }
    // The factor applies to the size saved at the start of the pinch, so successive events do not
    // compound. From size 5, a factor of 2 gives 2.5.
    void OnPinch(float factor) override { m_Camera->SetSize(m_SizeBeforePinch / factor); }
    void OnPinchEnd() override {}

    Handle<Camera> m_Camera;
    Handle<Node> m_Ball;
    float m_SizeBeforePinch = 1;
};

// Answers every sprite name with the same coin, whatever the markup's tag says. The coin is made
// along with the component, so it exists before Wake offers it through the port.
class Coins : public Component, public InlineSprites {
    void Wake() override { Port<InlineSprites>::Provide(*this); }
    SpritePtr FindInlineSprite(std::string_view) override { return m_Coin; }

    SpritePtr m_Coin = MakeDisc(Color::Hex(0xf2a31b));
};

Node& AddCard(Node& parent, std::string name, Color color) {
    Node& card = AddWidget<Image>(parent, std::move(name), MakeDisc(color), ImageMode::Sliced).GetNode();
    ColumnLayout& column = card.Add<ColumnLayout>(16);
    column.SetPadding(Padding::All(28));
    column.SetFillsAcross(true);
    return card;
}

Label& AddText(Node& parent, std::string name, std::string markup) {
    return AddWidget<Label>(parent, std::move(name), std::move(markup), TextFormat{.size = 40},
                            TextLook{kInk});
}

// The press is handled on the card's node, and a tap on the caption inside it counts too.
void AddButton(Node& parent, std::string name, std::string caption, Color color, std::function<void()> act) {
    Node& button = AddCard(parent, std::move(name), color);
    AddText(button, "Caption", std::move(caption));
    button.Add<Button>().evClicked.Connect(button, std::move(act));
}

void AddList(Node& card, Label& status) {
    ScrollView& list = AddWidget<ScrollView>(card, "List");
    Node& content = list.AddContent().FitContent(kVertical).GetNode();
    content.Add<ColumnLayout>(12).SetFillsAcross(true);
    for (int number = 1; number <= 30; ++number) {
        // The number is copied, as the loop variable is gone by the time of a tap. The label is
        // held by reference and must live as long as the rows; both hang under the same card.
        AddButton(content, fmt::format("Row {}", number), fmt::format("Basket {0} · Корзина {0}", number),
                  kStraw, [&status, number] { status.SetText(fmt::format("Picked <b>{}</b>", number)); });
    }
}

Node& AddQuestion(Node& canvas) {
    Node& question = AddWidget<Image>(canvas, "Question", Color::Black().WithAlpha(0.5f)).GetNode();
    question.Require<Box>().Stretch();
    Node& card = AddCard(question, "Card", kPaper);
    card.Require<Box>().FitContent();
    AddText(card, "Text", "Is everything behind me covered?");
    // The captured name is itself a reference, so the callback refers to the node and stays valid
    // after this function returns.
    AddButton(card, "Answer", "Yes, it is", kGreen, [&question] { question.SetActive(false); });
    question.SetActive(false);
    return question;
}

/// Along the bottom upright, and along the right edge on its side.
void PlaceCard(Box& card) {
    const bool upright = Service<Screen>().GetOrientation() == Orientation::Portrait;
    // Fractions of the parent: upright the lower 48 percent at full width, on its side the right
    // 45 percent at full height. The tests tap the meadow at (0.25, 0.8) of the screen, which both
    // must leave free.
    card.SetAnchors(upright ? Vec2(0, 0) : Vec2(0.55f, 0), upright ? Vec2(1, 0.48f) : Vec2(1, 1));
    card.SetOffsets(Vec2(24), Vec2(-24));
}

void BuildSample(Node& root) {
    root.AddChild("Meadow").Add<Meadow>();
    root.Add<Coins>();

    Node& canvas = AddWidget<ScreenCanvas>(root, "Interface").GetNode();
    Node& card = AddCard(canvas, "Card", kPaper);
    // Added after the card and beside it, not inside, so that it covers the card together with the
    // widgets the card is given below.
    Node& question = AddQuestion(canvas);
    AddText(card, "English",
            R"(The <b>hedgehog</b> found <size=140%><color=#d6382c>12</color></size> <sprite name="Coin"> )"
            "under the old apple tree, and went home happy.");
    AddText(card, "Russian",
            R"(<b>Ёжик</b> нашёл <size=140%><color=#d6382c>12</color></size> <sprite name="Coin"> )"
            "под старой яблоней и, довольный, пошёл домой.");
    // The argument is evaluated before the call, so Status joins the column above the list that
    // writes to it.
    AddList(card, AddText(card, "Status", "Pick a basket"));
    AddButton(card, "Ask", "Ask me", kGreen, [&question] { question.SetActive(true); });

    Box& box = card.Require<Box>();
    PlaceCard(box);
    Service<Screen>().evResized.Connect(box, [&box] { PlaceCard(box); });
}

Task<> Start(const LaunchOptions&) {
    // The name has to be registered before the load asks for it.
    Service<Scenes>().Register("sample", BuildSample);
    return Service<Scenes>().LoadSingle("sample");
}

}  // namespace

Game SampleGame() {
    return {.title = "Sample", .start = Start};
}

}  // namespace quoffles
