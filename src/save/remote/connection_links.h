#pragma once

namespace quoffles {

/// How the exchanges with the servers fare, for the network icon of the HUD. Whoever talks to a server
/// brackets each exchange with LinkBegin and LinkEnd, or LinkError when it fails. It counts whether or not
/// an icon is shown. Main thread only.
class ConnectionLinks {
public:
    enum class StatusLink { StatusOff = 0, StatusOn = 1, StatusError = 2 };

    ConnectionLinks() = delete;

    static void LinkBegin();
    /// Does nothing while none runs.
    static void LinkEnd();
    /// Forgets the exchanges that run; the error shows until the next LinkBegin.
    static void LinkError();

    static StatusLink Status();
    static void SetStatus(StatusLink status);
    /// The exchanges that run.
    static int Links();
};

/// Brackets one exchange: it ends with the scope, also when its task is cancelled, unless it failed.
class ConnectionLink {
public:
    ConnectionLink() { ConnectionLinks::LinkBegin(); }
    ~ConnectionLink() {
        if (!m_Failed) ConnectionLinks::LinkEnd();
    }
    ConnectionLink(const ConnectionLink&) = delete;
    ConnectionLink& operator=(const ConnectionLink&) = delete;

    void Failed() {
        m_Failed = true;
        ConnectionLinks::LinkError();
    }

private:
    bool m_Failed = false;
};

}  // namespace quoffles
