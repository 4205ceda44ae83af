#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/tasks/task.h"
#include "engine/text/inline_sprites.h"

namespace quoffles {

class Image;
class SpriteDrawable;

/// The one image table: it lists every baked sprite, and keeps those that have been loaded. A Service, and
/// internal to Images, which describes its operations.
class ImagesData final : public Object, public InlineSprites {
public:
    bool IsImagePresent(std::string_view name) const;

    // Each is false for a name that is not listed.
    bool GetImage(Image& image, std::string_view name);
    bool GetImage(SpriteDrawable& drawable, std::string_view name);

    void Load(SpriteDrawable& drawable, std::string_view address, std::function<void(bool)> onLoaded);
    void ClearCache();

    SpritePtr FindInlineSprite(std::string_view name) override;

private:
    /// The sprite if it can be had without waiting, or null.
    SpritePtr FindLoaded(std::string_view address);
    /// Null when the load fails.
    Task<SpritePtr> Fetch(std::string address);

    std::map<std::string, SpritePtr, std::less<>> m_Cache;
    /// By the name as a text spells it. A label asks in every frame, so a miss is remembered too.
    std::map<std::string, Task<SpritePtr>, std::less<>> m_InlineLoads;
    TaskGroup m_Loads;
};

}  // namespace quoffles
