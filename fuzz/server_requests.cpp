// The stand-in server's requests, over a real connection to a StandInServer on loopback.
//
// The first byte picks how the rest is sent:
//   0  as it stands, a whole HTTP request;
//   1  as the body of a POST to the game server ("/v2/actions", or "/admin_actions" when bit 2 of the
//      first byte is set), signed with the server's salt when it is a JSON object;
//   2  as the BSON body of one of the SDK backend's paths (the next byte picks it, and whether the session
//      is an admin's), signed with its key;
//   3  as the path and query of a GET.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <arpa/inet.h>
#include <errno.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/data/bson.h"
#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json_form.h"
#include "fuzz/support/fuzz_support.h"
#include "sdk/backend/packets.h"
#include "server/backend/sdk_backend.h"
#include "server/stand_in_server.h"

namespace quoffles {
namespace {

constexpr std::string_view kSalt = "fuzz salt";
constexpr std::string_view kBackendKey = "fuzz backend key";
// The device of the seeds' requests, so that the admins' actions answer them.
constexpr std::string_view kAdminDevice = "0123456789abcdef";
constexpr int kAnswerMilliseconds = 20'000;

struct Site {
    std::filesystem::path folder;
    std::unique_ptr<server::StandInServer> server;
    std::string playerSession;
    std::string adminSession;
};

Site* g_Site = nullptr;

/// The whole answer, or none when the server hangs up without one.
std::string Exchange(std::string_view request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) fuzz::Fail("No socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(g_Site->server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A long run can use up the ports for a moment, and the fuzzer's timer interrupts calls.
    for (int attempt = 0;
         ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
         errno != EISCONN;
         ++attempt) {
        if (attempt == 100) fuzz::Fail("The server cannot be reached");
        if (errno != EINTR && errno != EALREADY && errno != EINPROGRESS) ::usleep(10'000);
    }
    // The server may answer, and close, before it has read everything.
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t count = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
    ::shutdown(socket, SHUT_WR);
    std::string answer;
    for (;;) {
        pollfd wait{.fd = socket, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&wait, 1, kAnswerMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) fuzz::Fail("The server neither answered nor hung up");
        char buffer[16 * 1024];
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(socket);
    return answer;
}

std::string Post(std::string_view path, ByteView body, const std::vector<std::string>& headers = {}) {
    std::string request =
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n", path, body.size());
    for (const std::string& header : headers) request.append(header).append("\r\n");
    return request.append("\r\n").append(body);
}

std::string Text(const Json& json, std::string_view name) {
    const Json* member = json.Find(name);
    if (!member || member->IsNull()) return {};
    return member->IsText() ? member->AsText() : member->Dump();
}

/// The envelope as the game signs it, so that what is inside reaches the actions.
Bytes SignedEnvelope(ByteView body) {
    Json envelope;
    try {
        envelope = Json::Parse(body);
    } catch (const JsonError&) {
        return Bytes(body);
    }
    if (!envelope.IsObject()) return Bytes(body);
    const Json* isNew = envelope.Find("is_new_user");
    const std::string text =
        envelope.Find("filename")
            ? fmt::format("account_id{}action{}data{}device_id{}filename{}user_id{}",
                          Text(envelope, "account_id"), Text(envelope, "action"), Text(envelope, "data"),
                          Text(envelope, "device_id"), Text(envelope, "filename"), Text(envelope, "user_id"))
            : fmt::format("account_id{}action{}data{}device_id{}is_new_user{}user_id{}",
                          Text(envelope, "account_id"), Text(envelope, "action"), Text(envelope, "data"),
                          Text(envelope, "device_id"), isNew && isNew->IsBool() && isNew->AsBool(),
                          Text(envelope, "user_id"));
    envelope.Set("sign", ToHex(Md5(text + std::string(kSalt))));
    return envelope.Dump();
}

std::vector<std::string> BackendHeaders(ByteView body, std::string_view session) {
    return {"Content-Type: application/octet-stream", "sign: " + ToBase64(HmacMd5(kBackendKey, body)),
            fmt::format("Authorization: {}", session)};
}

/// The game's price list, as the programs find it beside them.
std::string PriceList() {
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                       "../share/quoffles" / server::kPriceListFile;
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Opens a session with the backend for that device.
std::string Hello(std::string_view deviceId) {
    const Bytes body = backend::SerializeData(backend::HelloRequestPacket{
        .AppId = "fuzz", .Platform = "Linux", .AppVersion = "1", .DeviceId = std::string(deviceId)});
    const std::string answer = Exchange(Post("/hello", body, BackendHeaders(body, "")));
    const std::size_t start = answer.find("\r\n\r\n");
    if (start == answer.npos) fuzz::Fail("The backend did not say hello");
    return FromBson(ByteView(answer).substr(start + 4))["sid"].AsText();
}

}  // namespace
}  // namespace quoffles

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace quoffles;
    fuzz::Quiet();
    static Site site;
    // In memory where there is a folder for that, since the game server syncs each write.
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    std::string folder = (base / "quoffles-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) fuzz::Fail("No folder for the server");
    site.folder = folder;
    site.server = std::make_unique<server::StandInServer>(server::Options{
        .folder = folder,
        .keys = {.gameServerSalt = std::string(kSalt),
                 .analyticsKey = "fuzz",
                 .backendKey = std::string(kBackendKey)},
        .adminDevices = {std::string(kAdminDevice)},
        .priceList = PriceList(),
        .clock = [] { return Timestamp::FromSeconds(1'750'000'000); },
    });
    g_Site = &site;
    site.playerSession = Hello("device");
    site.adminSession = Hello(kAdminDevice);
    std::atexit([] {
        g_Site->server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(g_Site->folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quoffles;
    const std::string_view input = fuzz::Text(data, size);
    const auto choice = fuzz::Choose(input, 4);
    if (!choice) return 0;
    switch (choice->index) {
        case 0:
            Exchange(choice->rest);
            break;
        case 1:
            Exchange(Post((data[0] & 4) ? "/admin_actions" : "/v2/actions", SignedEnvelope(choice->rest)));
            break;
        case 2: {
            if (choice->rest.empty()) break;
            const auto picked = static_cast<unsigned char>(choice->rest.front());
            const std::string_view path =
                server::SdkBackend::kPaths[picked % server::SdkBackend::kPaths.size()];
            const ByteView body = choice->rest.substr(1);
            const std::string& session = (picked & 0x80) ? g_Site->adminSession : g_Site->playerSession;
            Exchange(Post(path, body, BackendHeaders(body, session)));
            break;
        }
        default:
            Exchange(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", choice->rest));
            break;
    }
    return 0;
}
