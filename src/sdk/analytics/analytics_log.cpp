/*
 * Keeps analytics as lines of JSON in one file of bounded size. Every report, session and profile
 * records included, goes through Add, which has ToLine format it and Append write it, then passes
 * it on to evAdded. m_FileSize caches the file's length between writes; it is empty before the
 * first write and after a failed one, which makes Append look at the file again.
 */
#include "sdk/analytics/analytics_log.h"

#include <array>

#include "engine/data/json_form.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"

namespace quoffles {

namespace {

using Type = AnalyticsRecord::Type;

/// In the order of Type.
constexpr std::array<std::string_view, 7> kTypeNames = {"event",   "partner_event", "error",  "profile",
                                                        "session", "ecommerce",     "revenue"};

Json ValuesToJson(const AnalyticsValues& values) {
    const auto toJson = []<class T>(const T& held) {
        // An absent value becomes a default Json, so its key still appears in the record.
        if constexpr (std::is_same_v<T, std::monostate>) {
            return Json();
        } else {
            return Json(held);
        }
    };
    Json json = Json::Object();
    for (const auto& [key, value] : values) json.Set(key, std::visit(toJson, value));
    return json;
}

/// The last whole lines that fit into `size` bytes.
std::string_view LastLines(std::string_view lines, std::size_t size) {
    if (lines.size() <= size) return lines;
    // The search starts one byte before the window, so a line that begins exactly at its edge is
    // kept. Of "aa\nbb\ncc\n", 6 bytes keep "bb\ncc\n", while 5 bytes would cut into "bb" and keep
    // only "cc\n".
    return lines.substr(lines.find('\n', lines.size() - size - 1) + 1);
}

}  // namespace

void AnalyticsLog::Add(const AnalyticsRecord& record) {
    try {
        Append(ToLine(record));
    } catch (const FileError& error) {
        // A failed write may have left part of a line, so the size is forgotten and the next
        // Append checks how the file ends.
        m_FileSize.reset();
        if (!std::exchange(m_HasWarned, true)) Log::Warning("Analytics are not kept: {}", error.what());
    }
    // Listeners get the record even when the file could not be written.
    evAdded.RaiseGuarded(record);
}

void AnalyticsLog::AddProfile(AnalyticsValues attributes) {
    Add({Type::Profile, m_ProfileId, std::move(attributes)});
}

void AnalyticsLog::SetCrashMetadata(std::string key, std::string value) {
    m_CrashMetadata.insert_or_assign(std::move(key), std::move(value));
}

void AnalyticsLog::ResumeSession() {
    const std::int64_t now = Service<Device>().UptimeMilliseconds();
    // With a timeout of 10, a return after 10000 ms is a "resume" and after 10001 ms a "start";
    // without an earlier pause it is always a "start". The product is taken in 64 bits so that a
    // long timeout cannot overflow an int.
    const bool goesOn = m_PausedAt && now - *m_PausedAt <= std::int64_t{m_SessionTimeout} * 1000;
    Add({Type::Session, goesOn ? "resume" : "start"});
}

void AnalyticsLog::PauseSession() {
    m_PausedAt = Service<Device>().UptimeMilliseconds();
    Add({Type::Session, "pause"});
}

std::string AnalyticsLog::ToLine(const AnalyticsRecord& record) const {
    Json line = Json::Object{{"time", Service<Device>().WallClock()},
                             {"type", kTypeNames.at(static_cast<std::size_t>(record.type))},
                             {"name", record.name}};
    if (!record.values.empty()) line.Set("values", ValuesToJson(record.values));
    if (record.type == Type::Error) line.Set("metadata", ToJson(m_CrashMetadata));
    return line.Dump() + '\n';
}

void AnalyticsLog::Append(std::string line) {
    Files& files = Service<Files>();
    const std::string path = files.DataPath(kFileName);

    if (!m_FileSize) {
        const Bytes earlier = files.ReadIfExists(path).value_or("");
        m_FileSize = earlier.size();
        // A line that was cut short must not spoil the next one too.
        if (!earlier.empty() && earlier.back() != '\n') line.insert(0, 1, '\n');
    }

    if (*m_FileSize + line.size() <= kMaxBytes) {
        files.Write(path, line, WriteMode::Append);
        *m_FileSize += line.size();
    } else {
        // The new line joins before the cut, so it counts towards the half that is kept. Cutting
        // to 524288 bytes rather than just under the limit leaves room for many plain appends
        // before the next rewrite.
        const Bytes all = files.ReadIfExists(path).value_or("") + line;
        // `kept` is a view into `all`, which must live until the write is done.
        const std::string_view kept = LastLines(all, kMaxBytes / 2);
        files.Write(path, kept, WriteMode::Truncate);
        m_FileSize = kept.size();
    }
}

}  // namespace quoffles
