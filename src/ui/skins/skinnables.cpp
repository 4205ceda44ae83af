/*
 * Applies a chosen look to its target: a node, an image, a box or a label. SkinnableOf::Refresh
 * picks the look and has checked the target before it calls RefreshInternal, which is why the item
 * is dereferenced here without a test. Options without a value are skipped, so what an earlier
 * look set stays until a later one sets it again.
 */
#include "ui/skins/skinnables.h"

#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "ui/images/images.h"

namespace quoffles::Skinnables {

void SceneObjectSkinnable::RefreshInternal(const std::string& /*key*/, const SceneObjectLook& look) {
    Node& target = *Item();
    if (&target == &GetNode()) {
        Log::Error("stop, a skin cannot switch its own object, target='{0}', this='{1}'", target.Path(),
                   GetNode().Path());
        return;
    }
    if (look.IsActive) target.SetActive(*look.IsActive);
}

void ImageViewSkinnable::RefreshInternal(const std::string& /*key*/, const ImageViewLook& look) {
    Image& image = *Item();
    if (look.Sprite) {
        // A sprite at hand wins over the name, which is then not looked up.
        if (look.Sprite->Sprite) {
            image.SetSprite(look.Sprite->Sprite);
        } else {
            Images::GetImage(image, look.Sprite->SpriteName);
        }
    }
    if (look.Tint) image.SetColor(*look.Tint);
    if (look.IsPreserveAspect) image.SetKeepsAspect(*look.IsPreserveAspect);
    if (look.ImageType) image.SetMode(*look.ImageType);
    // Comes after the sprite, so that a sprite at hand gives its own size and not the former
    // picture's. Holding false does the same as holding nothing.
    if (look.IsSetNativeSize.value_or(false)) image.TakeNaturalSize();
}

void RectTransformSkinnable::RefreshInternal(const std::string& /*key*/, const RectTransformLook& look) {
    Box& box = *Item();
    Node& node = box.GetNode();
    if (look.LocalScale) node.SetScale(*look.LocalScale);

    // Both corners are read first so that edges the look does not name keep their offsets. Top and
    // Right are negated because they count inward from the upper corner: a Top of 10 becomes an
    // offsetMax.y of -10, while a Bottom of 10 stays 10.
    Vec2 offsetMin = box.OffsetMin();
    Vec2 offsetMax = box.OffsetMax();
    if (look.Top) offsetMax.y = -*look.Top;
    if (look.Bottom) offsetMin.y = *look.Bottom;
    if (look.Left) offsetMin.x = *look.Left;
    if (look.Right) offsetMax.x = -*look.Right;
    if (look.Top || look.Bottom || look.Left || look.Right) box.SetOffsets(offsetMin, offsetMax);

    Vec2 position = box.AnchoredPosition();
    if (look.AnchoredPositionX) position.x = *look.AnchoredPositionX;
    if (look.AnchoredPositionY) position.y = *look.AnchoredPositionY;
    if (look.AnchoredPositionX || look.AnchoredPositionY) box.SetAnchoredPosition(position);
    if (look.AnchoredPositionZ) node.SetPosition(WithZ(node.Position(), *look.AnchoredPositionZ));

    // Sizes are set last, so a look that holds both edges and a height ends up with this height.
    if (look.VerticalSizeWithCurrentAnchors) box.SetHeight(*look.VerticalSizeWithCurrentAnchors);
    if (look.HorizontalSizeWithCurrentAnchors) box.SetWidth(*look.HorizontalSizeWithCurrentAnchors);
}

void TextSkinnable::RefreshInternal(const std::string& key, const LabelLook& look) {
    Label& label = *Item();
    TextLook text = label.Look();
    // Taken from the label once, before the first restyle writes to it. Later the label's fill is
    // already the tinted product, and reading it back would tint it again.
    if (!m_PlainColor) {
        m_PlainColor = text.fill;
        if (text.fillBottom) m_Gradient = ColorGradient{Color::White(), *text.fillBottom};
    }
    // No value leaves the outline alone, an empty material is logged and clears it, and a real one
    // replaces it.
    if (look.FontSharedMaterial) {
        const std::optional<FontMaterial>& material = *look.FontSharedMaterial;
        if (!material) {
            Log::Error("null FontSharedMaterial in itemData for key='{0}' on '{1}' (Hierarchy: '{2}')", key,
                       ToString(), GetNode().Path());
        }
        text.outline = material ? material->Outline : Color::Clear();
        text.outlineWidth = material ? material->OutlineWidth : 0;
    }
    if (look.TextColor) m_PlainColor = *look.TextColor;
    if (look.Gradient) m_Gradient = *look.Gradient;
    // A gradient tints the colour, as a colour of its own would.
    text.fill = m_Gradient ? *m_PlainColor * m_Gradient->Top : *m_PlainColor;
    // The look was read from the label and may still carry the bottom colour of an earlier
    // gradient.
    text.fillBottom.reset();
    if (m_Gradient) text.fillBottom = *m_PlainColor * m_Gradient->Bottom;
    label.SetLook(text);
}

void TransformSkinnable::RefreshInternal(const std::string& /*key*/, const TransformLook& look) {
    Node& node = *Item();
    if (look.LocalScale) node.SetScale(*look.LocalScale);
    // A look that only scales ends here, so its Unset mode is no error.
    if (!look.IsSetSiblingIndex) return;
    switch (look.SiblingIndexMode) {
        case SetSiblingIndexMode::Value:
            // A negative index would wrap to a huge one in the cast, so it is raised to 0 first.
            node.SetSiblingIndex(static_cast<std::size_t>(std::max(look.SiblingIndex, 0)));
            return;
        case SetSiblingIndexMode::TargetPlusValue: {
            if (!look.SiblingIndexTarget) {
                Log::Error("null {0}, this={1}", "SiblingIndexTarget", ToString());
                return;
            }
            const int target = static_cast<int>(look.SiblingIndexTarget->SiblingIndex()) + look.SiblingIndex;
            const int current = static_cast<int>(node.SiblingIndex());
            // Taking the node out shifts the siblings after it down by one, so the index depends
            // on the side it comes from. With the target at 5 and a SiblingIndex of 0, a node at 2
            // goes to 4, just before the target, and a node at 7 goes to 6, just after it.
            const int index = current < target ? target - 1 : current > target ? target + 1 : target;
            node.SetSiblingIndex(static_cast<std::size_t>(std::max(index, 0)));
            return;
        }
        case SetSiblingIndexMode::Unset:
            break;
    }
    // Reached when a look asks for a move but leaves its mode Unset.
    Log::Error("bad {0}, this={1}", "SetSiblingIndexMode", ToString());
}

}  // namespace quoffles::Skinnables
