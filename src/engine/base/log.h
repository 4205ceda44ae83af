#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace quoffles {

template <class... Args>
class Signal;

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

/// The message of any exception, also of one that is no std::exception.
std::string ErrorMessage(const std::exception_ptr& error);

/// Warnings and worse go to standard error; SPDLOG_LEVEL=info in the environment shows the rest.
namespace Log {

/// Every entry written on the main thread. What a subscriber logs itself is not sent round again.
Signal<const LogEntry&>& Stream();

/// Safe on any thread.
void Write(LogType type, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports an exception that nobody handled. The game takes that as a sign of broken state, so a
/// failure that was dealt with is an Error instead.
void Uncaught(const std::exception_ptr& error);

}  // namespace Log

/// A failure boundary: whatever `action` throws is reported as uncaught, and the caller carries on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::Uncaught(std::current_exception());
    }
}

}  // namespace quoffles
