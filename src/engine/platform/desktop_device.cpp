#include "engine/platform/desktop_device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <system_error>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/encoding.h"
#include "engine/data/random.h"
#include "engine/platform/disk_files.h"

namespace quoffles {
namespace {

std::int64_t ReadClockMilliseconds(clockid_t clock) {
    std::timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

/// What follows `prefix` in the first line of a system file that starts with it; empty if there is none.
std::string SystemValue(const std::string& path, std::string_view prefix = {}) {
    try {
        for (const std::string& line : Split(ReadDiskFile(path), "\n")) {
            if (line.starts_with(prefix)) return std::string(Trim(line.substr(prefix.size())));
        }
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch)
        // Containers and some boards lack these files, and every caller has a fallback.
    }
    return {};
}

utsname KernelNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool IsVideoUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

DesktopDevice::DesktopDevice(Files& files) {
    const std::string path = files.DataPath("device_id");
    m_Id = Trim(files.ReadIfExists(path).value_or(""));
    if (m_Id.empty()) {
        m_Id = ToHex(Random().NewGuid().ToStorage());
        files.Replace(path, m_Id + "\n");
    }
}

std::string DesktopDevice::Model() const {
    const std::string product = SystemValue("/sys/class/dmi/id/product_name");
    return product.empty() ? fmt::format("PC {}", KernelNames().machine) : product;
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname kernel = KernelNames();
    const std::string distribution = ReplaceAll(SystemValue("/etc/os-release", "PRETTY_NAME="), "\"", "");
    return std::string(Trim(fmt::format("{} {} {}", kernel.sysname, kernel.release, distribution)));
}

std::string DesktopDevice::Language() const {
    // In the order in which the desktop's own programs ask.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
        return language == "C" || language == "POSIX" ? "" : ToLower(language);
    }
    return {};
}

Timestamp DesktopDevice::WallClock() const {
    return {ReadClockMilliseconds(CLOCK_REALTIME)};
}

std::int64_t DesktopDevice::UptimeMilliseconds() const {
    return ReadClockMilliseconds(CLOCK_BOOTTIME);
}

std::int64_t DesktopDevice::BootTime() const {
    // The kernel's own figure is exact, whereas the difference of two readings can fall on either side
    // of a whole second.
    if (const auto seconds = ParseNumber<std::int64_t>(SystemValue("/proc/stat", "btime "))) return *seconds;
    return Timestamp{WallClock().milliseconds - UptimeMilliseconds()}.UnixSeconds();
}

int DesktopDevice::UtcOffset(Timestamp moment) const {
    tzset();
    const std::time_t seconds = moment.UnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string DesktopDevice::Clipboard() const {
    if (!IsVideoUp()) return m_Clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    m_Clipboard = text;
    if (IsVideoUp() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot set the clipboard: {}", SDL_GetError());
    }
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // Anything else could be a local program, or an option of the opener.
    constexpr std::array kSchemes = {"https://", "http://", "mailto:"};
    if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
        Log::Warning("Refusing to open '{}': it is neither a web nor a mail address", url);
        return;
    }

    std::string opener = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments = {opener.data(), address.data(), nullptr};
    // The browser outlives the game, and must not keep its sockets or its lock on the data folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Cannot run {}: {}", opener, std::generic_category().message(error));
        return;
    }
    // The opener may run for as long as the browser does, so only a thread can afford to reap it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace quoffles
