/*
 * Keeps item counts in a map and announces changes through evValueChanged. Single changes go
 * through SetValue; lists go through AddAll, with a sign that makes one routine both add and
 * subtract.
 */
#pragma once

#include <map>
#include <string>

#include "core/storage/istorage.h"
#include "core/values/nkind.h"

namespace quoffles {

/// A storage without a file and without reservations. `Port<IStorage>::Provide` makes it the player's.
class MemoryStorage final : public IStorage {
public:
    int GetValue(std::string_view kind, int fallback = 0) const override {
        const auto entry = counts.find(kind);
        // The fallback serves absent kinds only; a stored 0 is returned as 0.
        return entry != counts.end() ? entry->second : fallback;
    }

    void SetValue(std::string_view kind, int value) override {
        // A new kind starts at 0, so that is its old value in the event, which is raised even if
        // nothing changes.
        const int old = std::exchange(counts[std::string(kind)], value);
        evValueChanged.Raise(kind, old, value);
    }

    void AddValue(std::string_view kind, int value) override { SetValue(kind, GetValue(kind) + value); }
    void AddValues(const std::vector<NKind>& values) override { AddAll(values, 1); }

    bool TrySubValue(std::string_view kind, int value) override {
        return TrySubValues({{std::string(kind), value}});
    }

    bool TrySubValues(const std::vector<NKind>& values, std::vector<NKind>* missing = nullptr) override {
        std::vector<NKind> shortfall;
        for (const auto& [kind, count] : values) {
            // Holding 3 where 5 are needed reports 2 missing.
            if (!HasValue(kind, count)) shortfall.push_back({kind, count - GetValue(kind)});
        }
        if (shortfall.empty()) {
            AddAll(values, -1);
        } else if (missing) {
            *missing = shortfall;
        }
        return shortfall.empty();
    }

    void Clear() override { counts.clear(); }

    std::map<std::string, int, std::less<>> counts;

private:
    void AddAll(const std::vector<NKind>& values, int sign) {
        // All counts change before the first event, so listeners never see a half-applied list.
        for (const auto& [kind, count] : values) counts[kind] += sign * count;
        for (const auto& [kind, count] : values) {
            // Works the old value back from the new: taking 3 from 5 leaves 2, and 2 + 3 gives 5.
            evValueChanged.Raise(kind, GetValue(kind) - sign * count, GetValue(kind));
        }
    }
};

}  // namespace quoffles
