/*
 * Sends each entry to a console logger, then to the subscribers of a signal if it was written on
 * the main thread. Uncaught exceptions take the same path, once turned into text.
 */
#include "engine/base/log.h"

#include <thread>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/base/signal.h"

namespace quoffles {
namespace {

// Set during static initialization, which runs on the thread that starts the program.
const std::thread::id kMainThread = std::this_thread::get_id();

spdlog::logger& Console() {
    static const auto console = [] {
        auto logger = spdlog::stderr_logger_mt("quoffles");
        logger->set_pattern("%H:%M:%S.%e %l: %v");
        logger->set_level(spdlog::level::warn);
        // Comes after set_level so that the environment overrides the default level.
        spdlog::cfg::load_env_levels();
        return logger;
    }();
    return *console;
}

spdlog::level::level_enum LevelOf(LogType type) {
    switch (type) {
        case LogType::Info:
            return spdlog::level::info;
        case LogType::Warning:
            return spdlog::level::warn;
        case LogType::Error:
            return spdlog::level::err;
        case LogType::Exception:
            break;
    }
    return spdlog::level::critical;
}

}  // namespace

std::string ErrorMessage(const std::exception_ptr& error) {
    try {
        // A null pointer throws nothing and ends in the empty string below.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
    return {};
}

Signal<const LogEntry&>& Log::Stream() {
    static Signal<const LogEntry&> stream;
    return stream;
}

void Log::Write(LogType type, std::string message) {
    Console().log(LevelOf(type), message);

    static bool raising = false;
    // The thread is tested first, so other threads never touch the unguarded flag. While it is
    // set, entries from subscribers, and the exceptions that RaiseGuarded reports through
    // Uncaught, reach the console only; otherwise a failing subscriber would recurse without end.
    if (std::this_thread::get_id() != kMainThread || raising) return;
    raising = true;
    Stream().RaiseGuarded({type, std::move(message)});
    raising = false;
}

void Log::Uncaught(const std::exception_ptr& error) {
    Write(LogType::Exception, ErrorMessage(error));
}

}  // namespace quoffles
