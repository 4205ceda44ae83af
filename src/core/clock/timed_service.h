#pragma once

#include <exception>
#include <string>
#include <utility>

#include "core/clock/game_clock.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"
#include "engine/tasks/task.h"
#include "engine/tasks/waits.h"

namespace quoffles {

/// The base of a service that keeps timed offers in a save of its own. It reads the save when it wakes,
/// starting empty when the save cannot be read; looks at what it keeps once a second while it is enabled;
/// and hears the clock being fast-forwarded.
template <class T>
class TimedService : public Singleton<T> {
public:
    /// Seconds between two looks.
    static constexpr double kCheckPeriod = 1;

protected:
    /// `unreadable` opens the error logged when the save cannot be read, e.g. "The puzzles start afresh,
    /// since their save could not be read".
    explicit TimedService(std::string unreadable) : m_Unreadable(std::move(unreadable)) {}

    /// What the service does on waking before its save is read.
    virtual void BeforeLoad() {}
    /// Reads the save; throws what parsing threw, after taking an empty record.
    virtual void Load() = 0;
    /// One look at what the service keeps, each second.
    virtual void CheckOnce() = 0;
    virtual void OnTimeFastForwarded(int seconds) = 0;

    void OnAwake() override {
        BeforeLoad();
        try {
            Load();
        } catch (const std::exception& error) {
            Log::Error("{}: {}", m_Unreadable, error.what());
        }
    }

    void Start() override {
        m_FastForward = Utils::evTimeFastForwarded().Connect(
            *this, [this](int seconds) { OnTimeFastForwarded(seconds); });
    }

    void OnEnable() override {
        m_Loop.Cancel();
        m_Loop = this->StartRoutine(CheckEverySecond());
    }

    void OnDisable() override { m_Loop.Cancel(); }

    void OnDestroy() override {
        m_FastForward.Disconnect();
        Singleton<T>::OnDestroy();
    }

private:
    Routine CheckEverySecond() {
        while (true) {
            co_await Seconds(kCheckPeriod);
            CheckOnce();
        }
    }

    std::string m_Unreadable;
    Task<> m_Loop;
    Connection m_FastForward;
};

}  // namespace quoffles
