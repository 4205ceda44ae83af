/*
 * Draws the day's bee list and turns player actions into drops of list coins up to a limit.
 * ResetBeeList picks one variant by weight, draws its objects without repeats, and stores both the
 * chosen names and m_TargetActions, the pointers that CheckActionDrop then searches. A caller asks
 * CheckActionDrop whether an action pays and books the coins with ApplyActionDrop. The two share
 * m_ListBeeCoins, which a new draw sets back to zero.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "core/values/weighted_choice.h"
#include "engine/base/log.h"
#include "features/bee_garden/bee_service.h"

namespace quoffles {
namespace {

// TestRequirements returns the requirements that failed, so an empty result, also for an empty
// list, means all are met.
bool AllMet(const std::vector<Requirement>& requirements) {
    return Requirement::TestRequirements(requirements).empty();
}

}  // namespace

// A fraction rather than a percentage: 30 coins of 120 give 0.25. A limit of zero or less gives 0
// and avoids the division.
float BeeService::ListBeeCoinsLimitPercent() const {
    const int limit = m_References->beeListPointsMax;
    return limit > 0 ? static_cast<float>(m_ListBeeCoins) / static_cast<float>(limit) : 0.f;
}

void BeeService::ResetBeeList() {
    if (m_SeasonId == -1) {
        Log::Info("ResetBeeList: stop because bad {0}='{1}', this={2}", "seasonId", -1, "BeeService");
        return;
    }
    const auto [special, row, day] = GetCurrentSpecialSeason();
    const std::vector<std::string>& forced = m_References->beeSeason0InitialBeeListQuests;
    const bool isForcedDay = special && day >= 0 && static_cast<std::size_t>(day) < forced.size();
    std::vector<const Bee::BeeListVariant*> pool;
    if (isForcedDay) {
        const std::string& name = forced[static_cast<std::size_t>(day)];
        const Bee::BeeListVariant* variant = name.empty() ? nullptr : m_BeeList.Find(name);
        if (variant) {
            pool.push_back(variant);
        } else {
            Log::Error("null or empty {0}, this={1}", "qName", "BeeService");
        }
    }
    if (pool.empty()) {
        for (const Bee::BeeListVariant& variant : m_BeeList.Variants()) pool.push_back(&variant);
    }

    m_ListBeeCoins = 0;
    m_TargetActions.clear();

    std::vector<const Bee::BeeListVariant*> candidates;
    std::vector<int> weights;
    for (const Bee::BeeListVariant* variant : pool) {
        if (!AllMet(variant->requirements)) continue;
        int weight = variant->prob;
        // A variant forced for the day is expected to carry weight 0, which keeps it out of
        // ordinary weighted draws, so it is raised to 1 here to be drawable. Another weight is
        // logged and used as it is.
        if (isForcedDay) {
            if (weight == 0) {
                weight = 1;
            } else {
                Log::Error("bad prob ({0}), need 0 when special season is running, this={1}", weight,
                           "BeeService");
            }
        }
        candidates.push_back(variant);
        weights.push_back(weight);
    }
    if (candidates.empty()) throw std::logic_error("ResetBeeList: no variant of the bee list can be drawn");
    const Bee::BeeListVariant& variant =
        *candidates.at(static_cast<std::size_t>(Utils::RandomIndex(weights)));
    m_ListDayVariant = variant.name;

    std::vector<const Bee::BeeListObject*> open;
    std::vector<int> openWeights;
    std::vector<const Bee::BeeListObject*> locked;
    std::vector<int> lockedWeights;
    for (const Bee::BeeListObject& object : variant.objects) {
        // The address of the chosen list decides which weights go with it, so that each object and
        // its weight keep the same index.
        auto& into = AllMet(object.requirements) ? open : locked;
        auto& intoWeights = &into == &open ? openWeights : lockedWeights;
        into.push_back(&object);
        intoWeights.push_back(object.prob);
    }
    const int size = m_References->beeListSize;
    if (static_cast<int>(variant.objects.size()) < size)
        throw std::logic_error(
            fmt::format("ResetBeeList: the variant {0} has fewer than {1} objects", variant.name, size));
    // Locked objects fill up a short list. With a size of 5, 3 open and 4 locked, two locked ones
    // move over. The size check above guarantees that enough remain to be drawn.
    while (static_cast<int>(open.size()) < size) {
        const auto drawn = static_cast<std::size_t>(Utils::RandomIndex(lockedWeights));
        open.push_back(locked[drawn]);
        openWeights.push_back(lockedWeights[drawn]);
        locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(drawn));
        lockedWeights.erase(lockedWeights.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
    std::vector<std::string> names;
    // Each drawn object leaves the pool together with its weight, so none is listed twice.
    for (int i = 0; i < size; ++i) {
        const auto drawn = static_cast<std::size_t>(Utils::RandomIndex(openWeights));
        names.push_back(open[drawn]->name);
        m_TargetActions.push_back(open[drawn]);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(drawn));
        openWeights.erase(openWeights.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
    m_ListDayObjects = names;
    MarkDirty();
    Log::Info("ResetBeeList end, day: {0}, targets: {1}, this={2}", *m_ListDayVariant, fmt::join(names, ","),
              "BeeService");
}

std::optional<Data::Drop> BeeService::CheckActionDrop(std::string_view action,
                                                      std::string_view source) const {
    if (!m_HaveBeeBuilding || m_TargetActions.empty() || m_ListBeeCoins == m_References->beeListPointsMax)
        return std::nullopt;
    for (const Bee::BeeListObject* object : m_TargetActions) {
        for (const Bee::BeeListAction& drop : object->drop_actions) {
            if (drop.action == action && std::ranges::find(drop.kinds, source) != drop.kinds.end())
                return drop.extra_drop;
        }
    }
    return std::nullopt;
}

// Returns what was really added: at 95 of 100, a count of 10 adds 5.
int BeeService::ApplyActionDrop(int count) {
    const int limit = m_References->beeListPointsMax;
    const int added = m_ListBeeCoins + count > limit ? limit - m_ListBeeCoins : count;
    m_ListBeeCoins += added;
    MarkDirty();
    return added;
}

}  // namespace quoffles
