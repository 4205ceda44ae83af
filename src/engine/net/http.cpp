/*
 * Searches headers in order and builds responses whose outcome, status and error text agree.
 */
#include "engine/net/http.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quoffles {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [candidate, value] : headers) {
        if (EqualsIgnoringCase(candidate, name)) return value;
    }
    return std::nullopt;
}

HttpResponse HttpResponse::Answer(int status, Bytes body, HttpHeaders headers) {
    HttpResponse response{HttpOutcome::Success, status, std::move(headers), std::move(body)};
    // A 204 succeeds; a 304 becomes an ErrorStatus but keeps its headers and body.
    if (status < 200 || status > 299) {
        response.outcome = HttpOutcome::ErrorStatus;
        response.error = fmt::format("HTTP status {}", status);
    }
    return response;
}

HttpResponse HttpResponse::Failure(std::string error, HttpOutcome outcome) {
    // The status stays 0 and the body empty.
    return {.outcome = outcome, .error = std::move(error)};
}

}  // namespace quoffles
