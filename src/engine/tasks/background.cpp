#include "engine/tasks/background.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/tasks/waits.h"

namespace quoffles {
namespace {

struct Job {
    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<bool> done = false;
};

/// The worker threads, which are started as the load asks for them. A Service.
class Workers : public Object {
public:
    Workers() { Engine::Current().evFinishBackgroundWork.Connect(*this, &Workers::FinishAll); }

    ~Workers() override {
        FinishAll();
        {
            const std::scoped_lock lock(m_Lock);
            m_Stopping = true;
        }
        m_Changed.notify_all();
        for (std::thread& thread : m_Threads) thread.join();
    }

    void Add(Job& job) {
        const std::scoped_lock lock(m_Lock);
        const std::size_t load = m_Queue.size() + m_Running + 1;
        if (m_Threads.size() < std::min(load, kMostThreads)) m_Threads.emplace_back([this] { Work(); });
        m_Queue.push_back(&job);
        m_Changed.notify_all();
    }

    /// Returns once no worker has, or will have, anything to do with `job`.
    void Withdraw(Job& job) {
        std::unique_lock lock(m_Lock);
        if (std::erase(m_Queue, &job) == 0) m_Changed.wait(lock, [&] { return job.done.load(); });
    }

private:
    static constexpr std::size_t kMostThreads = 4;

    void FinishAll() {
        std::unique_lock lock(m_Lock);
        m_Changed.wait(lock, [this] { return m_Queue.empty() && m_Running == 0; });
    }

    void Work() {
        std::unique_lock lock(m_Lock);
        for (;;) {
            m_Changed.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            if (m_Stopping) return;
            Job& job = *m_Queue.front();
            m_Queue.pop_front();
            ++m_Running;

            lock.unlock();
            try {
                job.work();
            } catch (...) {
                job.error = std::current_exception();
            }
            lock.lock();

            --m_Running;
            job.done = true;
            m_Changed.notify_all();
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<Job*> m_Queue;
    std::size_t m_Running = 0;
    bool m_Stopping = false;
    std::vector<std::thread> m_Threads;
};

/// Keeps a job with the workers for no longer than the coroutine that holds it.
class Submission {
public:
    explicit Submission(Job& job) : m_Job(job), m_Workers(Service<Workers>()) { m_Workers->Add(job); }
    Submission(const Submission&) = delete;
    Submission& operator=(const Submission&) = delete;
    ~Submission() {
        if (Workers* workers = m_Workers.Get()) workers->Withdraw(m_Job);
    }

private:
    Job& m_Job;
    Handle<Workers> m_Workers;
};

}  // namespace

Routine detail::RunOnWorker(std::function<void()> work) {
    Job job{std::move(work)};
    const Submission submission(job);
    // Never in this frame, however quick the worker is: a run must not depend on that.
    co_await Frames(1);
    co_await Until([&] { return job.done.load(); });
    if (job.error) std::rethrow_exception(job.error);
}

}  // namespace quoffles
