#pragma once

#include <future>
#include <list>
#include <thread>

#include "server/http/descriptor.h"
#include "server/http/messages.h"

namespace quoffles::server {

/// Serves HTTP on 127.0.0.1 for as long as it lives: one request a connection, each on a thread of its own.
class Listener {
public:
    /// Port 0 takes any free one. Throws std::system_error.
    Listener(int port, RequestHandler handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    /// Waits for the handlers that are running, but for no client.
    ~Listener();

    int Port() const { return m_Port; }

private:
    void AcceptClients();
    void Admit(Descriptor socket);

    RequestHandler m_Handler;
    Descriptor m_Stop;  ///< Becomes readable when every wait is to end.
    Descriptor m_Socket;
    int m_Port;
    std::list<std::future<void>> m_Clients;  ///< The accepting thread's alone. Dropping one joins its thread.
    std::thread m_Accepting;
};

}  // namespace quoffles::server
