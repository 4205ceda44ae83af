/*
 * Compares a session with the one before it, in seconds and in UTC days.
 */
#include "core/session/session.h"

#include <chrono>

#include "engine/base/rounding.h"

namespace quoffles {
namespace {

std::chrono::days UtcDay(int unixSeconds) {
    // The floor puts second 86399 in day 0 and 86400 in day 1.
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(unixSeconds));
}

}  // namespace

int Session::TimeSincePreviousSesssion() const {
    return PreviousSession ? ClampToInt(std::int64_t{StartTime} - PreviousSession->EndTime) : 0;
}

bool Session::IsNextDaySession() const {
    return PreviousSession && UtcDay(StartTime) != UtcDay(PreviousSession->StartTime);
}

}  // namespace quoffles
