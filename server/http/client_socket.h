#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <span>

#include "engine/base/bytes.h"
#include "server/http/descriptor.h"

namespace quoffles::server {

/// One client's connection. However the client behaves, it is given limited time and taken a limited number
/// of bytes from, and every wait ends at once when `stop` becomes readable.
class ClientSocket {
public:
    /// `socket` must not block.
    ClientSocket(Descriptor socket, const Descriptor& stop);

    int Number() const { return m_Socket.Number(); }

    /// Lets Read hand out that many more bytes. It starts with none.
    void Allow(std::size_t bytes) { m_Allowance = bytes; }
    /// The number of bytes read: 0 at the end of the stream, -1 on a failure or beyond a limit.
    std::ptrdiff_t Read(std::span<char> into);
    bool Write(ByteView bytes);

    /// Lets time pass that is not counted against the client, unless that leaves first or `released`
    /// answers true, which it is asked every few milliseconds.
    void Hold(double seconds, const std::function<bool()>& released = {});
    /// Nothing more is sent.
    void EndOutput();
    /// Passes over what the client still sends. Closing on unread bytes would cost it the answer.
    void Drain();

private:
    using Clock = std::chrono::steady_clock;

    bool WaitFor(short events, Clock::time_point deadline) const;
    bool Stopped() const;
    std::ptrdiff_t Receive();

    Descriptor m_Socket;
    const Descriptor& m_Stop;
    Clock::time_point m_Deadline;
    std::size_t m_Allowance = 0;
    std::array<char, std::size_t{16} * 1024> m_Buffer;
    ByteView m_Unread;
};

}  // namespace quoffles::server
