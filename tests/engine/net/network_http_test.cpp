/*
 * Runs the HTTP client against a real socket on loopback, where a thread answers one connection
 * with fixed bytes. A test starts a OneShotServer, sends a request to its Url and awaits the
 * response, then may read what arrived through Request, which joins the thread first. Failures of
 * the exchange come back as values in the response, while the time-out of the surrounding task is
 * thrown.
 */
#include "engine/net/network_http.h"

#include <array>
#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Takes one connection on loopback, sends `reply` once `requestEnd` has arrived, and then hangs up. With
/// an empty reply it leaves the hanging up to the client.
class OneShotServer {
public:
    // The default end is the blank line that closes HTTP headers, enough for a request without a
    // body. A request with one needs the ending of its body here, or the reply would go out too
    // early.
    explicit OneShotServer(std::string reply, std::string requestEnd = "\r\n\r\n") {
        // The port stays zero, so the system picks a free one, and getsockname writes it back here
        // for the Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_EQ(
            bind(m_Listener, generic, size) | listen(m_Listener, 1) | getsockname(m_Listener, generic, &size),
            0);
        m_Url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        // The thread takes copies of both strings, as the parameters are gone once the constructor
        // returns.
        m_Thread = std::thread([=, this] { Serve(reply, requestEnd); });
    }

    ~OneShotServer() {
        // Wakes an accept that no client has reached, without which the join in Request would wait
        // for ever. The descriptor is closed only once the thread has stopped using it.
        shutdown(m_Listener, SHUT_RDWR);
        Request();
        close(m_Listener);
    }

    const std::string& Url() const { return m_Url; }
    bool HasRequest() const { return m_HasRequest; }

    /// Waits for the connection to end.
    const std::string& Request() {
        // A joined thread is no longer joinable, so further calls return at once. The join also
        // makes it sound to read the text that the thread wrote.
        if (m_Thread.joinable()) m_Thread.join();
        return m_Request;
    }

private:
    void Serve(const std::string& reply, const std::string& requestEnd) {
        const int client = accept(m_Listener, nullptr, nullptr);
        if (client < 0) return;
        std::array<char, 4096> chunk;
        // With an empty reply this reads on after the request is complete, until the client hangs
        // up.
        while (reply.empty() || !m_HasRequest) {
            const ssize_t count = recv(client, chunk.data(), chunk.size(), 0);
            if (count <= 0) break;
            // Looks at all the text so far and not at the chunk alone, so an end split over two
            // reads is still found.
            m_HasRequest = m_Request.append(chunk.data(), count).ends_with(requestEnd);
        }
        // If the client has already gone, the flag turns the signal that would end the test
        // program into a plain error.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string m_Url;
    std::string m_Request;
    // Atomic because a test polls it while the thread is still receiving; the text itself is read
    // after the join.
    std::atomic<bool> m_HasRequest = false;
    std::thread m_Thread;
};

std::string Reply(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} X\r\nSign: abc\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                       body);
}

class NetworkHttpTest : public EngineTest {
protected:
    NetworkHttp m_Client{{.replyBytes = 100, .patienceSeconds = 60}};
};

TEST_F(NetworkHttpTest, PostsBinaryDataPastAnyProxyAndEndsInTheNextFrame) {
    // The zero bytes would cut the body short if it were handled as a C string, and its size takes
    // many reads of 4096 bytes.
    const Bytes body = Bytes(2'000'000, '\0') + "end";
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    OneShotServer server(Reply(200, Bytes("a\0b", 3)), "end");
    const HttpResponse response =
        Await(m_Client.Send(HttpRequest::Post(server.Url() + "/p?q=1", body, {{"sign", "s"}})));
    unsetenv("http_proxy");

    ASSERT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(response.body, Bytes("a\0b", 3));
    EXPECT_EQ(FindHeader(response.headers, "sign"), "abc");
    EXPECT_TRUE(server.Request().ends_with(body));
    EXPECT_THAT(server.Request().substr(0, 300),
                AllOf(StartsWith("POST /p?q=1 "), HasSubstr("\r\nsign: s\r\n"),
                      HasSubstr("Content-Type: application/octet-stream")));
}

TEST_F(NetworkHttpTest, TellsTheKindsOfFailureApart) {
    // The second body is one byte over the client's limit of 100, and the third reply brings 3 of
    // its 9 promised bytes. The last redirects to a local file, which must not be followed. Where
    // no valid answer arrived, the status is 0.
    const std::tuple<std::string, HttpOutcome, int, std::string> cases[] = {
        {Reply(503, "busy"), HttpOutcome::ErrorStatus, 503, "busy"},
        {Reply(200, std::string(101, 'x')), HttpOutcome::BadReply, 200, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", HttpOutcome::NoAnswer, 0, ""},
        {"garbage", HttpOutcome::NoAnswer, 0, ""},
        {"HTTP/1.1 302 X\r\nLocation: file:///dev/null\r\nContent-Length: 0\r\n\r\n", HttpOutcome::NoAnswer,
         0, ""},
    };
    for (const auto& [reply, outcome, status, body] : cases) {
        const OneShotServer server(reply);
        const HttpResponse response = Await(m_Client.Send(HttpRequest::Get(server.Url())));
        EXPECT_EQ(std::tie(response.outcome, response.status, response.body), std::tie(outcome, status, body))
            << reply;
        EXPECT_NE(response.error, "");
    }
}

TEST_F(NetworkHttpTest, RefusesUnsafeRequests) {
    const auto refusal = [this](HttpRequest request) {
        return Await(m_Client.Send(std::move(request))).error;
    };
    // Plain HTTP is for this machine alone, judged by the whole host: the second address merely
    // begins like loopback, and the third has it as the user name before the @.
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1.invalid/",
                            "http://127.0.0.1@example.invalid/", "file:///dev/null", "ftp://localhost/"}) {
        EXPECT_THAT(refusal(HttpRequest::Get(url)), StartsWith("Only HTTPS")) << url;
    }
    EXPECT_THAT(refusal(HttpRequest::Get("")), EndsWith("malformed"));
    // The line break in the value would otherwise add a header line of its own to the request.
    EXPECT_THAT(refusal(HttpRequest::Post("http://localhost/", "", {{"a", "b\r\nc: d"}})),
                EndsWith("malformed"));
}

TEST_F(NetworkHttpTest, ASilentServerMeetsTheTimeOutWhichHangsUp) {
    NetworkHttp impatient({.patienceSeconds = 0.01});
    OneShotServer server("");
    TaskGroup owner;
    const Task<HttpResponse> exchange =
        owner.Start(WithTimeout(impatient.Send(HttpRequest::Get(server.Url())), 2));
    while (!server.HasRequest()) std::this_thread::yield();

    EXPECT_THROW(Await(exchange), TaskTimedOut);
    // Request returns only when the server's thread has ended, which here takes the client hanging
    // up, so getting past this call shows that the time-out closed the connection.
    EXPECT_THAT(server.Request(), StartsWith("GET / "));
}

}  // namespace
}  // namespace quoffles
