/*
 * Turns each report of gold into one line of text, so that a test can compare a whole series of
 * calls with plain strings. Constructing it provides the GoldAudit port.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/values/nkind.h"
#include "economy/player/player_ports.h"
#include "engine/base/object.h"

namespace quoffles {

/// Stands in for the audit log of gold, and notes what it is told.
class GoldAuditRecorder final : public Object, public GoldAudit {
public:
    GoldAuditRecorder() { Port<GoldAudit>::Provide(*this); }

    // The action comes before the amount in the text, unlike in the arguments: Log(10,
    // "quest_reward", "q1", 1) gives "quest_reward 10 q1 1".
    void Log(int amount, std::string_view action, std::string_view kind, int count) override {
        entries.push_back(fmt::format("{} {} {} {}", action, amount, kind, count));
    }
    void LogBuy(int golds, const NKind& item) override {
        entries.push_back(fmt::format("buy {} {}", golds, item.ToString()));
    }
    void LogSell(int golds, const NKind& item) override {
        entries.push_back(fmt::format("sell {} {}", golds, item.ToString()));
    }
    void LogLevelup(int golds, int level) override {
        entries.push_back(fmt::format("levelup {} {}", golds, level));
    }
    void LogInitial(int golds) override { entries.push_back(fmt::format("initial {}", golds)); }
    // Does nothing, so a change of gold without a report leaves no line.
    void Follow(PersistentIntProperty&) override {}

    // Hands over the lines and leaves the list empty for the next step.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

}  // namespace quoffles
