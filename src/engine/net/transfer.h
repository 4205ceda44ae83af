#pragma once

#include <memory>

#include "engine/net/network_http.h"

struct curl_slist;

namespace quoffles {

/// One exchange as libcurl carries it out. Internal to NetworkHttp.
class Transfer {
public:
    /// Throws std::invalid_argument for a request that may not be sent.
    Transfer(HttpRequest request, const HttpLimits& limits);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void* CurlHandle() const { return m_Handle.get(); }

    /// The outcome of a transfer that ended with the CURLcode `result`.
    HttpResponse TakeResponse(int result);

private:
    void SetAddress(const std::string& url);
    void SetHeaders(const HttpRequest& request);
    static std::size_t ReceiveBody(const char* data, std::size_t, std::size_t size, void* self) noexcept;

    std::size_t m_ReplyLimit;
    bool m_ReplyTooLarge = false;
    Bytes m_RequestBody;
    Bytes m_ReplyBody;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_Headers;
    std::unique_ptr<void, void (*)(void*)> m_Handle;  ///< Last, since it points into the others.
};

}  // namespace quoffles
