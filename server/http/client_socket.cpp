/*
 * Offers reads and writes with a time limit over a non-blocking socket, by polling it together
 * with a stop descriptor. One deadline covers the whole request, however slowly it trickles in,
 * and Hold starts a fresh one for the answer. Receive fills a buffer, from which Read hands out no
 * more than the allowance, while Drain discards what Receive brings.
 */
#include "server/http/client_socket.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>

namespace quoffles::server {
namespace {

/// For sending the request, and again for taking the answer.
constexpr std::chrono::seconds kClientTime{10};
// Hold cuts longer spans to this, as an infinite one could not be converted to clock ticks.
constexpr double kLongestHoldSeconds = 3600;
/// How often a hold that can be released early asks whether it is.
constexpr std::chrono::milliseconds kReleaseCheck{20};

bool ShouldRetry() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

ClientSocket::ClientSocket(Descriptor socket, const Descriptor& stop)
    : m_Socket(std::move(socket)), m_Stop(stop), m_Deadline(Clock::now() + kClientTime) {}

std::ptrdiff_t ClientSocket::Read(std::span<char> into) {
    if (m_Allowance == 0) return -1;
    if (m_Unread.empty()) {
        if (const std::ptrdiff_t received = Receive(); received <= 0) return received;
    }
    // With 100 bytes allowed and 4096 received, this gives at most 100; once they are used up,
    // Read returns -1.
    const std::size_t count = m_Unread.copy(into.data(), std::min(into.size(), m_Allowance));
    m_Unread.remove_prefix(count);
    m_Allowance -= count;
    return static_cast<std::ptrdiff_t>(count);
}

bool ClientSocket::Write(ByteView bytes) {
    while (!bytes.empty() && WaitFor(POLLOUT, m_Deadline)) {
        // MSG_NOSIGNAL makes a write to a closed connection an error, where SIGPIPE would by
        // default end the process.
        const ssize_t sent = send(Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && !ShouldRetry()) break;
        if (sent > 0) bytes.remove_prefix(sent);
    }
    return bytes.empty();
}

void ClientSocket::Hold(double seconds, const std::function<bool()>& released) {
    const std::chrono::duration<double> span(std::min(seconds, kLongestHoldSeconds));
    const Clock::time_point end = Clock::now() + std::chrono::ceil<Clock::duration>(span);
    if (!released) {
        WaitFor(POLLRDHUP, end);
    } else {
        while (!released() && Clock::now() < end) {
            // WaitFor is true when the client leaves, but false both when the check interval
            // passes and on a stop, so Stopped tells these two apart.
            if (WaitFor(POLLRDHUP, std::min(end, Clock::now() + kReleaseCheck)) || Stopped()) break;
        }
    }
    m_Deadline = Clock::now() + kClientTime;
}

bool ClientSocket::Stopped() const {
    pollfd stop{m_Stop.Number(), POLLIN, 0};
    return poll(&stop, 1, 0) > 0;
}

void ClientSocket::EndOutput() {
    shutdown(Number(), SHUT_WR);
}

void ClientSocket::Drain() {
    while (Receive() > 0) continue;
}

bool ClientSocket::WaitFor(short events, Clock::time_point deadline) const {
    for (;;) {
        // Rounded up, since 0.3 ms left would otherwise become 0 and end the wait too soon.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        std::array<pollfd, 2> watched{{{m_Stop.Number(), POLLIN}, {Number(), events}}};
        const int ready = poll(watched.data(), watched.size(), static_cast<int>(left));
        if (ready < 0 && ShouldRetry()) continue;
        // A stop wins over a ready client.
        return ready > 0 && watched[0].revents == 0;
    }
}

std::ptrdiff_t ClientSocket::Receive() {
    while (WaitFor(POLLIN, m_Deadline)) {
        const ssize_t received = recv(Number(), m_Buffer.data(), m_Buffer.size(), 0);
        if (received < 0 && ShouldRetry()) continue;
        m_Unread = {m_Buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(received, 0))};
        return received;
    }
    return -1;
}

}  // namespace quoffles::server
