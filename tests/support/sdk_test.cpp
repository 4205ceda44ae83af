/*
 * Records what reaches the analytics log and hands it to the tests as texts. One connection
 * appends to a single list, and the Take methods remove from it just what they return, so the rest
 * waits for a later call.
 */
#include "tests/support/sdk_test.h"

#include "sdk/sdk.h"

namespace quoffles {

namespace {

EventParameters AsTexts(const AnalyticsValues& values) {
    EventParameters texts;
    for (const auto& [key, value] : values) texts.emplace_back(key, ToText(value));
    return texts;
}

}  // namespace

SdkTest::SdkTest(Start start) {
    Listen();
    if (start == Start::Now) StartSdk();
    m_Records.clear();
}

void SdkTest::StartSdk() {
    Listen();
    AddSdk(Root());
    RunFrames();
}

void SdkTest::Listen() {
    // The constructor and StartSdk both come here. A second connection beside a live one would
    // record everything twice.
    if (m_Listening.IsConnected()) return;
    m_Listening = Service<AnalyticsLog>().evAdded.Connect(
        *this, [this](const AnalyticsRecord& record) { m_Records.push_back(record); });
}

std::vector<EventParameters> SdkTest::TakeEvents(std::string_view name) {
    std::vector<EventParameters> taken;
    // The predicate also copies out what it drops, so one pass both collects and removes.
    std::erase_if(m_Records, [&](const AnalyticsRecord& record) {
        const bool wanted = record.type == AnalyticsRecord::Type::Event && record.name == name;
        if (wanted) taken.push_back(AsTexts(record.values));
        return wanted;
    });
    return taken;
}

std::vector<std::string> SdkTest::TakeErrorReports() {
    std::vector<std::string> reports;
    for (const auto& [group, values] : Take(AnalyticsRecord::Type::Error)) {
        // The first value of an error record is its message, so the record must have one.
        const std::string& message = values.front().second;
        reports.push_back(group.empty() ? message : fmt::format("[{}] {}", group, message));
    }
    return reports;
}

std::vector<SdkTest::SentEvent> SdkTest::Take(AnalyticsRecord::Type type) {
    std::vector<SentEvent> taken;
    std::erase_if(m_Records, [&](const AnalyticsRecord& record) {
        if (record.type == type) taken.push_back({record.name, AsTexts(record.values)});
        return record.type == type;
    });
    return taken;
}

}  // namespace quoffles
