#pragma once

#include "engine/base/calendar.h"
#include "engine/scene/component.h"
#include "sdk/backend/packets.h"

namespace quoffles {

class Corvane;

/// A clock on the backend's time, for games that ask for it (`useServerTime`): it starts from the
/// handshake's time, asks "/gettime" again every `syncTimeInterval` seconds of game time, and runs on the
/// device's uptime in between, so a pause does not stop it. Made once a process, on a node of its own.
class ServerTimeSynchronizer final : public Component {
public:
    /// The one there is, or none while the settings do not ask for it or the first handshake is to come.
    static Handle<ServerTimeSynchronizer> Instance();
    static bool IsServerTimeReady() { return static_cast<bool>(Instance()); }
    /// The backend's time while there is a synchroniser, else the device's.
    static Timestamp ServerCurrentTime();

    /// Makes it under the facade, starting from `serverTime`, unless there is one already.
    static void Create(Corvane& facade, Timestamp serverTime);

    Timestamp CurrentTime() const;
    void Activate() { m_IsActive = true; }
    void Deactivate() { m_IsActive = false; }
    /// Also starts the countdown again at that value.
    void SetInterval(double seconds);
    void SetDateTime(Timestamp serverTime);
    /// Takes up the time of a "/gettime" reply, in the order the replies arrive.
    void SyncTime(const backend::GetTimeResponse& reply) { SetDateTime(reply.time); }

private:
    void Wake() override;
    void OnDestroy() override;
    void Update() override;

    bool m_IsActive = false;
    double m_Interval = 0;
    double m_TimeToSync = 0;
    double m_SyncTimeSinceStartup = 0;
    Timestamp m_ServerTime;
};

}  // namespace quoffles
