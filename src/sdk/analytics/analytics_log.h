#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "sdk/analytics/reports.h"

namespace quoffles {

struct AnalyticsRecord {
    enum class Type { Event, PartnerEvent, Error, Profile, Session, ECommerce, Revenue };

    Type type = Type::Event;
    /// An event's name, an error's group, a profile's id, what a session did, or the product bought.
    std::string name;
    AnalyticsValues values;
};

/// Where events, attribution and crash reports end up: one JSON object a line in analytics.jsonl in the
/// data folder. Nothing leaves the machine. A Service; the game reports through Corvane.
class AnalyticsLog {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// A file that would outgrow this loses its older half.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    /// Writes the record at once, so that it survives a crash. A file that cannot be written costs the
    /// record and one warning, never an exception.
    void Add(const AnalyticsRecord& record);

    void SetProfileId(std::string id) { m_ProfileId = std::move(id); }
    void AddProfile(AnalyticsValues attributes);

    /// Every later error is written with this entry.
    void SetCrashMetadata(std::string key, std::string value);
    const std::map<std::string, std::string>& CrashMetadata() const { return m_CrashMetadata; }

    /// A resume begins a new session when the pause was longer than this.
    void SetSessionTimeout(int seconds) { m_SessionTimeout = seconds; }
    void ResumeSession();
    void PauseSession();

    Signal<const AnalyticsRecord&> evAdded;

private:
    std::string ToLine(const AnalyticsRecord& record) const;
    void Append(std::string line);

    std::string m_ProfileId;
    std::map<std::string, std::string> m_CrashMetadata;
    int m_SessionTimeout = 0;
    std::optional<std::int64_t> m_PausedAt;  ///< The device's uptime in milliseconds.
    std::optional<std::size_t> m_FileSize;   ///< Known while the file ends with a line of ours.
    bool m_HasWarned = false;
};

}  // namespace quoffles
