/*
 * Carries out HTTP requests through libcurl's multi interface on a thread of its own, which the
 * first Send starts. Send queues an Exchange for that pump, then waits by frames until `done` is
 * set and takes the response. If the task is dropped earlier, the exchange is abandoned and the
 * pump takes the transfer down. Add, Abandon and FinishAll belong to the main thread, since they
 * use m_Awaited without the lock.
 */
#include "engine/net/network_http.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/net/transfer.h"
#include "engine/runtime/engine.h"
#include "engine/tasks/waits.h"

namespace quoffles {
namespace {

using Clock = std::chrono::steady_clock;

/// What the main thread and the pump share about one request.
struct Exchange {
    Exchange(HttpRequest request, const HttpLimits& limits)
        : transfer(std::in_place, std::move(request), limits), patience(limits.patienceSeconds) {}

    std::optional<Transfer> transfer;        ///< The pump's alone, once it has been handed over.
    std::chrono::duration<double> patience;  ///< The main thread's alone.
    HttpResponse response;                   ///< The pump's until `done`.
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

using ExchangePtr = std::shared_ptr<Exchange>;

}  // namespace

/// The thread that carries out every exchange.
class NetworkHttp::Pump {
public:
    Pump() : m_Multi(curl_multi_init(), curl_multi_cleanup) {
        if (!m_Multi) throw std::runtime_error("Cannot start the HTTP client");
        m_Thread = std::thread([this] { Run(); });
    }

    ~Pump() {
        // The flag is set before the wakeup, so that the woken loop sees it. Without the wakeup,
        // join could block for as long as the poll sleeps.
        m_Stopping = true;
        Wake();
        m_Thread.join();
    }

    void Add(const ExchangePtr& exchange) {
        m_Awaited.push_back(exchange);
        const std::scoped_lock lock(m_Lock);
        m_Incoming.push_back(exchange);
        Wake();
    }

    /// Aborts the exchange, unless it is done.
    void Abandon(const ExchangePtr& exchange) {
        std::erase(m_Awaited, exchange);
        // Only a flag, because a handle inside the multi handle is for the pump's thread to touch.
        // The pump releases the transfer on its next round.
        exchange->abandoned = true;
        Wake();
    }

    /// Blocks until each exchange is done or has used up its patience.
    void FinishAll() {
        const Clock::time_point start = Clock::now();
        std::unique_lock lock(m_Lock);
        for (const ExchangePtr& exchange : m_Awaited) {
            // All deadlines count from the same start, so two exchanges with 10 seconds of
            // patience block for about 10 in all, not 20.
            m_Finished.wait_until(lock, start + exchange->patience, [&] { return exchange->done.load(); });
        }
        // The time spent blocking is used up for good: after 3 seconds, a patience of 5 leaves 2
        // for the next call. Once it is negative, the wait only checks `done`.
        for (const ExchangePtr& exchange : m_Awaited) exchange->patience -= Clock::now() - start;
    }

private:
    void Wake() { curl_multi_wakeup(m_Multi.get()); }

    void Run() {
        constexpr int kLongestSleepMs = 60'000;
        while (!m_Stopping) {
            StartIncoming();
            int stillRunning = 0;
            curl_multi_perform(m_Multi.get(), &stillRunning);
            CollectFinished();
            // Comes after CollectFinished, so an exchange that has just finished is released in
            // the same round. One abandoned before it started is added and then removed here.
            std::erase_if(m_Running, [this](const ExchangePtr& exchange) {
                const bool isOver = exchange->done || exchange->abandoned;
                if (isOver) Release(*exchange);
                return isOver;
            });
            // A wakeup sent while the loop was busy makes this return at once, so a request queued
            // after StartIncoming does not wait out the minute.
            curl_multi_poll(m_Multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
        // Transfers still under way leave the multi handle before the destructor cleans it up.
        for (const ExchangePtr& exchange : m_Running) Release(*exchange);
    }

    void StartIncoming() {
        const std::scoped_lock lock(m_Lock);
        for (const ExchangePtr& exchange : std::exchange(m_Incoming, {})) {
            CURL* curl = exchange->transfer->CurlHandle();
            // A bare pointer is enough: m_Running holds the exchange until Release has taken its
            // handle out.
            curl_easy_setopt(curl, CURLOPT_PRIVATE, exchange.get());
            curl_multi_add_handle(m_Multi.get(), curl);
            m_Running.push_back(exchange);
        }
    }

    void CollectFinished() {
        int messagesLeft = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &messagesLeft)) {
            Exchange* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            exchange->response = exchange->transfer->TakeResponse(message->data.result);
            const std::scoped_lock lock(m_Lock);
            // Set after the response is complete, because Send reads that without the lock once it
            // sees true. Setting it under the lock keeps the notification from falling between
            // FinishAll's check and its wait.
            exchange->done = true;
            m_Finished.notify_all();
        }
    }

    void Release(Exchange& exchange) {
        // Must precede the reset, after which there is no transfer to ask for its handle.
        curl_multi_remove_handle(m_Multi.get(), exchange.transfer->CurlHandle());
        exchange.transfer.reset();
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi;
    std::vector<ExchangePtr> m_Awaited;  ///< The main thread's alone.
    std::vector<ExchangePtr> m_Running;  ///< The pump's alone.

    std::mutex m_Lock;
    std::condition_variable m_Finished;
    std::vector<ExchangePtr> m_Incoming;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

NetworkHttp::NetworkHttp(HttpLimits limits) : m_Limits(limits) {
    Engine::Current().evFinishBackgroundWork.Connect(*this, [this] {
        if (m_Pump) m_Pump->FinishAll();
    });
}

NetworkHttp::~NetworkHttp() = default;

Task<HttpResponse> NetworkHttp::Send(HttpRequest request) {
    // Lives in the coroutine's frame, so its destructor runs both when the task ends and when it
    // is destroyed while waiting. After a finished exchange, Abandon merely drops it from
    // m_Awaited. The shared pointer keeps the pump alive until then.
    struct Interest {
        std::shared_ptr<Pump> pump;
        ExchangePtr exchange;

        ~Interest() {
            if (exchange) pump->Abandon(exchange);
        }
    };

    if (!m_Pump) {
        // A static local runs this once per process, however many clients there are, and ahead of
        // the pump's curl_multi_init.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Pump = std::make_shared<Pump>();
    }
    Interest interest{m_Pump};
    std::string refusal;
    try {
        interest.exchange = std::make_shared<Exchange>(std::move(request), m_Limits);
        m_Pump->Add(interest.exchange);
    } catch (const std::invalid_argument& error) {
        // The message is copied because co_await is not allowed inside a catch block; the failure
        // is returned after the same one-frame wait as an answer.
        refusal = error.what();
    }

    // Never in this frame, however quick the server is: a run must not depend on that.
    co_await Frames(1);
    if (!interest.exchange) co_return HttpResponse::Failure(refusal);
    co_await Until([&] { return interest.exchange->done.load(); });
    co_return std::move(interest.exchange->response);
}

}  // namespace quoffles
