/*
 * Runs one HTTP exchange: the library parses the request and writes the response through a stream
 * that passes its reads and writes to the ClientSocket. Once the head is parsed, TakeHead saves it
 * for the handler and sets the byte allowance for the body. Answer then calls the handler, plays
 * out the hold or hang-up that the reply asks for, and fills the response.
 */
#include "server/http/exchange.h"

#include <httplib.h>

#include "engine/base/log.h"

namespace quoffles::server {
namespace {

constexpr std::size_t kLargestHead = std::size_t{32} * 1024;

class ClientStream final : public httplib::Stream {
public:
    explicit ClientStream(ClientSocket& client) : m_Client(client) {}

    // Always true, as the waiting and its time limit are in ClientSocket's Read and Write.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override { return m_Client.Read({bytes, size}); }
    ssize_t write(const char* bytes, std::size_t size) override {
        return m_Client.Write({bytes, size}) ? static_cast<ssize_t>(size) : -1;
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_Client.Number(); }

private:
    ClientSocket& m_Client;
};

/// The library speaks the protocol, but over our socket: with its own it cannot be stopped while a client
/// lingers, and it bounds neither a head nor a chunked body.
class Exchange final : private httplib::Server {
public:
    Exchange(ClientSocket& client, const RequestHandler& handler) : m_Client(client), m_Handler(handler) {
        const Handler answer = std::bind_front(&Exchange::Answer, this);
        Get("/", answer);
        Post("/", answer);
        set_payload_max_length(kLargestBody);
    }

    void Run() {
        m_Client.Allow(kLargestHead);
        ClientStream stream(m_Client);
        bool closed = false;
        process_request(stream, true, closed, std::bind_front(&Exchange::TakeHead, this));
    }

private:
    void TakeHead(httplib::Request& head) {
        // The real path is kept for the handler and "/" takes its place, so that the routes for
        // "/" match whatever was asked. The headers are copied before some are erased below, so
        // the handler sees them all.
        m_Request = {.method = head.method,
                     .path = std::exchange(head.path, "/"),
                     .query = head.params,
                     .headers = {head.headers.begin(), head.headers.end()}};
        // Bodies are plain bytes both ways: the library is not to unpack, parse, pack or cut them.
        for (const char* name : {"Content-Encoding", "Content-Type", "Accept-Encoding"})
            head.headers.erase(name);
        head.ranges.clear();
        // This replaces what is left of the head's allowance and is not added to it.
        m_Client.Allow(kLargestBody);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        m_Request.body = request.body;
        Reply reply{.status = 500};
        try {
            reply = m_Handler(m_Request);
        } catch (const std::exception& error) {
            Log::Error("The stand-in server failed: {}", error.what());
        }

        m_Client.Hold(reply.holdSeconds, reply.released);
        // With the sending side shut, the library's writes of this response fail and the client
        // gets no byte of it.
        if (reply.hangUp) m_Client.EndOutput();
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        response.body = std::move(reply.body);
    }

    ClientSocket& m_Client;
    const RequestHandler& m_Handler;
    server::Request m_Request;
};

}  // namespace

void ServeRequest(ClientSocket& client, const RequestHandler& handler) {
    Exchange(client, handler).Run();
    // Ending the output first tells the client that the answer is complete, so that it can close
    // and let Drain finish before the deadline.
    client.EndOutput();
    client.Drain();
}

}  // namespace quoffles::server
