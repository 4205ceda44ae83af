/*
 * Keeps a signed count for each kind, mirrored in an encrypted text file, with a reserve on top
 * that lives in memory only. Changes go through Put or PutAll, which work on committed counts,
 * while GetValue and the change events include the reserve. A reserve shows at once and becomes
 * lasting through Commit.
 */
#include "economy/storage/storage.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/rounding.h"
#include "save/texts/file_crypt.h"
#include "sdk/facade/corvane.h"

namespace quoffles {
namespace {

// Adding in 64 bits and clamping keeps a full count at the top: 2147483647 plus 1 stays
// 2147483647.
int Sum(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}

int Difference(int a, int b) {
    return ClampToInt(std::int64_t{a} - b);
}

/// "kind:count", where the count may have a sign and blanks around it. Further fields are passed over.
std::optional<NKind> ParseEntry(std::string_view entry) {
    const std::vector<std::string> fields = Split(entry, ":");
    if (fields.size() < 2 || fields[0].empty()) return std::nullopt;

    std::string_view number = Trim(fields[1]);
    // "+5" becomes "5", but "+-5" keeps its plus, so that it does not turn into -5.
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);
    const std::optional<int> count = ParseNumber<int>(number);
    if (!count) return std::nullopt;
    return NKind{fields[0], *count};
}

}  // namespace

Storage::Storage(std::string path, bool autostore) : m_FilePath(std::move(path)), m_Autostore(autostore) {
    Load();
}

void Storage::Save(bool force) const {
    if (m_Autostore || force) Save(m_Counts, m_FilePath);
}

int Storage::GetValue(std::string_view kind, int fallback) const {
    // With 10 committed and -3 reserved this gives 7.
    const auto reserved = m_Reserve.find(kind);
    return Sum(GetCommitted(kind, fallback), reserved != m_Reserve.end() ? reserved->second : 0);
}

int Storage::GetCommitted(std::string_view kind, int fallback) const {
    const auto position = m_Positions.find(kind);
    // The fallback serves only a kind without an entry; one stored as 0 gives 0.
    return position != m_Positions.end() ? m_Counts[position->second].second : fallback;
}

std::vector<NKind> Storage::Items() const {
    std::vector<NKind> items;
    for (const auto& [kind, count] : m_Counts) {
        if (count != 0) items.push_back({kind, count});
    }
    return items;
}

void Storage::SetValue(std::string_view kind, int value) {
    const int old = GetValue(kind);
    Put(kind, value);
    Save(false);
    // Raised after the save, so listeners find the new count in place. Both numbers include the
    // reserve: setting 5 with 2 reserved reports 7.
    evValueChanged.Raise(kind, old, GetValue(kind));
}

void Storage::AddValue(std::string_view kind, int value) {
    // Starting from GetValue instead would write the reserve into the committed count and then
    // count it twice.
    SetValue(kind, Sum(GetCommitted(kind), value));
}

void Storage::AddValues(const std::vector<NKind>& values) {
    // PutAll writes final counts, so repeated kinds must be merged first. With 5 held, two entries
    // of 2 give 9; unmerged, each would write 7.
    std::vector<NKind> counts = SumByKind(values);
    for (auto& [kind, count] : counts) count = Sum(GetCommitted(kind), count);
    PutAll(counts);
}

bool Storage::TrySubValue(std::string_view kind, int value) {
    // Only committed counts can be spent; a reserve does not help to pay.
    if (GetCommitted(kind) < value) return false;
    SetValue(kind, Difference(GetCommitted(kind), value));
    return true;
}

bool Storage::TrySubValues(const std::vector<NKind>& values, std::vector<NKind>* missing) {
    // Each entry starts as the demand and is turned into what would be left. With 3 held and 5
    // wanted, the shortfall is 2. One shortfall stops the whole purchase before anything is
    // written, and `missing` is filled only then.
    std::vector<NKind> rests = SumByKind(values);
    std::vector<NKind> shortfalls;
    for (auto& [kind, count] : rests) {
        const int held = GetCommitted(kind);
        if (held < count) shortfalls.push_back({kind, Difference(count, held)});
        count = Difference(held, count);
    }
    if (!shortfalls.empty()) {
        if (missing) *missing = std::move(shortfalls);
        return false;
    }
    PutAll(rests);
    return true;
}

