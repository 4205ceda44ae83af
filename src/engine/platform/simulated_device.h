#pragma once

#include <atomic>
#include <vector>

#include "engine/base/object.h"
#include "engine/platform/device.h"

namespace quoffles {

class Files;

/// The device of the test driver and the tests. Its clocks move only with the frames and when told to.
/// It may outlive an engine and serve the next.
class SimulatedDevice final : public Device, public Object {
public:
    /// Where the clocks of a new device stand: Monday 2025-06-02T09:00:00Z, an hour after booting.
    static constexpr Timestamp kFirstWallClock = Timestamp::FromSeconds(1'748'854'800);
    static constexpr int kFirstUptimeSeconds = 3600;

    SimulatedDevice();
    ~SimulatedDevice() override;

    /// From now on each frame of the current engine moves the clocks by its length.
    void FollowFrames();
    /// Takes up the id and the clocks that an earlier run left in the data folder, and leaves them there
    /// after every leap and at the end. `files` must outlive the device. Throws FileError or JsonError.
    void KeepIn(Files& files);

    /// Time passes without a frame.
    void Skip(double seconds);
    /// The device is off for that long and starts again with an uptime of 0.
    void Reboot(double secondsOff = 60);
    /// The player sets the clock. The uptime is not touched.
    void SetWallClock(Timestamp moment);

    std::string Id() const override { return id; }
    std::string Model() const override { return "Simulated device"; }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string Language() const override { return language; }
    float Dpi() const override { return dpi; }
    int GraphicsMemoryMb() const override { return graphicsMemoryMb; }
    Reachability NetworkReachability() const override { return reachability; }

    Timestamp WallClock() const override { return {m_WallMicroseconds / 1000}; }
    std::int64_t UptimeMilliseconds() const override { return m_UptimeMicroseconds / 1000; }
    std::int64_t BootTime() const override;
    int UtcOffset(Timestamp) const override { return utcOffset; }

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    std::string id = "0123456789abcdef0123456789abcdef";
    std::string language = "en";
    float dpi = 96;
    int graphicsMemoryMb = 2048;
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
    int utcOffset = 0;
    std::string clipboard;
    std::vector<std::string> openedUrls;

private:
    void Advance(std::int64_t microseconds);
    void Save() const;

    std::atomic<std::int64_t> m_WallMicroseconds;
    std::atomic<std::int64_t> m_UptimeMicroseconds;
    Files* m_Files = nullptr;
};

}  // namespace quoffles
