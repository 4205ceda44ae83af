/*
 * Passes requests for pictures on to ImagesData and runs the download of further content. Preload
 * stops the routines at work and starts Run, which updates the catalogues, downloads what is
 * missing and then either reports a failure or sets m_IsReady. Signals carry the outcome to
 * listeners such as FailureLoadCache, which may answer with another Preload. After an error that
 * play can go on with, AskAgainAtLevelUp stays behind and announces missing content as the
 * player's level rises.
 */
#include "ui/images/images.h"

#include <array>
#include <numeric>

#include "core/storage/istorage.h"
#include "core/values/requirement_ports.h"
#include "engine/assets/assets.h"
#include "engine/base/port.h"
#include "engine/base/rounding.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "engine/widgets/image.h"
#include "ui/images/images_data.h"
#include "ui/loading/content_source.h"
#include "ui/loading/preload_image.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {
namespace {

// A beginner plays with what has shipped. From here on the rest is needed.
constexpr int kLevelThatNeedsContent = 2;
constexpr int kExpThatNeedsContent = 150;

constexpr double kPauseAfterError = 1;
constexpr double kPauseAfterDownload = 0.1;

bool HasPlayer() {
    return static_cast<bool>(Port<PlayerFacts>::Get());
}

int PlayerLevel() {
    return HasPlayer() ? Port<PlayerFacts>::Get()->PlayerLevel() : 0;
}

bool IsWaitingForLevel() {
    const auto& import = Port<LevelImportStatus>::Get();
    return import && !import->IsLevelLoaded();
}

}  // namespace

void Images::GetImage(Handle<Image> image, std::string_view name) {
    if (image && !Service<ImagesData>().GetImage(*image, name)) {
        Log::Warning("!!! ImplGetImage (Image): Image not found:{}", name);
    }
}

void Images::GetImage(Handle<SpriteDrawable> drawable, std::string_view name) {
    if (drawable && !Service<ImagesData>().GetImage(*drawable, name)) {
        Log::Warning("!!! ImplGetImage (SpriteRenderer): Image not found:{}", name);
    }
}

bool Images::IsImagePresent(std::string_view name) {
    return Service<ImagesData>().IsImagePresent(name);
}

void Images::Load(SpriteDrawable& drawable, std::string_view address, std::function<void(bool)> onLoaded) {
    Service<ImagesData>().Load(drawable, address, std::move(onLoaded));
}

void Images::ClearCache() {
    Service<ImagesData>().ClearCache();
}

void Images::OnAwake() {
    Port<InlineSprites>::Provide(Service<ImagesData>());
}

void Images::OnLowMemory() {
    // The cache holds on to sprites, so it is emptied before unused assets are released.
    ClearCache();
    Service<Assets>().ReleaseUnused();
}

void Images::Preload(bool restart, bool showProgressBar) {
    StopAllRoutines();
    // A run that is cut short still owes its listeners the end of what evDownloadBegan announced.
    if (m_Running) evDownloadEnded.RaiseGuarded();
    m_IsReady = false;
    m_IsLoadError = false;
    m_ShowProgress = showProgressBar;
    StartRoutine(Run(restart));
}

Routine Images::Run(bool restart) {
    m_Running = true;
    evDownloadBegan.RaiseGuarded();
    co_await Until(PreloadImage::IsReady);
    co_await UpdateCatalogues();

    bool downloaded = true;
    try {
        downloaded = co_await DownloadMissing(restart);
    } catch (const std::exception& error) {
        Log::Warning("Images: {}", error.what());
        m_IsLoadError = true;
    }

    if (m_IsLoadError) {
        HideProgress();
        co_await Seconds(kPauseAfterError);
        // The player's level decides what an error means, so there must be a player first. From
        // level 2 on the run ends here and m_IsReady stays false; below that play goes on, with
        // the error still set.
        co_await Until(HasPlayer);
        if (PlayerLevel() >= kLevelThatNeedsContent) {
            // Cleared before the signals, so that a Preload called by a listener does not raise
            // evDownloadEnded for a run that has failed.
            m_Running = false;
            evDownloadFailed.RaiseGuarded();
            co_return evImagesCacheError.RaiseGuarded();
        }
    }
    if (downloaded) {
        co_await Seconds(kPauseAfterDownload);
        HideProgress();
    }

    m_IsReady = true;
    m_Running = false;
    // Started before the signals, so that a Preload called by a listener stops this routine too.
    if (m_IsLoadError) StartRoutine(AskAgainAtLevelUp());
    evDownloadEnded.RaiseGuarded();
    evImagesCacheLoaded.RaiseGuarded();
}

Routine Images::UpdateCatalogues() {
    try {
        co_await Service<ContentSource>().UpdateCatalogues([this](float done) {
            if (m_ShowProgress) SceneDirector::SetLoadProgress(done, "");
        });
    } catch (const std::exception& error) {
        // The catalogues that are there still serve.
        Log::Info("Images: {}", error.what());
    }
}

Task<bool> Images::DownloadMissing(bool restart) {
    constexpr const auto& labels = PreloadImage::ExtLabels;
    ContentSource& source = Service<ContentSource>();
    if (restart) {
        for (const char* label : labels) source.ClearCache(label);
    }

    std::array<std::int64_t, labels.size()> sizes{};
    for (std::size_t i = 0; i < labels.size(); ++i) sizes[i] = co_await source.DownloadSize(labels[i]);
    const std::int64_t total = std::reduce(sizes.begin(), sizes.end());
    // Leaving here also keeps a total of 0 out of the division in ShowProgress.
    if (total <= 0) co_return false;

    const auto& storage = Port<IStorage>::Get();
    if (storage && storage->HasValue("Exp", kExpThatNeedsContent)) evImagesCacheNotReady.RaiseGuarded();

    std::int64_t loaded = 0;
    // With sizes of 300, 0 and 700 the total is 1000, the second label is skipped and the third
    // counts up from 300.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (sizes[i] == 0) continue;
        // Asked again before each download, since the player may begin to wait for a level midway.
        // Once on, the progress stays on for the rest of the run.
        m_ShowProgress = m_ShowProgress || IsWaitingForLevel();
        ShowProgress(loaded, total);
        co_await source.Download(labels[i], [&](std::int64_t bytes) { ShowProgress(loaded + bytes, total); });
        Log::Info("Loaded ext:{}", labels[i]);
        loaded += sizes[i];
    }
    co_return true;
}

void Images::ShowProgress(std::int64_t done, std::int64_t total) const {
    if (!m_ShowProgress) return;
    const auto arrived = static_cast<float>(done);
    // 512000 of 2048000 bytes give 0.25 and "500/2000 Kb".
    SceneDirector::SetLoadProgress(arrived / static_cast<float>(total),
                                   fmt::format("{}/{} Kb", RoundToInt(arrived / 1024), total / 1024));
}

void Images::HideProgress() const {
    if (m_ShowProgress) SceneDirector::HideLoadProgress();
}

Routine Images::AskAgainAtLevelUp() {
    for (int level = 1;;) {
        // Each wait gets its own copy of `level`. A jump from 1 to 4 raises the signal once, and
        // the next wait is for level 5.
        co_await Until([level] { return PlayerLevel() > level; });
        level = PlayerLevel();
        evImagesCacheNotReady.RaiseGuarded();
    }
}

}  // namespace quoffles
