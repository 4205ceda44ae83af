#pragma once

#include <functional>
#include <vector>

#include "engine/net/http.h"

namespace quoffles {

/// A scripted network. A request that no rule matches gets no answer, as if the machine were offline.
///
///     m_Http.On("/version").Answer(200, R"({"current":"1.0"})").After(0.5);
///     m_Http.On("/actions").Fail().Times(2);
class FakeHttp final : public Http {
public:
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    class Rule {
    public:
        Rule& Answer(int status, Bytes body = {}, HttpHeaders headers = {});
        /// Works the answer out from the request, as soon as that is sent.
        Rule& Answer(Responder responder);
        Rule& Fail(std::string error = "Cannot connect to the server");
        /// The exchange lasts until it is cancelled.
        Rule& StaySilent();

        /// Ends the exchange after that much frame time, instead of in the next frame.
        Rule& After(double seconds);
        /// Serves that many requests, and leaves the rest to the rules before it.
        Rule& Times(int count);

    private:
        friend class FakeHttp;

        std::string m_UrlPart;
        Responder m_Responder;  ///< None for silence.
        double m_Delay = 0;
        std::optional<int> m_UsesLeft;
    };

    /// A rule for every address that contains `urlPart`. The latest rule that matches is used.
    Rule& On(std::string urlPart = {});

    Task<HttpResponse> Send(HttpRequest request) override;

    /// Exchanges that have neither ended nor been aborted.
    int PendingCount() const { return m_Pending; }

    /// Everything sent so far.
    std::vector<HttpRequest> requests;

private:
    Rule TakeRule(const HttpRequest& request);

    std::vector<std::unique_ptr<Rule>> m_Rules;
    int m_Pending = 0;
};

}  // namespace quoffles
