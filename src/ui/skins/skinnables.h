#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/widgets/image.h"
#include "ui/skins/skinnable.h"

namespace quoffles {
class Box;
class Label;
class Node;
}  // namespace quoffles

// Each look sets only the options that it holds a value for, and leaves the rest of its target alone.
namespace quoffles::Skinnables {

struct SceneObjectLook : SkinnableItemData {
    std::optional<bool> IsActive;
};

/// Shows or hides another node. It cannot hide its own, which would leave it unable to show it again.
class SceneObjectSkinnable final : public SkinnableOf<Node, SceneObjectLook> {
public:
    using SkinnableOf::SkinnableOf;

private:
    void RefreshInternal(const std::string& key, const SceneObjectLook& look) override;
};

/// Where an image's picture comes from: a sprite at hand, or a name for the image provider.
struct SpriteAccessData {
    std::string SpriteName;
    SpritePtr Sprite;
};

struct ImageViewLook : SkinnableItemData {
    std::optional<SpriteAccessData> Sprite;
    std::optional<Color> Tint;
    /// The box takes the picture's own size.
    std::optional<bool> IsSetNativeSize;
    std::optional<bool> IsPreserveAspect;
    std::optional<ImageMode> ImageType;
};

class ImageViewSkinnable final : public SkinnableOf<Image, ImageViewLook> {
public:
    using SkinnableOf::SkinnableOf;

private:
    void RefreshInternal(const std::string& key, const ImageViewLook& look) override;
};

struct RectTransformLook : SkinnableItemData {
    std::optional<Vec2> LocalScale;
    // The distances of the edges from those of the anchored area, inward.
    std::optional<float> Top;
    std::optional<float> Bottom;
    std::optional<float> Left;
    std::optional<float> Right;
    std::optional<float> AnchoredPositionX;
    std::optional<float> AnchoredPositionY;
    /// The node's depth.
    std::optional<float> AnchoredPositionZ;
    std::optional<float> VerticalSizeWithCurrentAnchors;
    std::optional<float> HorizontalSizeWithCurrentAnchors;
};

class RectTransformSkinnable final : public SkinnableOf<Box, RectTransformLook> {
public:
    using SkinnableOf::SkinnableOf;

private:
    void RefreshInternal(const std::string& key, const RectTransformLook& look) override;
};

/// How the letters are drawn around their fill.
struct FontMaterial {
    Color Outline = Color::Black();
    /// In ems.
    float OutlineWidth = 0;
};

/// A fill that runs from the top of the capitals to the baseline.
struct ColorGradient {
    Color Top;
    Color Bottom;
};

struct LabelLook : SkinnableItemData {
    /// Holding an empty material is a mistake of the look, and takes the outline away.
    std::optional<std::optional<FontMaterial>> FontSharedMaterial;
    std::optional<Color> TextColor;
    /// An empty gradient makes the fill plain again.
    std::optional<std::optional<ColorGradient>> Gradient;
};

class TextSkinnable final : public SkinnableOf<Label, LabelLook> {
public:
    using SkinnableOf::SkinnableOf;

private:
    void RefreshInternal(const std::string& key, const LabelLook& look) override;

    /// The colour without a gradient, which a gradient tints.
    std::optional<Color> m_PlainColor;
    std::optional<ColorGradient> m_Gradient;
};

enum class SetSiblingIndexMode { Unset, Value, TargetPlusValue };

struct TransformLook : SkinnableItemData {
    std::optional<Vec2> LocalScale;
    SetSiblingIndexMode SiblingIndexMode = SetSiblingIndexMode::Unset;
    /// With TargetPlusValue, 0 puts the node right beside the target, on the side it came from.
    int SiblingIndex = 0;
    Handle<Node> SiblingIndexTarget;
    /// Whether the look moves the node among its siblings at all.
    bool IsSetSiblingIndex = false;
};

class TransformSkinnable final : public SkinnableOf<Node, TransformLook> {
public:
    using SkinnableOf::SkinnableOf;

private:
    void RefreshInternal(const std::string& key, const TransformLook& look) override;
};

}  // namespace quoffles::Skinnables
