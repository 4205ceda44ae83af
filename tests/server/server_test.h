#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "server/http/descriptor.h"
#include "server/stand_in_server.h"
#include "tests/support/temp_folder.h"

namespace quoffles::server {

struct RawReply {
    int status = 0;  ///< 0 when the server hung up without a word.
    std::string body;
    std::string head;  ///< The status line and the headers.
};

/// A bare socket, so that a test can send what no HTTP library would.
class RawClient {
public:
    /// Connects and sends `bytes`, as far as the server takes them.
    RawClient(int port, std::string_view bytes);

    /// Says that nothing more will come.
    void EndRequest();
    /// Whether the server sends something or hangs up within that time.
    bool HearsWithin(int milliseconds);
    /// Reads until the server hangs up.
    RawReply Receive();

private:
    Descriptor m_Socket;
};

std::string GetText(std::string_view target);
std::string PostText(std::string_view path, std::string_view body, std::string_view moreHeaders = {});

/// A stand-in on a folder of its own, with no engine.
class ServerTest : public testing::Test {
protected:
    static constexpr std::string_view kSalt = "AAAAAAAAAAAAAAAAAAAAA";
    static constexpr std::string_view kAnalyticsKey = "analytics key";
    static inline const std::string kBackendKey = std::string(84, 'K');
    static constexpr std::string_view kAdminDevice = "admin's device";

    ServerTest() { Restart(); }

    Options MakeOptions() const;
    /// Stops the server, and starts another on the same folder a second later.
    void Restart();
    RawReply Send(std::string_view bytes) { return RawClient(m_Server->Port(), bytes).Receive(); }

    int m_Now = 1'750'000'000;  ///< Stands still while a server runs.
    const TempFolder m_Folder;
    std::optional<StandInServer> m_Server;
};

}  // namespace quoffles::server
