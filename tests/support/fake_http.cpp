/*
 * Plays scripted HTTP exchanges as coroutines. Chained setters fill in a rule that On has stored,
 * and Send records the request, takes a copy of the matching rule, works out the response and then
 * waits out the delay. Because of the copy, script changes made during the wait leave that
 * exchange alone.
 */
#include "tests/support/fake_http.h"

#include "engine/base/text.h"
#include "engine/tasks/waits.h"

namespace quoffles {

FakeHttp::Rule& FakeHttp::Rule::Answer(int status, Bytes body, HttpHeaders headers) {
    return Answer([=](const HttpRequest&) { return HttpResponse::Answer(status, body, headers); });
}

FakeHttp::Rule& FakeHttp::Rule::Answer(Responder responder) {
    m_Responder = std::move(responder);
    return *this;
}

FakeHttp::Rule& FakeHttp::Rule::Fail(std::string error) {
    return Answer([=](const HttpRequest&) { return HttpResponse::Failure(error); });
}

FakeHttp::Rule& FakeHttp::Rule::StaySilent() {
    return Answer(Responder());
}

FakeHttp::Rule& FakeHttp::Rule::After(double seconds) {
    m_Delay = seconds;
    return *this;
}

FakeHttp::Rule& FakeHttp::Rule::Times(int count) {
    m_UsesLeft = count;
    return *this;
}

FakeHttp::Rule& FakeHttp::On(std::string urlPart) {
    Rule& rule = *m_Rules.emplace_back(std::make_unique<Rule>());
    rule.m_UrlPart = std::move(urlPart);
    return rule;
}

Task<HttpResponse> FakeHttp::Send(HttpRequest request) {
    ++m_Pending;
    // Borrows the counter instead of owning it: the deleter only counts down, also when the
    // coroutine is destroyed in the middle of a wait.
    const std::unique_ptr<int, void (*)(int*)> pending(&m_Pending, [](int* count) { --*count; });
    requests.push_back(request);

    const Rule rule = TakeRule(request);
    if (!rule.m_Responder) co_await Until([] { return false; });
    const HttpResponse response = rule.m_Responder(request);
    co_await RealSeconds(rule.m_Delay);
    co_return response;
}

FakeHttp::Rule FakeHttp::TakeRule(const HttpRequest& request) {
    for (auto latest = m_Rules.rbegin(); latest != m_Rules.rend(); ++latest) {
        Rule& rule = **latest;
        // After Times(2) the count runs 2, 1, 0 and the rule is then passed over; an empty
        // optional never equals 0, so it serves without limit.
        if (rule.m_UsesLeft == 0 || !Contains(request.url, rule.m_UrlPart)) continue;
        if (rule.m_UsesLeft) --*rule.m_UsesLeft;
        return rule;
    }
    return Rule().Fail();
}

}  // namespace quoffles
