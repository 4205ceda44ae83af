/*
 * Accepts connections on one thread and hands each admitted one to a thread of its own, which
 * serves a single request. The accepting loop and the client sockets share the stop descriptor: it
 * is written once and never read, so it stays readable and ends every later poll as well.
 * Destruction joins the accepting thread first, then the client threads as m_Clients goes, while
 * the handler and both descriptors still exist.
 */
#include "server/http/listener.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include "engine/base/log.h"
#include "server/http/exchange.h"

namespace quoffles::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMostClients = 128;
constexpr int kSocketFlags = SOCK_CLOEXEC | SOCK_NONBLOCK;

bool SwitchOn(const Descriptor& socket, int level, int option) {
    const int on = 1;
    return setsockopt(socket.Number(), level, option, &on, sizeof on) == 0;
}

/// Gives the port that it got, or -1 with errno set.
int ListenOnLoopback(const Descriptor& socket, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The chain stops at the first failure, so errno is that call's. getsockname comes last, to
    // replace a requested port 0 with the one that was chosen.
    const bool listens =
        SwitchOn(socket, SOL_SOCKET, SO_REUSEADDR) && SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY) &&
        bind(socket.Number(), generic, size) == 0 && listen(socket.Number(), SOMAXCONN) == 0 &&
        getsockname(socket.Number(), generic, &size) == 0;
    return listens ? ntohs(address.sin_port) : -1;
}

}  // namespace

Listener::Listener(int port, RequestHandler handler)
    : m_Handler(std::move(handler)),
      m_Stop(eventfd(0, EFD_CLOEXEC)),
      m_Socket(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)),
      m_Port(m_Stop.IsOpen() && m_Socket.IsOpen() ? ListenOnLoopback(m_Socket, port) : -1) {
    if (m_Port < 0) {
        const std::error_code reason(errno, std::generic_category());
        throw std::system_error(reason, fmt::format("Cannot listen on 127.0.0.1:{}", port));
    }
    m_Accepting = std::thread(&Listener::AcceptClients, this);
}

Listener::~Listener() {
    eventfd_write(m_Stop.Number(), 1);
    m_Accepting.join();
}

void Listener::AcceptClients() {
    for (;;) {
        std::array<pollfd, 2> watched{{{m_Stop.Number(), POLLIN}, {m_Socket.Number(), POLLIN}}};
        poll(watched.data(), watched.size(), -1);
        if (watched[0].revents != 0) return;

        // The socket does not block, so a client that left after the poll cannot leave this thread
        // stuck here.
        Descriptor client(accept4(m_Socket.Number(), nullptr, nullptr, kSocketFlags));
        if (client.IsOpen()) {
            Guarded([&] { Admit(std::move(client)); });
        } else {
            // Out of descriptors, the client stays in the queue and would keep this loop spinning.
            std::this_thread::sleep_for(5ms);
        }
    }
}

void Listener::Admit(Descriptor socket) {
    m_Clients.remove_if([](const auto& client) { return client.wait_for(0s) == std::future_status::ready; });
    // Returning destroys `socket`, so a client beyond the 128 being served is disconnected without
    // an answer.
    if (m_Clients.size() >= kMostClients) return;

    const auto serve = [this](Descriptor accepted) {
        ClientSocket client(std::move(accepted), m_Stop);
        Guarded([&] { ServeRequest(client, m_Handler); });
    };
    // The future must be kept: dropped here, it would wait for this client and hold up all later
    // ones.
    m_Clients.push_back(std::async(std::launch::async, serve, std::move(socket)));
}

}  // namespace quoffles::server
