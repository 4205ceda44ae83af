/*
 * Turns analytics values and event kinds into text. The event names are views of literals, so
 * callers may keep them.
 */
#include "sdk/analytics/reports.h"

#include <fmt/core.h>

namespace quoffles {

std::string ToText(const AnalyticsValue& value) {
    const auto toText = []<class T>(const T& held) {
        // Handled apart, as fmt/core.h alone brings no formatter for monostate. The other types go
        // through fmt, which writes a bool as "true" or "false".
        if constexpr (std::is_same_v<T, std::monostate>) {
            return std::string();
        } else {
            return fmt::format("{}", held);
        }
    };
    return std::visit(toText, value);
}

std::string_view CorvaneEvents::ToString(Event event) {
    switch (event) {
        case Event::LevelAchieved:
            // The name differs from the enumerator, so neither can be derived from the other.
            return "LevelUp";
        case Event::TutorialCompletion:
            return "TutorialCompletion";
        case Event::TutorialStep:
            return "TutorialStep";
        case Event::SpentCredit:
            return "SpentCredits";
    }
    return {};
}

std::string_view CorvaneEvents::ToPartnerEvent(Event event) {
    switch (event) {
        case Event::LevelAchieved:
            return "af_level_achieved";
        case Event::TutorialCompletion:
            return "af_tutorial_completion";
        case Event::SpentCredit:
            return "af_spent_credits";
        case Event::TutorialStep:
            break;
    }
    // TutorialStep has no partner name and goes out as "TutorialStep"; a value outside the enum
    // comes back empty from there.
    return ToString(event);
}

}  // namespace quoffles
