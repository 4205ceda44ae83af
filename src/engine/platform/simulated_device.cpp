/*
 * Keeps a wall clock and an uptime as whole microseconds and moves them by frames or on request.
 * Frames and Skip go through Advance, which moves both clocks alike, whereas Reboot and
 * SetWallClock shift them against each other and so change BootTime. Once KeepIn has named the
 * files, leaps are saved at once, but the steps of ordinary frames only with the next leap or in
 * the destructor.
 */
#include "engine/platform/simulated_device.h"

#include <cmath>

#include "engine/data/json_members.h"
#include "engine/platform/files.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"

namespace quoffles {
namespace {

constexpr std::string_view kStateFile = "simulated_device.json";

struct KeptState {
    std::string id;
    std::int64_t wallClock = 0;
    std::int64_t uptime = 0;

    void Members(JsonMembers& m) {
        m.Required("id", id);
        m.Required("wall_clock_us", wallClock);
        m.Required("uptime_us", uptime);
    }
};

std::int64_t Microseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

}  // namespace

SimulatedDevice::SimulatedDevice()
    : m_WallMicroseconds(kFirstWallClock.milliseconds * 1000),
      m_UptimeMicroseconds(Microseconds(kFirstUptimeSeconds)) {}

SimulatedDevice::~SimulatedDevice() {
    Guarded([this] { Save(); });
}

// `followed` starts at the present reading, so time that passed before this call is not counted.
void SimulatedDevice::FollowFrames() {
    // By the frame clock's total rather than its steps, whose roundings would add up.
    Engine::Current()
        .On(Phase::Input)
        .Connect(*this, [this, followed = Microseconds(Time::RealNow())]() mutable {
            const std::int64_t now = Microseconds(Time::RealNow());
            Advance(now - std::exchange(followed, now));
        });
}

void SimulatedDevice::KeepIn(Files& files) {
    if (const auto text = files.ReadIfExists(files.DataPath(kStateFile))) {
        // Parsed in full before any member changes, so a failure here leaves the id and the clocks
        // as they were.
        const auto state = FromJsonText<KeptState>(*text, JsonMode::Strict);
        id = state.id;
        m_WallMicroseconds = state.wallClock;
        m_UptimeMicroseconds = state.uptime;
    }
    // Set last: if the reading throws on a first call, Save still has no files and the destructor
    // leaves the stored state alone.
    m_Files = &files;
}

void SimulatedDevice::Skip(double seconds) {
    Advance(Microseconds(seconds));
    Save();
}

void SimulatedDevice::Reboot(double secondsOff) {
    m_WallMicroseconds += Microseconds(secondsOff);
    m_UptimeMicroseconds = 0;
    Save();
}

void SimulatedDevice::SetWallClock(Timestamp moment) {
    m_WallMicroseconds = moment.milliseconds * 1000;
    Save();
}

std::int64_t SimulatedDevice::BootTime() const {
    // A new device gives 1748854800 - 3600 = 1748851200. Moving the wall clock alone moves this by
    // the same amount.
    return Timestamp{(m_WallMicroseconds - m_UptimeMicroseconds) / 1000}.UnixSeconds();
}

void SimulatedDevice::Advance(std::int64_t microseconds) {
    m_WallMicroseconds += microseconds;
    m_UptimeMicroseconds += microseconds;
}

void SimulatedDevice::Save() const {
    if (!m_Files) return;
    const KeptState state{id, m_WallMicroseconds, m_UptimeMicroseconds};
    m_Files->Replace(m_Files->DataPath(kStateFile), ToJson(state).DumpIndented());
}

}  // namespace quoffles
