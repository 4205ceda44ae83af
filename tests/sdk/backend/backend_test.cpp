/*
 * Plays the backend's part for the tests: it sets the address and key, signs replies, answers the
 * handshake and notes the errors that request handlers are given. The handshake's answer is set
 * before the SDK starts, and the frames run afterwards let the session arrive.
 */
#include "tests/sdk/backend/backend_test.h"

#include <fmt/core.h>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "sdk/settings/services_config.h"

namespace quoffles {

void BackendTest::UseTheBackend() {
    ServicesConfig& config = ServicesConfig::Current();
    config.backendUrl = kBase;
    config.backendKey = kKey;
}

HttpResponse BackendTest::Signed(const Json& reply, const std::string& key) {
    Bytes body = ToBson(reply);
    // The signature covers the encoded bytes, so it is computed before the body is moved into the
    // response.
    const std::string sign = ToBase64(HmacMd5(key, body));
    return HttpResponse::Answer(200, std::move(body), {{"sign", sign}});
}

FakeHttp::Rule& BackendTest::AnswerHello(std::string sid, bool admin, bool showads) {
    // Captures by value, because the rule answers after this call and its arguments are gone.
    return m_Http.On("/hello").Answer([=](const HttpRequest&) {
        return Signed(Json::Object{{"sid", sid},
                                   {"admin", admin},
                                   {"showads", showads},
                                   {"game_config", Blob{"config of " + sid}},
                                   {"time", Timestamp{1'700'000'000'000}}});
    });
}

void BackendTest::StartWithSession(std::string sid) {
    AnswerHello(std::move(sid));
    StartSdk();
    RunFrames(2);
}

std::vector<std::string> BackendTest::SentPaths() const {
    std::vector<std::string> paths;
    for (const HttpRequest& request : m_Http.requests) {
        std::string url = request.url;
        if (url.starts_with(kBase)) url.erase(0, kBase.size());
        paths.push_back(std::move(url));
    }
    return paths;
}

Corvane::Server::ErrorHandler BackendTest::Noting(std::string name, bool retry) {
    // The handler holds the fixture's pointer, so it must not run after the test ends. A missing
    // message is noted as "-".
    return [this, name, retry](ServerError kind, const std::optional<std::string>& message) {
        Note(fmt::format("{}: {} {}", name, kind == ServerError::ProtocolError ? "protocol" : "connection",
                         message.value_or("-")));
        return retry;
    };
}

}  // namespace quoffles
