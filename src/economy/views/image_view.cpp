/*
 * Puts a sprite on an image and then applies the record's other settings. A sprite carried by the
 * record is set at once, while a named one is requested from Images and awaited by a routine that
 * checks frame by frame. Both ways end in OnSpriteAssigned. At most one wait is kept, in
 * m_Waiting, and a new refresh cancels it first.
 */
#include "economy/views/image_view.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/tasks/waits.h"
#include "ui/images/images.h"

namespace quoffles::Views {
namespace {

std::string_view TypeName(SpriteAccessType type) {
    switch (type) {
        case SpriteAccessType::Unset:
            return "Unset";
        case SpriteAccessType::SerializeField:
            return "SerializeField";
        case SpriteAccessType::GetImageBySpriteName:
            return "GetImageBySpriteName";
    }
    return "Unknown";
}

}  // namespace

std::string SpriteAccessData::ToString() const {
    return fmt::format("[SpriteAccessData: {0}='{1}', {2}='{3}', {4}='{5}']", "SpriteAccessType",
                       TypeName(type), "SpriteName", spriteName, "Sprite", sprite ? sprite->name : "null");
}

ImageViewData ImageViewData::Named(std::string spriteName) {
    return {.spriteAccessData =
                SpriteAccessData{SpriteAccessType::GetImageBySpriteName, std::move(spriteName)}};
}

void ImageView::StopExecutable() {
    if (m_Waiting) m_Waiting->Cancel();
    m_Waiting.reset();
}

void ImageView::RefreshSprite() {
    // A wait left over from the previous record would look for the old name and could apply its
    // settings too late.
    StopExecutable();
    if (!m_Image) return;
    const std::optional<SpriteAccessData>& access = CurData().spriteAccessData;
    // With no sprite in the record, the present one stays and the other settings still apply.
    if (!access) {
        OnSpriteAssigned();
        return;
    }
    switch (access->type) {
        case SpriteAccessType::SerializeField:
            m_Image->SetSprite(access->sprite);
            OnSpriteAssigned();
            return;
        case SpriteAccessType::GetImageBySpriteName:
            if (!Images::HasInstance()) {
                Log::Warning(
                    "can not load the sprite because no instance of Images, {0}='{1}', this={2}, "
                    "hierarchy={3}",
                    "spriteAccessData", access->ToString(), ToString(), GetNode().Path());
                return;
            }
            m_Image->SetEnabled(false);
            // Clearing must precede the request, or it would wipe out a picture that arrives at
            // once.
            m_Image->SetSprite(nullptr);
            Images::GetImage(m_Image, access->spriteName);
            m_Waiting = StartRoutine(WaitForSprite(access->spriteName));
            return;
        default:
            Log::Error("unexpected {0}='{1}', this={2}", "spriteAccessType", TypeName(access->type),
                       ToString());
            return;
    }
}

// The name is taken by value because the routine outlives the call that started it. If the picture
// does not come, the wait goes on until StopExecutable cancels it.
Routine ImageView::WaitForSprite(std::string name) {
    for (;;) {
        const SpritePtr& sprite = m_Image->GetSprite();
        // Case is ignored, so "Coins" requested and "coins" delivered count as the same picture.
        if (sprite && ToLower(sprite->name) == ToLower(name)) break;
        co_await Frames(1);
    }
    // A picture that was in memory arrives at once and leaves the image as it was: disabled, by us.
    m_Image->SetEnabled(true);
    OnSpriteAssigned();
}

void ImageView::OnSpriteAssigned() {
    const ImageViewData& data = CurData();
    if (data.color) m_Image->SetColor(*data.color);
    // The natural size depends on the sprite, which is why this runs after the assignment.
    if (IsSetNativeSize()) m_Image->TakeNaturalSize();
    if (data.isPreserveAspect) m_Image->SetKeepsAspect(*data.isPreserveAspect);
    if (data.imageType) m_Image->SetMode(*data.imageType);
    if (data.localScale) m_Image->GetNode().SetScale(*data.localScale);
}

}  // namespace quoffles::Views
