/*
 * Works out the backend's present time by adding the device's uptime since the last sync to the
 * time which that sync brought. Create puts the synchroniser on a child node of the facade's, and
 * Wake records it where Instance finds it. Update counts down and sends the time request, whose
 * reply sets a new starting point through SyncTime.
 */
#include "sdk/backend/server_time.h"

#include <cmath>

#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "sdk/backend/server.h"
#include "sdk/settings/corvane_settings.h"

namespace quoffles {
namespace {

struct SynchronizerState {
    Handle<ServerTimeSynchronizer> instance;
};

/// Seconds of the device's uptime, which runs on while the game is paused.
double RealTimeSinceStartup() {
    return static_cast<double>(Service<Device>().UptimeMilliseconds()) / 1000;
}

}  // namespace

Handle<ServerTimeSynchronizer> ServerTimeSynchronizer::Instance() {
    return Service<SynchronizerState>().instance;
}

Timestamp ServerTimeSynchronizer::ServerCurrentTime() {
    if (const auto& synchronizer = Instance()) return synchronizer->CurrentTime();
    return Service<Device>().WallClock();
}

void ServerTimeSynchronizer::Create(Corvane& facade, Timestamp serverTime) {
    if (Instance()) return;
    Node& node = facade.GetNode().AddChild("ServerTimeSynchronizer");
    auto& synchronizer = node.Add<ServerTimeSynchronizer>();
    synchronizer.SetInterval(CorvaneSettings::Instance().syncTimeInterval);
    synchronizer.SetDateTime(serverTime);
    // Comes last: with the countdown still at 0, an active Update would ask for the time at once.
    synchronizer.Activate();
}

void ServerTimeSynchronizer::Wake() {
    Service<SynchronizerState>().instance = this;
}

void ServerTimeSynchronizer::OnDestroy() {
    // Only the recorded synchroniser clears the record, so destroying another one leaves it in
    // place.
    if (Instance().Get() == this) Service<SynchronizerState>().instance = nullptr;
}

Timestamp ServerTimeSynchronizer::CurrentTime() const {
    const double elapsed = RealTimeSinceStartup() - m_SyncTimeSinceStartup;
    // Synced to 5000 ms at uptime 100.0 s and read at 102.5 s, this gives 5000 + 2500 = 7500 ms.
    return {m_ServerTime.milliseconds + static_cast<std::int64_t>(std::llround(elapsed * 1000))};
}

void ServerTimeSynchronizer::SetInterval(double seconds) {
    m_Interval = seconds;
    m_TimeToSync = seconds;
}

void ServerTimeSynchronizer::SetDateTime(Timestamp serverTime) {
    // This time and the uptime below form one reference point and must change together.
    m_ServerTime = serverTime;
    m_SyncTimeSinceStartup = RealTimeSinceStartup();
}

void ServerTimeSynchronizer::Update() {
    if (!m_IsActive) return;
    // Counted in game time, which stops while the game is paused.
    m_TimeToSync -= Time::Delta();
    if (m_TimeToSync > 0) return;
    // Restarts without waiting for the reply, and from the full interval: any overshoot is
    // dropped.
    m_TimeToSync = m_Interval;
    if (const auto& server = Corvane::Server::Instance()) {
        // The reply may come after this component is destroyed, hence the handle instead of a bare
        // `this`.
        server->SendGetTimeRequest(
            [synchronizer = Handle<ServerTimeSynchronizer>(this)](const backend::GetTimeResponse& reply) {
                if (synchronizer) synchronizer->SyncTime(reply);
            },
            nullptr);
    }
}

}  // namespace quoffles
