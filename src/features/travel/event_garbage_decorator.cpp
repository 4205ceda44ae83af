/*
 * Fits the garbage of a visited valley to the event that is running now. Both fetching methods
 * await the wrapped provider and pass its level through Checked, which refuses a null one and
 * rewrites the rest. LevelWithReplacedGarbage then picks one of two passes: with no running event,
 * event garbage becomes plain stones and bushes; with one, garbage of other events and a share of
 * plain pieces become garbage of that event. Only the kind of an object changes.
 */
#include "features/travel/event_garbage_decorator.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/data/board/garbage.h"
#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "engine/data/random.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

using Rows = std::vector<const Data::GarbageItem*>;

// Null for an object that is not garbage, which both passes leave alone.
const Data::GarbageItem* GarbageRowOf(const LevelObject& object) {
    return DataRegistry::Garbages().FindItem(object.kind);
}

Rows ShownInTravels(std::string_view group) {
    return DataRegistry::Garbages().FindAll([group](const Data::GarbageItem& row) {
        return row.group == group && !row.IsEventItem() && row.IsShownInTravels;
    });
}

StringId KindOf(const Rows& rows, std::string_view group) {
    // Tested before the draw, so a table without a fitting row is reported by its group.
    if (rows.empty())
        throw std::runtime_error(fmt::format("No garbage of the group {} is shown in travels", group));
    return StringId(Service<Random>().Pick(rows)->kind);
}

std::shared_ptr<Level> Checked(std::shared_ptr<Level> level) {
    if (!level) throw std::runtime_error("Friend level provider failed to fetch a farm");
    return FriendLevelEventGarbageReplacingDecorator::LevelWithReplacedGarbage(std::move(level));
}

}  // namespace

Task<std::shared_ptr<Level>> FriendLevelEventGarbageReplacingDecorator::GetRandomFriendLevel() {
    co_return Checked(co_await m_RealLevelProvider->GetRandomFriendLevel());
}

Task<std::shared_ptr<Level>> FriendLevelEventGarbageReplacingDecorator::GetFriendLevel(UserId user) {
    co_return Checked(co_await m_RealLevelProvider->GetFriendLevel(std::move(user)));
}

std::shared_ptr<Level> FriendLevelEventGarbageReplacingDecorator::LevelWithReplacedGarbage(
    std::shared_ptr<Level> level) {
    // The pointers are borrowed from the level, which stays alive here, and neither pass adds or
    // removes records. The level is changed in place and the same pointer is returned.
    std::vector<LevelObject*> objects;
    for (const LevelObjectPtr& record : level->Board().LevelObjects()) objects.push_back(record.get());
    const IGameEvent* running = CurrentEvent();
    // An event with no time left counts as no event, even if it is still the current one.
    if (!running || running->TimeUntilFinish() <= 0) {
        ReplaceEventGarbageWithNonEventGarbage(objects);
    } else {
        MakeMoreEventGarbage(objects, *running);
    }
    return level;
}

void FriendLevelEventGarbageReplacingDecorator::ReplaceEventGarbageWithNonEventGarbage(
    std::vector<LevelObject*>& objects) {
    // Each group is looked up at most once, when first needed. A valley without event garbage
    // therefore never meets the error for an empty group.
    std::optional<Rows> stones;
    std::optional<Rows> bushes;
    Random& random = Service<Random>();
    for (LevelObject* object : objects) {
        const Data::GarbageItem* row = GarbageRowOf(*object);
        if (!row || !row->IsEventItem()) continue;
        // The draw gives 0 to 99, so 0 to 49 makes a stone and 50 to 99 a bush. The row within the
        // group is drawn anew for each object.
        if (random.Range(0, 100) < 50) {
            if (!stones) stones = ShownInTravels(Data::GarbageItem::Group::kStone);
            object->kind = KindOf(*stones, Data::GarbageItem::Group::kStone);
        } else {
            if (!bushes) bushes = ShownInTravels(Data::GarbageItem::Group::kBush);
            object->kind = KindOf(*bushes, Data::GarbageItem::Group::kBush);
        }
    }
}

void FriendLevelEventGarbageReplacingDecorator::MakeMoreEventGarbage(std::vector<LevelObject*>& objects,
                                                                     const IGameEvent& gameEvent) {
    const int eventId = gameEvent.Item().id;
    const Rows candidates = DataRegistry::Garbages().FindAll(
        [eventId](const Data::GarbageItem& row) { return row.IsEventItem(eventId) && row.IsShownInTravels; });
    // With nothing to pick from, the whole valley stays as it came.
    if (candidates.empty()) return;
    Random& random = Service<Random>();
    const auto pick = [&] { return StringId(random.Pick(candidates)->kind); };
    for (LevelObject* object : objects) {
        const std::string_view kind = object->kind;
        // Only these two kinds can turn into event garbage by chance, each with its own roll in
        // percent. One that loses the roll falls through to the test below, which changes only
        // event garbage.
        if ((kind == "ga_stone1" || kind == "ga_bush") && random.Range(0, 100) < kMoreEventGarbageChance) {
            object->kind = pick();
            continue;
        }
        const Data::GarbageItem* row = GarbageRowOf(*object);
        // While event 7 runs, a piece of event 3 is swapped for one of event 7, and a piece
        // already of event 7 stays.
        if (row && row->IsEventItem() && !row->IsEventItem(eventId)) object->kind = pick();
    }
}

}  // namespace quoffles
