/*
 * Finds sprites by address and sets them on images and drawables, at once when they are in memory
 * and otherwise when their load ends. Both kinds of target try FindLoaded first and then wait for
 * Fetch, which fills m_Cache. The wait is a PendingSprite on the target's node, and a new request
 * ends the old one so that a late sprite does not replace a newer one. FindInlineSprite has no
 * target to wait with, so its caller has to ask again.
 */
#include "ui/images/images_data.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/widgets/image.h"
#include "ui/images/wait_icon.h"

namespace quoffles {
namespace {

/// Lies beside an image or drawable that waits for its sprite, so that the wait ends with the node.
class PendingSprite final : public Component {
public:
    using OnArrived = std::function<void(PendingSprite&, const SpritePtr&)>;

    /// Ends the wait of `target`, and tells whether there was one.
    static bool Cancel(const Component& target) {
        bool found = false;
        target.GetNode().ForEach<PendingSprite>([&](PendingSprite& pending) {
            // A node may carry waits for several components, so those of other targets are left
            // alone.
            if (pending.m_Target != &target) return;
            found = true;
            pending.End();
        });
        return found;
    }

    explicit PendingSprite(const Component& target) : m_Target(target) {}

    void ShowWaitIcon() { m_WaitIcon = AddWaitIcon(GetNode()); }
    void Await(Task<SpritePtr> load, OnArrived onArrived) { StartTask(Run(load, std::move(onArrived))); }

    void End() {
        if (m_WaitIcon) m_WaitIcon->DestroyNow();
        DestroyNow();
    }

private:
    Routine Run(Task<SpritePtr> load, OnArrived onArrived) {
        const SpritePtr sprite = co_await load;
        // The target can be gone while its node lives on. The callbacks hold a plain reference to
        // it, so they are not called then.
        if (m_Target) co_return onArrived(*this, sprite);
        End();
    }

    Handle<const Component> m_Target;
    Handle<Node> m_WaitIcon;
};

}  // namespace

bool ImagesData::IsImagePresent(std::string_view name) const {
    return Service<Assets>().HasSprite(ToLower(name));
}

bool ImagesData::GetImage(Image& image, std::string_view name) {
    if (!IsImagePresent(name)) return false;
    const std::string address = ToLower(name);
    // Comes after the name check, so an unknown name leaves a running wait alone. The result tells
    // whether a wait had disabled the image: a sprite that is in memory enables it again only in
    // that case.
    const bool disabledHere = PendingSprite::Cancel(image);

    if (const SpritePtr sprite = FindLoaded(address)) {
        image.SetSprite(sprite);
        if (disabledHere) image.SetEnabled(true);
        return true;
    }

    image.SetEnabled(false);
    PendingSprite& pending = image.GetNode().Add<PendingSprite>(image);
    pending.ShowWaitIcon();
    pending.Await(Fetch(address), [&image](PendingSprite& wait, const SpritePtr& sprite) {
        image.SetSprite(sprite);
        // After a failure the wait icon stays until the next request.
        if (!sprite) return;
        wait.End();
        image.SetEnabled(true);
    });
    return true;
}

bool ImagesData::GetImage(SpriteDrawable& drawable, std::string_view name) {
    if (!IsImagePresent(name)) return false;
    Load(drawable, ToLower(name), {});
    return true;
}

void ImagesData::Load(SpriteDrawable& drawable, std::string_view address,
                      std::function<void(bool)> onLoaded) {
    // Comes before the check for an empty address, which is a request to cancel and nothing more.
    PendingSprite::Cancel(drawable);
    if (address.empty()) return;

    auto show = [&drawable, onLoaded = std::move(onLoaded)](const SpritePtr& sprite) {
        if (sprite) drawable.SetSprite(sprite);
        if (onLoaded) onLoaded(sprite != nullptr);
    };
    if (const SpritePtr sprite = FindLoaded(address)) return show(sprite);

    drawable.GetNode().Add<PendingSprite>(drawable).Await(
        Fetch(std::string(address)), [show = std::move(show)](PendingSprite& wait, const SpritePtr& sprite) {
            // The wait ends before the callback runs, so a new Load made from `onLoaded` does not
            // meet the old one.
            wait.End();
            show(sprite);
        });
}

void ImagesData::ClearCache() {
    m_Cache.clear();
    m_InlineLoads.clear();
}

SpritePtr ImagesData::FindInlineSprite(std::string_view name) {
    // Each name starts one load, and later calls look at its result, which is null until the
    // sprite arrives. Fetch turns an AssetError into a null result, so such a name is not tried
    // again until ClearCache.
    auto load = m_InlineLoads.find(name);
    if (load == m_InlineLoads.end())
        load = m_InlineLoads.emplace(name, m_Loads.Start(Fetch(ToLower(name)))).first;
    return load->second.Succeeded() ? load->second.Result() : nullptr;
}

SpritePtr ImagesData::FindLoaded(std::string_view address) {
    if (const auto cached = m_Cache.find(address); cached != m_Cache.end()) return cached->second;
    if (!Service<Assets>().HasSprite(address)) return nullptr;

    // It may lie on a page that another sprite has brought in.
    const Task<SpritePtr> load = m_Loads.Start(Fetch(std::string(address)));
    // A load that is not done at once is dropped, and the caller starts a Fetch of its own to wait
    // for.
    if (load.Succeeded()) return load.Result();
    load.Cancel();
    return nullptr;
}

// The address is taken by value, since the coroutine can outlast the caller's string. After an
// AssetError nothing is cached, so a later request for an image or drawable tries again.
Task<SpritePtr> ImagesData::Fetch(std::string address) {
    try {
        const SpritePtr sprite = co_await Service<Assets>().LoadSprite(address);
        m_Cache.insert_or_assign(address, sprite);
        co_return sprite;
    } catch (const AssetError& error) {
        Log::Warning("ImagesData:{}", error.what());
    }
    co_return nullptr;
}

}  // namespace quoffles