void Storage::Clear() {
    m_Counts.clear();
    // The positions are indexes into the counts, so the two must be emptied together. No change
    // event is raised here.
    m_Positions.clear();
    m_Reserve.clear();
    if (FileCrypt::Exists(m_FilePath)) FileCrypt::Delete(m_FilePath);
}

void Storage::Reserve(std::string_view kind, int count) {
    if (count == 0) return;
    const int old = GetValue(kind);
    int& reserved = m_Reserve[std::string(kind)];
    // Nothing is saved: a reserve that is not committed is gone after a restart.
    reserved = Sum(reserved, count);
    evValueChanged.Raise(kind, old, GetValue(kind));
}

void Storage::Commit(std::string_view kind, int count) {
    if (count == 0) return;
    const auto reserved = m_Reserve.find(kind);
    if (reserved == m_Reserve.end()) throw std::out_of_range(fmt::format("{} was never reserved", kind));

    // The amount leaves the reserve before it joins the committed count, so the visible value ends
    // where it was: 10 plus 3 reserved reads 13, and so does 13 committed.
    reserved->second = Difference(reserved->second, count);
    if (count > 0) {
        AddValue(kind, count);
    } else {
        TrySubValue(kind, Difference(0, count));
    }
}

void Storage::Save(const SerializationData& data, std::string_view path) {
    std::string text;
    for (const auto& [kind, count] : data) {
        if (kind.find_first_of(":;") != std::string::npos) {
            // It would be read back as other kinds, and change their counts.
            Corvane::ReportError("Storage", fmt::format("Cannot save the kind '{}' in {}", kind, path));
            continue;
        }
        // The test is on the text, not on the position, so a skipped first kind leaves no leading
        // separator. Two kinds give "wood:5;stone:2".
        if (!text.empty()) text += ';';
        text.append(kind).append(":").append(std::to_string(count));
    }
    FileCrypt::WriteAllText(path, text);
}

void Storage::Load() {
    if (!FileCrypt::Exists(m_FilePath)) return;
    for (const std::string& entry : Split(FileCrypt::ReadAllText(m_FilePath), ";")) {
        if (const std::optional<NKind> amount = ParseEntry(entry)) {
            // Put neither saves nor raises events, so loading does not rewrite the file. If a kind
            // occurs twice, the later entry wins.
            Put(amount->kind, amount->count);
        } else if (!IsBlank(entry)) {
            Corvane::ReportError("Storage", fmt::format("Skipped the entry '{}' of {}", entry, m_FilePath));
        }
    }
}

void Storage::Put(std::string_view kind, int count) {
    if (const auto position = m_Positions.find(kind); position != m_Positions.end()) {
        m_Counts[position->second].second = count;
        return;
    }
    // Entries are never removed one by one, only by Clear, so a stored index stays valid and the
    // kinds keep the order in which they first came.
    m_Positions.emplace(kind, static_cast<int>(m_Counts.size()));
    m_Counts.emplace_back(kind, count);
}

// All counts are in place and saved once before the first event, so no listener sees a
// half-finished change. Each kind should occur once; both callers ensure it with SumByKind.
void Storage::PutAll(std::span<const NKind> counts) {
    std::vector<int> olds;
    for (const auto& [kind, count] : counts) {
        olds.push_back(GetValue(kind));
        Put(kind, count);
    }
    Save(false);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        evValueChanged.Raise(counts[i].kind, olds[i], GetValue(counts[i].kind));
    }
}

std::vector<NKind> SumByKind(std::span<const NKind> amounts) {
    std::vector<NKind> sums;
    for (const NKind& amount : amounts) {
        // The sums keep the order in which the kinds first appear.
        if (const auto sum = std::ranges::find(sums, amount.kind, &NKind::kind); sum != sums.end()) {
            sum->count = Sum(sum->count, amount.count);
        } else {
            sums.push_back(amount);
        }
    }
    return sums;
}

}  // namespace quoffles
