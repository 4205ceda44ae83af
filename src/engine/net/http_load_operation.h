#pragma once

#include <functional>

#include "engine/net/http.h"
#include "engine/net/load_operation.h"
#include "engine/runtime/service.h"
#include "engine/tasks/background.h"

namespace quoffles {

/// Downloads an address and makes a `T` of the reply, by way of a `Download`. It never times out.
template <class T, class Download>
class HTTPLoadOperation final : public AsyncDataLoadOperation<T> {
public:
    /// Decodes the reply's body on a worker thread. If it throws, the download has failed.
    using Handler = std::function<Download(ByteView body)>;
    /// Runs once, on the main thread, when the finished download is first asked after.
    using Extractor = std::function<T(Download&)>;

    /// Sends the request at once.
    HTTPLoadOperation(std::string url, Handler handler, Extractor extractor)
        : m_DataExtractor(std::move(extractor)) {
        if (!handler) throw std::invalid_argument("HTTPLoadOperation: handler can't be null");
        if (!m_DataExtractor) throw std::invalid_argument("HTTPLoadOperation: extractor can't be null");
        m_Request = m_Tasks.Start(Fetch(std::move(url), std::move(handler)));
    }

    bool KeepWaiting() override {
        if (m_Request.IsRunning()) return true;
        if (this->m_Data) return false;
        this->m_IsError = !m_Download;
        if (m_Download) this->m_Data = m_DataExtractor(*m_Download);
        return false;
    }

    /// Releases the request, as destruction does. A load that has not given its data yet ends in an error.
    void Dispose() {
        m_Request.Cancel();
        m_Download.reset();
    }

private:
    Routine Fetch(std::string url, Handler handler) {
        const HttpResponse response = co_await Service<Http>().Send(HttpRequest::Get(std::move(url)));
        if (!response.Succeeded()) co_return;
        m_Download = co_await InBackground([&]() -> std::optional<Download> {
            try {
                return handler(response.body);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        });
    }

    Extractor m_DataExtractor;
    std::optional<Download> m_Download;
    Routine m_Request;
    TaskGroup m_Tasks;
};

}  // namespace quoffles
