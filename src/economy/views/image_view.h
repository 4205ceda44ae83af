#pragma once

#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/widgets/image.h"
#include "ui/views/abstract_view.h"

namespace quoffles::Views {

enum class SpriteAccessType { Unset = 0, SerializeField = 10, GetImageBySpriteName = 20 };

struct SpriteAccessData {
    SpriteAccessType type = SpriteAccessType::Unset;
    std::string spriteName;
    SpritePtr sprite;  ///< For SerializeField.

    std::string ToString() const;
};

/// What to show on an image, and how. Whatever is left empty stays as the layout made it.
struct ImageViewData {
    std::optional<SpriteAccessData> spriteAccessData;
    std::optional<Color> color;
    std::optional<bool> isSetNativeSize;
    std::optional<bool> isPreserveAspect;
    std::optional<ImageMode> imageType;
    std::optional<Vec2> localScale;

    /// A picture by its name, through Images.
    static ImageViewData Named(std::string spriteName);
};

/// Drives an image from a record. A picture by name may have to be fetched: the image stays hidden until
/// that very picture is on it.
class ImageView final : public AbstractView<ImageViewData> {
public:
    Handle<Image> m_Image;
    /// Used where the record does not say.
    bool m_IsSetNativeSize = false;

    bool IsSetNativeSize() const { return CurData().isSetNativeSize.value_or(m_IsSetNativeSize); }

    void StopExecutable() override;

private:
    void Draw() override { RefreshSprite(); }
    void RefreshSprite();
    void OnSpriteAssigned();
    Routine WaitForSprite(std::string name);

    std::optional<StartedTask<>> m_Waiting;
};

}  // namespace quoffles::Views
