#include <filesystem>
#include <future>
#include <list>
#include <random>

#include <fmt/core.h>

#include "server/http/exchange.h"
#include "tests/server/server_test.h"

namespace quoffles::server {
namespace {

using testing::HasSubstr;

constexpr std::string_view kVersionFile = "/quillby/versions/debug.json";
constexpr std::string_view kActions = "/v2/actions";

std::string Repeat(std::string_view piece, std::size_t count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST_F(ServerTest, VersionFilesAnnounceNoUpdateUntilOneIsSet) {
    EXPECT_EQ(Json::Parse(Send(GetText(kVersionFile)).body)["current"], "0.0");
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path("state")));

    m_Server->SetVersionFile("debug.json", "not even JSON");
    Restart();
    EXPECT_EQ(Send(GetText(kVersionFile)).body, "not even JSON");
    EXPECT_EQ(Json::Parse(Send(GetText("/quillby/versions/ios.json")).body)["supported"], "0.0");
    EXPECT_THROW(m_Server->SetVersionFile("../game.sqlite", ""), std::invalid_argument);
}

TEST_F(ServerTest, GarbageIsRefusedAndTheServerGoesOn) {
    m_Folder.Put("state/secret.json", "secret");
    const std::string chunked = "POST /v2/actions HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string tooMuch(kLargestBody + 1, 'x');
    const std::vector<std::pair<std::string, int>> cases{
        {"hello\r\n\r\n", 400},
        {std::string("\0\xff\r\n\r\n", 6), 400},
        {"GET / HTTP/9.9\r\n\r\n", 400},
        {GetText("/"), 404},
        {GetText("/quillby/versions/../secret.json"), 404},
        {GetText("/quillby/versions/%2e%2e%2fsecret.json"), 404},
        {GetText("/" + std::string(8000, 'a')), 404},
        {GetText("/" + std::string(9000, 'a')), 414},
        {GetText(kActions), 405},
        {PostText(kVersionFile, "{}"), 405},
        {"GET / HTTP/1.1\r\n" + Repeat("A: b\r\n", 100'000) + "\r\n", 400},
        {"GET / HTTP/1.1\r\nRange: bytes=" + Repeat("0-1,", 2000) + "5-\r\n\r\n", 404},
        {PostText(kActions, tooMuch), 413},
        {fmt::format("{}{:x}\r\n{}\r\n0\r\n\r\n", chunked, tooMuch.size(), tooMuch), 400},
        {chunked + "zz\r\n", 400},
        {"POST /v2/actions HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 413},
        {"POST /v2/actions HTTP/1.1\r\nContent-Length: 100\r\n\r\ncut short", 400},
    };
    for (const auto& [bytes, status] : cases) {
        RawClient client(m_Server->Port(), bytes);
        client.EndRequest();
        EXPECT_EQ(client.Receive().status, status) << bytes.substr(0, 70);
    }

    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = PostText(kActions, R"({"action":"get","sign":"0"})", "Range: bytes=0-9\r\n");
        for (int flips = 0; flips < 3; ++flips) bytes[random() % bytes.size()] = static_cast<char>(random());
        RawClient client(m_Server->Port(), bytes);
        client.EndRequest();
        EXPECT_LT(client.Receive().status, 500);
    }
    EXPECT_EQ(Send(GetText(kVersionFile)).status, 200);
}

TEST_F(ServerTest, ABodyIsNeverUnpackedOrTakenForAForm) {
    for (const char* header :
         {"Content-Encoding: gzip\r\n", "Content-Type: application/x-www-form-urlencoded\r\n",
          "Content-Type: multipart/form-data\r\n", "Accept-Encoding: gzip, br\r\n"}) {
        EXPECT_THAT(Send(PostText(kActions, std::string(10'000, 'x'), header)).body,
                    HasSubstr("malformed request"))
            << header;
    }
}

TEST_F(ServerTest, FaultsHitOnlyTheirOwnService) {
    m_Server->SetFaults(Api::Game, {.down = true});
    EXPECT_EQ(Send(PostText(kActions, "{}")).status, 0);
    EXPECT_EQ(Send(GetText(kVersionFile)).status, 200);

    m_Server->SetFaults({.errorStatus = 503});
    EXPECT_EQ(Send(PostText(kActions, "{}")).status, 503);
    EXPECT_EQ(Send(GetText(kVersionFile)).status, 503);

    m_Server->SetFaults({.delaySeconds = 0.1});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Send(GetText(kVersionFile)).status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST_F(ServerTest, AHeldAnswerGoesOutOnceItsServicesFaultsChange) {
    m_Server->SetFaults(Api::Versions, {.delaySeconds = 3000});
    auto answer = std::async(std::launch::async, [this] { return Send(GetText(kVersionFile)); });
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    m_Server->SetFaults(Api::Game, {.down = true});
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "another service's faults leave it held";
    m_Server->SetFaults(Api::Versions, {});
    EXPECT_EQ(answer.get().status, 200);
}

TEST_F(ServerTest, StuckClientsHoldUpNeitherOthersNorTheEnd) {
    m_Server->SetFaults(Api::Game, {.silent = true});
    m_Server->SetFaults(Api::Analytics, {.delaySeconds = 3000});
    std::list<RawClient> stuck;
    for (int round = 0; round < 5; ++round) {
        for (const std::string& bytes : {std::string(), std::string("POST /v2"), PostText(kActions, "{}"),
                                         GetText("/analytics/visit")}) {
            stuck.emplace_back(m_Server->Port(), bytes);
        }
    }
    EXPECT_EQ(Send(GetText(kVersionFile)).status, 200);
    for (RawClient& client : stuck) EXPECT_FALSE(client.HearsWithin(1));

    m_Server.reset();
    for (RawClient& client : stuck) EXPECT_EQ(client.Receive().status, 0);
}

TEST_F(ServerTest, APortIsNotSharedButIsFreeAgainAtOnce) {
    Options options = MakeOptions();
    options.port = m_Server->Port();
    EXPECT_THROW(StandInServer{options}, std::system_error);

    Send(GetText(kVersionFile));
    m_Server.emplace(options);
    EXPECT_EQ(Send(GetText(kVersionFile)).status, 200);
}

}  // namespace
}  // namespace quoffles::server
