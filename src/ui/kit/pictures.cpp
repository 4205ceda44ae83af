/*
 * Builds the elements that show a picture: a bare square, one framed by a disc or a slot, and a
 * nine-sliced background. The build steps own copies of the sprite names, since a string_view
 * might not outlive the call that made the element. Picture and Framed both end in AddPicture,
 * which makes the Image and has ShowSprite fill it.
 */
#include "ui/kit/pictures.h"

#include <stdexcept>

#include "engine/text/label.h"
#include "ui/images/images.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"

namespace quoffles::ui {
namespace {

/// How far in from its frame a portrait's or a slot's picture keeps.
constexpr float kPortraitMargin = 0.15f;
constexpr float kSlotMargin = 0.13f;

/// The kit's own glyphs are always there; other pictures come through Images, which may have to fetch them.
void ShowSprite(Image& image, std::string_view sprite) {
    // An empty name leaves the Image without a sprite; the overloads that take only a size rely on
    // this.
    if (sprite.empty()) return;
    if (sprite.starts_with("glyph_")) {
        image.SetSprite(KitSprite(sprite));
    } else {
        Images::GetImage(image, sprite);
    }
}

Image& AddPicture(Node& node, std::string_view sprite) {
    Image& image = node.Add<Image>();
    image.SetKeepsAspect(true);
    image.SetTapTarget(false);
    ShowSprite(image, sprite);
    return image;
}

Element Square(std::string name, ByOrientation<float> size, Element::Step build) {
    return Element(std::move(name), std::move(build)).Width(size).Height(size);
}

/// A framed picture that covers the middle of its frame, `margin` of the side in from each edge.
Element Framed(std::string name, std::string_view frame, std::string_view sprite, ByOrientation<float> size,
               Vec2 low, Vec2 high) {
    return Square(std::move(name), size,
                  [frame = std::string(frame), sprite = std::string(sprite), low, high](Node& node) {
                      node.Add<Backdrop>(KitSprite(frame));
                      Node& picture = node.AddChild("Picture");
                      // With a size delta of zero the box is exactly the span between its anchors,
                      // so the picture scales with its frame. A portrait of 220 with anchors at
                      // 0.15 and 0.85 gets a picture box of 154 a side.
                      picture.Add<Box>().SetAnchors(low, high).SetSizeDelta({});
                      AddPicture(picture, sprite);
                  });
}

}  // namespace

Element Picture(std::string_view sprite, ByOrientation<float> size) {
    return Square("Picture", size, [sprite = std::string(sprite)](Node& node) { AddPicture(node, sprite); });
}

Element Picture(ByOrientation<float> size) {
    return Picture({}, size);
}

Element Portrait(std::string_view sprite, ByOrientation<float> size) {
    return Framed("Portrait", "disc", sprite, size, Vec2(kPortraitMargin), Vec2(1 - kPortraitMargin));
}

Element Portrait(ByOrientation<float> size) {
    return Portrait({}, size);
}

Element Slot(std::string_view sprite, ByOrientation<float> size) {
    // The picture sits above the middle to leave room for the count. In a slot of 160 the lower
    // margin is 0.13 * 1.6 = 0.208 of the side, about 33 units, and the upper one 0.13 * 0.6 =
    // 0.078, about 12.
    return Framed("Slot", "slot", sprite, size, Vec2(kSlotMargin, kSlotMargin * 1.6f),
                  Vec2(1 - kSlotMargin, 1 - kSlotMargin * 0.6f))
        .Then([](Node& node) {
            const TextStyle style = kCaptionText.Sized(36).Right();
            Label& count = node.AddChild("Count").Add<Label>("", style.format, style.look);
            // The count's band reaches up to 0.3 of the height, so it overlaps the picture, which
            // begins at 0.208.
            count.GetBox().SetAnchors({0.08f, 0.02f}, {0.92f, 0.3f}).SetSizeDelta({});
        });
}

Element Slot(ByOrientation<float> size) {
    return Slot({}, size);
}

Image& AddBackground(Node& node, std::string_view sprite) {
    // The background is the node's own Image and not a child, so it has to be added before any
    // other Visual on that node.
    if (node.Get<Visual>()) {
        throw std::logic_error(
            fmt::format("'{}' shows something already, so nothing can go behind it", node.Path()));
    }
    Image& image = node.Add<Image>(KitSprite(sprite), ImageMode::Sliced);
    return image;
}

}  // namespace quoffles::ui
