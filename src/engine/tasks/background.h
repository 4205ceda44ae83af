#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/tasks/task.h"

namespace quoffles {

namespace detail {
Routine RunOnWorker(std::function<void()> work);
}

/// Runs `work` on a worker thread and gives its result, or throws its failure, in a later frame.
///
///     const Image image = co_await InBackground([bytes] { return Decode(bytes); });
///
/// The work must leave the engine, its services and its objects alone. Cancelling the task drops work
/// that has not begun and waits for work that has, so keep it short; in return it never outlives the task.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> InBackground(Work work) {
    if constexpr (std::is_void_v<Result>) {
        co_await detail::RunOnWorker([&] { work(); });
    } else {
        std::optional<Result> result;
        co_await detail::RunOnWorker([&] { result.emplace(work()); });
        co_return std::move(*result);
    }
}

}  // namespace quoffles
