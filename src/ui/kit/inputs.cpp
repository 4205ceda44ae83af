/*
 * Builds the kit's switch, checkbox, slider and text field out of engine controls, sprites and
 * size hints. Switch and Checkbox share ToggleFace, which draws the off state on the node and puts
 * the on state in a child that the Toggle receives as its mark. Decorative parts lying over a
 * control are no tap targets, so that a press reaches the control beneath them.
 */
#include "ui/kit/inputs.h"

#include "engine/widgets/image.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"

namespace quoffles::ui {
namespace {

constexpr Vec2 kSwitchSize{150, 96};
constexpr float kKnobSize = 80;
constexpr float kFieldHeight = 112;

/// A face, and over it the look that the toggle has while it is on.
Element ToggleFace(std::string name, Vec2 size, std::string_view off, Element::Step on) {
    // The sprite name is copied into a string because the step runs later, when the text behind
    // the caller's view may be gone.
    return Element(std::move(name), [size, off = std::string(off), on = std::move(on)](Node& node) {
        node.Require<Box>().SetSize(size);
        node.Add<Backdrop>(KitSprite(off));
        Node& mark = node.AddChild("On");
        // The mark gets its box before `on` runs, so that step can add its pictures to a node
        // already stretched over the face.
        mark.Add<Box>().Stretch();
        on(mark);
        node.Add<Toggle>().SetMark(mark);
    });
}

Node& AddKnob(Node& parent, std::string name, Vec2 spot) {
    Node& knob = parent.AddChild(std::move(name));
    // The offset points inward from whichever side the knob is on: 8 from the left, -8 from the
    // right. It equals the room above and below a knob of 80 in a switch 96 high, (96 - 80) / 2.
    knob.Add<Box>().Pin(spot, {spot.x < 0.5f ? 8.0f : -8.0f, 0}).SetSize(Vec2(kKnobSize));
    knob.Add<Backdrop>(KitSprite("switch_knob")).SetTapTarget(false);
    return knob;
}

}  // namespace

Element Switch() {
    return ToggleFace("Switch", kSwitchSize, "switch_off",
                      [](Node& on) {
                          on.Add<Backdrop>(KitSprite("switch_on")).SetTapTarget(false);
                          AddKnob(on, "Knob", Spot::kRight);
                      })
        .Then([](Node& node) {
            // The knob of the off state lies under the mark, which covers it when on.
            Node& knob = AddKnob(node, "Knob", Spot::kLeft);
            // AddKnob adds at the end, which would put this knob in front of "On", since
            // ToggleFace has made that child already.
            knob.SetSiblingIndex(0);
        });
}

Element Checkbox() {
    return ToggleFace("Checkbox", Vec2(kTapSize), "checkbox", [](Node& on) {
        Image& tick = on.Add<Image>(KitSprite("glyph_check"));
        tick.SetKeepsAspect(true);
        tick.SetTapTarget(false);
    });
}

Element SliderBar() {
    return Element("Slider", [](Node& node) {
        Box& box = node.Require<Box>();
        box.SetHint(kHorizontal, {.min = 200, .preferred = 200, .flexible = 1});
        box.SetHint(kVertical, {.atLeast = kTapSize});
        Slider& slider = node.Add<Slider>(kHorizontal);
        // The whole height catches the pointer, though the track is thinner.
        node.Add<TapArea>();

        Node& track = node.AddChild("Track");
        // Half a knob is left free at both ends, so a knob centred on an end of the track stays
        // within the element. At a width of 200 the track is 120 wide, and the knob's 40 beyond
        // either end fills the rest.
        track.Add<Box>().Stretch(kHorizontal, kKnobSize / 2, kKnobSize / 2).SetHeight(40);
        track.Add<Backdrop>(KitSprite("slider_track")).SetTapTarget(false);
        Node& fillArea = track.AddChild("FillArea");
        // An inset of 6 on all sides leaves the fill 28 of the track's 40 in height.
        fillArea.Add<Box>().Stretch(Padding::All(6));
        Node& fill = fillArea.AddChild("Fill");
        Box& fillBox = fill.Add<Box>();
        fill.Add<Backdrop>(KitSprite("slider_fill")).SetTapTarget(false);

        // A child of the track rather than of the fill area, so the inset does not shorten its
        // way, and added later so that it lies over the fill.
        Node& knob = track.AddChild("Knob");
        Box& knobBox = knob.Add<Box>().SetSize(Vec2(kKnobSize));
        knob.Add<Backdrop>(KitSprite("slider_knob")).SetTapTarget(false);
        slider.SetFill(fillBox);
        slider.SetKnob(knobBox);
    });
}

Element TextField() {
    return Element("TextField", [](Node& node) {
        Box& box = node.Require<Box>();
        box.SetHint(kHorizontal, {.min = 240, .preferred = 240, .flexible = 1});
        // Minimum and preferred height are the same, so the field does not give up height when
        // room is short.
        box.SetHint(kVertical, {.min = kFieldHeight, .preferred = kFieldHeight});
        node.Add<Image>(KitSprite("text_field"), ImageMode::Sliced);
        node.Add<TextInput>(kBodyText.format.size, kInk);
    });
}

}  // namespace quoffles::ui
