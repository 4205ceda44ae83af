#pragma once

#include <string>
#include <vector>

#include "engine/data/bson.h"
#include "sdk/backend/server.h"
#include "tests/support/sdk_test.h"

namespace quoffles {

/// The SDK with its backend at "https://backend.test", whose answers the test scripts. The SDK starts when
/// the test says.
class BackendTest : public SdkTest {
protected:
    using ServerError = Corvane::Server::ServerError;

    static inline const std::string kKey = std::string(84, 'K');
    static constexpr std::string_view kBase = "https://backend.test";

    BackendTest() : SdkTest(Start::ByTheTest) { UseTheBackend(); }

    /// Points the configuration at the test's backend, as a Relaunch undoes.
    static void UseTheBackend();

    /// A reply as the backend signs it.
    static HttpResponse Signed(const Json& reply, const std::string& key = kKey);
    /// Answers the handshake with that session.
    FakeHttp::Rule& AnswerHello(std::string sid, bool admin = false, bool showads = false);
    /// Starts the SDK, and runs until the handshake has been answered.
    void StartWithSession(std::string sid = "s1");

    static Corvane::Server& Client() { return *Corvane::Server::Instance(); }
    /// What each request so far was sent to, without the base.
    std::vector<std::string> SentPaths() const;
    static Json BodyOf(const HttpRequest& request) { return FromBson(request.body); }
    static std::string HeaderOf(const HttpRequest& request, std::string_view name) {
        return FindHeader(request.headers, name).value_or("<none>");
    }

    /// An error handler that notes what it is asked and answers `retry`.
    Corvane::Server::ErrorHandler Noting(std::string name, bool retry);
    std::vector<std::string> TakeNotes() { return std::exchange(m_Notes, {}); }
    void Note(std::string note) { m_Notes.push_back(std::move(note)); }

private:
    std::vector<std::string> m_Notes;
};

}  // namespace quoffles
