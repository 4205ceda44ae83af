/*
 * Prepares one libcurl easy handle for one request and turns the way it ends into an HttpResponse.
 * The constructor checks the address and the headers and throws before anything is sent. Whoever
 * runs the handle then has libcurl call ReceiveBody as the reply comes in, and passes the final
 * CURLcode to TakeResponse. libcurl holds bare pointers to the request body, the header list and
 * the Transfer itself, so all three must stay where they are until the exchange is over.
 */
#include "engine/net/transfer.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/text.h"

namespace quoffles {
namespace {

constexpr long kMostRedirects = 5;

// libcurl allocates the text, so curl_free must release it. The returned string is built before
// `owned` goes away. A part that cannot be had leaves `text` null.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "[::1]" || EqualsIgnoringCase(host, "localhost");
}

// The length 3 is spelled out because a plain literal would end at its NUL, and the NUL would not
// be searched for. A line break could start a second header, and a NUL would cut the text short at
// c_str().
bool IsOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

Transfer::Transfer(HttpRequest request, const HttpLimits& limits)
    : m_ReplyLimit(limits.replyBytes),
      m_RequestBody(std::move(request.body)),
      m_Headers(nullptr, curl_slist_free_all),
      m_Handle(curl_easy_init(), curl_easy_cleanup) {
    CURL* curl = m_Handle.get();
    if (!curl) throw std::bad_alloc();
    SetAddress(request.url);
    SetHeaders(request);

    if (request.method == HttpMethod::Post) {
        // The size is given so that the body may contain NUL bytes. CURLOPT_POSTFIELDS does not
        // copy, hence m_RequestBody.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_RequestBody.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, m_RequestBody.data());
    } else {
        // A POST does not follow redirects: the caller gets the 3xx answer itself. Other requests
        // may be led on to HTTPS only, even from plain HTTP on loopback.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    // Keeps libcurl from using signals for its time-outs, which a program with several threads
    // cannot have.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long{limits.stallSeconds});
    // Ends a transfer that averages less than one byte a second for this long. A slow reply that
    // keeps moving is not cut off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long{limits.stallSeconds});
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::ReceiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

void Transfer::SetAddress(const std::string& url) {
    // Judged by the parser that will also connect, so that the two cannot see different hosts.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!IsOneLine(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw std::invalid_argument("The address is malformed");
    }
    const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    const bool loopback = IsLoopback(UrlPart(parsed.get(), CURLUPART_HOST));
    if (scheme != "https" && !(scheme == "http" && loopback)) {
        throw std::invalid_argument("Only HTTPS is allowed, and plain HTTP on this machine");
    }
    curl_easy_setopt(m_Handle.get(), CURLOPT_URL, url.c_str());
    if (loopback) curl_easy_setopt(m_Handle.get(), CURLOPT_PROXY, "");
}

void Transfer::SetHeaders(const HttpRequest& request) {
    const auto add = [this](const std::string& line) {
        if (!IsOneLine(line)) throw std::invalid_argument("A header is malformed");
        // Released first, because appending to a list that has entries returns the same head,
        // which reset would otherwise free.
        m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
    };
    // libcurl takes "Name:" as an order to leave the header out, and "Name;" as one to send it
    // empty.
    for (const auto& [name, value] : request.headers)
        add(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    if (request.method == HttpMethod::Post) {
        // Left to itself, libcurl calls a body a web form and asks for leave before sending a large one.
        if (!FindHeader(request.headers, "Content-Type")) add("Content-Type: application/octet-stream");
        add("Expect:");
    }
    curl_easy_setopt(m_Handle.get(), CURLOPT_HTTPHEADER, m_Headers.get());
}

// The unnamed parameter is 1 by libcurl's contract, so `size` counts bytes. A reply of exactly the
// limit passes. One byte more returns 0, which makes libcurl break off the transfer.
std::size_t Transfer::ReceiveBody(const char* data, std::size_t, std::size_t size, void* self) noexcept {
    Transfer& transfer = *static_cast<Transfer*>(self);
    transfer.m_ReplyTooLarge = transfer.m_ReplyBody.size() + size > transfer.m_ReplyLimit;
    if (transfer.m_ReplyTooLarge) return 0;
    transfer.m_ReplyBody.append(data, size);
    return size;
}

HttpResponse Transfer::TakeResponse(int result) {
    CURL* curl = m_Handle.get();
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Comes before the look at `result`, since the broken-off transfer also ends in an error code
    // and would pass for an ordinary failure.
    if (m_ReplyTooLarge) {
        return {.outcome = HttpOutcome::BadReply,
                .status = static_cast<int>(status),
                .error = "The reply is too large"};
    }
    if (result != CURLE_OK) return HttpResponse::Failure(curl_easy_strerror(static_cast<CURLcode>(result)));

    // After redirects, -1 picks the headers of the last request, the one that `status` belongs to.
    constexpr int kLastRequest = -1;
    HttpHeaders headers;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(curl, CURLH_HEADER, kLastRequest, header));) {
        headers.emplace_back(header->name, header->value);
    }
    return HttpResponse::Answer(static_cast<int>(status), std::move(m_ReplyBody), std::move(headers));
}

}  // namespace quoffles
