/*
 * Fixes the `stop` argument of LogError by name; the default trace is taken where the function is
 * called, so it shows the caller's stack.
 */
#pragma once

#include <string>

#include "engine/base/stack_trace.h"
#include "save/container/transaction.h"

// The two uses of Transaction::LogError.

namespace quoffles::FS {

inline void ReportAndGoOn(std::string message, std::string trace = CurrentStackTrace()) {
    Transaction::LogError(std::move(message), std::move(trace), false);
}

inline void ReportAndStop(std::string message, std::string trace = CurrentStackTrace()) {
    Transaction::LogError(std::move(message), std::move(trace), true);
}

}  // namespace quoffles::FS
