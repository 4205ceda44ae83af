#pragma once

#include "engine/platform/device.h"

namespace quoffles {

class Files;

/// A Linux desktop. Until a window is open, the clipboard is one of its own.
class DesktopDevice final : public Device {
public:
    /// The id is made once and kept in the data folder, so each folder is a device of its own and a
    /// player who moves theirs keeps their account. Throws FileError.
    explicit DesktopDevice(Files& files);

    std::string Id() const override { return m_Id; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string Language() const override;
    // The game takes a denser screen for a phone's, and less graphics memory for a weak phone's.
    float Dpi() const override { return 96; }
    int GraphicsMemoryMb() const override { return 2048; }
    /// Always reachable: the servers may be on this very machine, so only trying can tell.
    Reachability NetworkReachability() const override { return Reachability::ViaLocalAreaNetwork; }

    Timestamp WallClock() const override;
    std::int64_t UptimeMilliseconds() const override;
    std::int64_t BootTime() const override;
    int UtcOffset(Timestamp moment) const override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    /// Opens http, https and mailto addresses only.
    void OpenUrl(const std::string& url) override;

private:
    std::string m_Id;
    std::string m_Clipboard;
};

}  // namespace quoffles
