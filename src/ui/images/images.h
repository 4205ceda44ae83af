#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

namespace quoffles {

class Image;
class SpriteDrawable;

/// The Port through which Images learns whether the player is waiting for a level.
class LevelImportStatus {
public:
    virtual bool IsLevelLoaded() const = 0;

protected:
    ~LevelImportStatus() = default;
};

/// Turns names into pictures, and keeps the content that is fetched during play up to date.
///
///     Images::GetImage(icon, "Gold");
///
/// A name is a sprite's address in any letter case, so a kind names its own picture. Showing pictures needs
/// no instance. A later request for the same target supersedes one that is still loading.
class Images final : public Singleton<Images> {
public:
    // ---- Showing pictures. An unknown name is warned of and changes nothing; so does a missing target,
    // without the warning.

    /// A picture that is in memory is set at once. For any other the image is disabled, with a wait icon in
    /// its place, until it has arrived.
    static void GetImage(Handle<Image> image, std::string_view name);
    static void GetImage(Handle<SpriteDrawable> drawable, std::string_view name);
    static bool IsImagePresent(std::string_view name);

    /// Shows the sprite at exactly that address, and tells `onLoaded`, at once or later, whether it is there.
    /// An empty address only cancels the drawable's pending load. Allocates nothing for a cached sprite.
    static void Load(SpriteDrawable& drawable, std::string_view address,
                     std::function<void(bool)> onLoaded = {});
    static void ClearCache();

    // ---- Downloading

    /// Play can go on. At level 1 that is so even after an error.
    bool IsReady() const { return m_IsReady; }
    bool IsLoadError() const { return m_IsLoadError; }

    /// Starts the download afresh. With `restart`, what was downloaded before is thrown away first.
    void Preload(bool restart, bool showProgressBar);

    /// A download has failed that the player cannot do without.
    Signal<> evImagesCacheError;
    /// The player has come far enough to need content that is not there yet.
    Signal<> evImagesCacheNotReady;
    Signal<> evImagesCacheLoaded;

    // For the network indicator. A download that has begun either ends or fails.
    Signal<> evDownloadBegan;
    Signal<> evDownloadEnded;
    Signal<> evDownloadFailed;

private:
    void OnAwake() override;
    void Start() override { Preload(false, false); }
    void OnLowMemory() override;

    Routine Run(bool restart);
    Routine UpdateCatalogues();
    /// False when there was nothing to download.
    Task<bool> DownloadMissing(bool restart);
    void ShowProgress(std::int64_t done, std::int64_t total) const;
    void HideProgress() const;
    Routine AskAgainAtLevelUp();

    bool m_IsReady = false;
    bool m_IsLoadError = false;
    bool m_Running = false;
    bool m_ShowProgress = false;
};

}  // namespace quoffles
