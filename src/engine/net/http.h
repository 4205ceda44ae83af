#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/tasks/task.h"

namespace quoffles {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of that name, in whatever letter case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    Bytes body;

    static HttpRequest Get(std::string url) { return {HttpMethod::Get, std::move(url)}; }
    static HttpRequest Post(std::string url, Bytes body, HttpHeaders headers = {}) {
        return {HttpMethod::Post, std::move(url), std::move(headers), std::move(body)};
    }
};

enum class HttpOutcome {
    Success,      ///< A status from 200 to 299, with the whole body.
    ErrorStatus,  ///< Any other status; the body is there too.
    NoAnswer,     ///< A bad address, no network, a bad certificate, a broken connection.
    BadReply,     ///< An answer that could not be taken in, such as one that is too large.
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NoAnswer;
    int status = 0;  ///< 0 without an answer.
    HttpHeaders headers;
    Bytes body;
    std::string error;  ///< What went wrong, in English; empty on success.

    static HttpResponse Answer(int status, Bytes body = {}, HttpHeaders headers = {});
    static HttpResponse Failure(std::string error, HttpOutcome outcome = HttpOutcome::NoAnswer);

    bool Succeeded() const { return outcome == HttpOutcome::Success; }
};

/// The HTTP client. A Service that the host provides.
class Http {
public:
    Http() = default;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    virtual ~Http() = default;

    /// Sends when the task starts, and ends in a later frame. A failed exchange is a response too, not an
    /// exception. Cancelling the task, as WithTimeout does, aborts the exchange.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace quoffles
