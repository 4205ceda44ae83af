#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/analytics_log.h"
#include "tests/support/engine_test.h"

namespace quoffles {

/// A test with the SDK started, in English, on a device that is no admin's. What the SDK reports while it
/// starts is forgotten. Each Take gives what has come since its last call.
class SdkTest : public EngineTest {
protected:
    struct SentEvent {
        std::string name;
        EventParameters parameters;

        bool operator==(const SentEvent&) const = default;
        friend void PrintTo(const SentEvent& event, std::ostream* out) {
            *out << event.name << ' ' << testing::PrintToString(event.parameters);
        }
    };

    enum class Start { Now, ByTheTest };

    explicit SdkTest(Start start = Start::Now);

    /// Adds the SDK and runs the frame in which it starts. Needed again after a Relaunch.
    void StartSdk();

    std::vector<SentEvent> TakeEvents() { return Take(AnalyticsRecord::Type::Event); }
    /// The parameters of the events of that name. Other events stay.
    std::vector<EventParameters> TakeEvents(std::string_view name);
    /// As "[group] message", or the message alone for a report without a group.
    std::vector<std::string> TakeErrorReports();
    /// Records of any type, with their values as texts.
    std::vector<SentEvent> Take(AnalyticsRecord::Type type);

private:
    void Listen();

    Connection m_Listening;
    std::vector<AnalyticsRecord> m_Records;
};

}  // namespace quoffles
