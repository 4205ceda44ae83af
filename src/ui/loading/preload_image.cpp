/*
 * Asks the content source how much of each label is missing, then either loads what is on the
 * device or downloads label by label. Preload starts Run, which ends in LoadLocal, in a finished
 * download or in Fail. The ready flag is kept in a service and is raised by the first two endings
 * only, while the error flag belongs to the component.
 */
#include "ui/loading/preload_image.h"

#include <map>

#include "engine/base/rounding.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"
#include "sdk/facade/corvane.h"
#include "ui/loading/content_source.h"

namespace quoffles {
namespace {

struct PreloadState {
    bool isReady = false;
};

void ClearCaches() {
    Log::Warning("PreloadImage: Clear dependency");
    // One try spans both loops: the first exception ends the clearing and leaves the remaining
    // labels as they are, and the preload goes on.
    try {
        for (const char* label : PreloadImage::kLabels) Service<ContentSource>().ClearCache(label);
        for (const char* label : PreloadImage::ExtLabels) Service<ContentSource>().ClearCache(label);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

Routine LogProgress(const std::int64_t* arrived, std::int64_t size) {
    // It has no end of its own and runs until its task group stops it, reading the counter afresh
    // each frame.
    for (;;) {
        Log::Info("Downloading update {0}KB/{1}KB", *arrived / 1024, size / 1024);
        co_await Frames(1);
    }
}

/// Coarse, so that the reports fall into few groups.
int RoundedDuration(float seconds) {
    // 47 seconds are reported as 50, in steps of 10, and 260 as 300, in steps of 100.
    const int step = seconds < 100 ? 10 : 100;
    return step * RoundToInt(seconds / static_cast<float>(step));
}

}  // namespace

bool PreloadImage::IsReady() {
    return Service<PreloadState>().isReady;
}

void PreloadImage::Preload(bool restart) {
    // An earlier run has to stop first, or it could still raise the ready flag or send its signals
    // in the middle of the new one.
    StopAllRoutines();
    if (restart) ClearCaches();
    Service<PreloadState>().isReady = false;
    m_IsLoadError = false;
    StartRoutine(Run());
}

Routine PreloadImage::Run() {
    const std::int64_t startedAt = Service<Device>().UptimeMilliseconds();
    // Declared outside the try so that the handler can name the label that was being worked on.
    std::string label;
    try {
        std::map<std::string, std::int64_t> sizes;
        std::int64_t total = 0;
        for (const char* next : kLabels) {
            label = next;
            sizes[label] = co_await Service<ContentSource>().DownloadSize(label);
            total += sizes[label];
        }
        if (total != 0) Log::Error("Local cache has dependencies");
        // With nothing to fetch, no download signal is raised. LoadLocal handles its own
        // exceptions, so this path ends as ready even if loading ahead fails.
        if (total <= 0) co_return co_await LoadLocal();

        evDownloadBegan.RaiseGuarded();
        Corvane::SendEvent("ImagesLoadStarted");
        for (const char* next : kLabels) {
            label = next;
            if (sizes[label] != 0) co_await Download(label, sizes[label]);
        }
    } catch (const std::exception& error) {
        co_return Fail(label, error.what());
    }

    evDownloadEnded.RaiseGuarded();
    const float seconds = static_cast<float>(Service<Device>().UptimeMilliseconds() - startedAt) / 1000;
    Corvane::SendEvent("ImagesLoadFinished", {{"time", std::to_string(RoundedDuration(seconds))}});
    Service<PreloadState>().isReady = true;
}

Routine PreloadImage::LoadLocal() {
    try {
        co_await Service<ContentSource>().Load({kLabels.begin(), kLabels.end()});
    } catch (const std::exception& error) {
        // Loading ahead only saves time. What is broken fails again where it is used.
        Log::Error("PreloadImage: {}", error.what());
    }
    Log::Info("Loaded all local resources");
    Corvane::SendEvent("ImagesAlreadyLoaded");
    Service<PreloadState>().isReady = true;
}

Routine PreloadImage::Download(std::string label, std::int64_t size) {
    Log::Info("Loading:{}", label);
    std::int64_t arrived = 0;
    // Declared after `arrived`, so it is destroyed before it: the report loop holds a pointer to
    // that counter.
    TaskGroup reports;
    reports.Start(LogProgress(&arrived, size));

    std::exception_ptr failure;
    try {
        co_await Service<ContentSource>().Download(label,
                                                   [&arrived](std::int64_t bytes) { arrived = bytes; });
    } catch (...) {
        // Kept and thrown again below, so that the closing log line is written either way and Run
        // still learns of the failure.
        failure = std::current_exception();
    }
    Log::Info("Loaded:{}", label);
    if (failure) std::rethrow_exception(failure);
}

void PreloadImage::Fail(const std::string& label, const std::string& message) {
    // This is also reached when asking for a size fails, so the failure signal can come without a
    // begin signal before it.
    Corvane::SendEvent("ImagesLoadError", {{"Label", label}, {"OperationException", message}});
    evDownloadFailed.RaiseGuarded();
    m_IsLoadError = true;
}

}  // namespace quoffles
