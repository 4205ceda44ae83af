#include "tests/server/server_test.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/base/text.h"

namespace quoffles::server {

RawClient::RawClient(int port, std::string_view bytes) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    if (m_Socket.Number() < 0) {
        ADD_FAILURE() << "No socket: " << std::strerror(errno);
        return;
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_Socket.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    send(m_Socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void RawClient::EndRequest() {
    shutdown(m_Socket.Number(), SHUT_WR);
}

bool RawClient::HearsWithin(int milliseconds) {
    pollfd watched{m_Socket.Number(), POLLIN};
    return poll(&watched, 1, milliseconds) > 0;
}

RawReply RawClient::Receive() {
    std::string text;
    std::array<char, 4096> chunk;
    for (ssize_t count; (count = recv(m_Socket.Number(), chunk.data(), chunk.size(), 0)) > 0;) {
        text.append(chunk.data(), count);
    }
    if (text.empty()) return {};
    const std::size_t headEnd = text.find("\r\n\r\n");
    return {ParseNumber<int>(text.substr(text.find(' ') + 1, 3)).value(), text.substr(headEnd + 4),
            text.substr(0, headEnd)};
}

std::string GetText(std::string_view target) {
    return fmt::format("GET {} HTTP/1.1\r\n\r\n", target);
}

std::string PostText(std::string_view path, std::string_view body, std::string_view moreHeaders) {
    return fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n{}\r\n{}", path, body.size(), moreHeaders,
                       body);
}

Options ServerTest::MakeOptions() const {
    return {.folder = m_Folder.Path("state"),
            .keys = {std::string(kSalt), std::string(kAnalyticsKey), kBackendKey},
            .adminDevices = {std::string(kAdminDevice)},
            .clock = [now = m_Now] { return Timestamp::FromSeconds(now); }};
}

void ServerTest::Restart() {
    ++m_Now;
    m_Server.emplace(MakeOptions());
}

}  // namespace quoffles::server
