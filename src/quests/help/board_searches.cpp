/*
 * Leads the player from a quest target to something to act on. Each search describes the wanted
 * object by kind, state or group and hands a match to ToHelpObject; when none fits, it loosens the
 * conditions, shows a message, or opens the shop or the workshop. For garbage, the drop tables
 * first turn a wanted item into the kinds that yield it. In the Help routines that return a bool,
 * true means that an object was pointed at, but false does not mean that nothing was shown. A
 * dialog's preset has to be set before the search that may lead to that dialog.
 */
#include <algorithm>
#include <cctype>
#include <ranges>

#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/items/fishing.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "objects/crops/flowerbed.h"
#include "objects/forge/forge.h"
#include "objects/garbage/garbage.h"
#include "objects/gifts/clothes.h"
#include "objects/gifts/gift_box.h"
#include "objects/mine/mine.h"
#include "objects/mine/trolley.h"
#include "quests/book/quest_book_requests.h"
#include "quests/help/quest_help.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"

// The help routines that look for a board object that advances a target, and what they do when none fits.

namespace quoffles {
namespace {

/// The pieces of a ","-joined list, each whole.
std::vector<std::string_view> SplitKinds(std::string_view list) {
    // The pieces are views into the list, so its text has to outlive them. Blanks are kept: "a, b"
    // gives "a" and " b".
    std::vector<std::string_view> kinds;
    for (const auto piece : std::views::split(list, ',')) kinds.emplace_back(piece.begin(), piece.end());
    return kinds;
}

// An object that stands on no board counts as locked.
bool InUnlockedArea(const BoardObject& object) {
    const Board* board = object.GetBoard();
    return board && board->Grid().IsAreaUnlocked(object.Position());
}

/// The shop's entry that sells the kind for coins, when the player may buy it now.
const Data::ShopTreasureItem* TreasureForCoins(std::string_view kind, const IGameEvent* event) {
    return DataRegistry::ShopTreasures().FindFirst([&](const Data::ShopTreasureItem& item) {
        // Entries tied to events are left out, even while their event runs. The first entry that
        // meets every condition is taken, not the cheapest.
        return item.canBuy && item.meta.kind == kind && item.events.empty() && item.price.IsCoins() &&
               item.IsItemAvailable(event, false) && item.requirements.AreMet();
    });
}

bool IsEventRunning(const IGameEvent* event) {
    return event && event->TimeUntilFinish() > 0;
}

// An unknown group gives an empty action, which SearchDropKind takes as a search that no kind can
// narrow.
std::string_view GroupAction(std::string_view group) {
    if (group == "stone") return "ac_cut_stone";
    if (group == "grass") return "ac_cut_grass";
    if (group == "tree") return "ac_cut_tree";
    if (group == "bush") return "ac_cut_bush";
    if (group == "stump") return "ac_cut_stump";
    if (group == "brushwood") return "ac_cut_brushwood";
    return {};
}

// Stumps and brushwood have no effect here, so PickFertilizer reports that no shop helps with
// them.
std::string_view GroupFertilizerEffect(std::string_view group) {
    if (group == "tree") return "woods_grown";
    if (group == "stone") return "stone_grown";
    if (group == "grass") return "grass_grown";
    if (group == "bush") return "bush_grown";
    return {};
}

// With reserveOnly an item that appears just among the base drops does not count; the search for
// event garbage asks for that.
bool HasDropOf(const Data::DropItem& rule, std::string_view kind, bool reserveOnly) {
    const auto isKind = [&](const Data::Drop& drop) { return drop.kind == kind; };
    if (std::ranges::any_of(rule.dropReserve, isKind)) return true;
    return !reserveOnly && std::ranges::any_of(rule.dropBase, isKind);
}

}  // namespace

// ---- Garbage

std::optional<std::vector<std::string>> QuestHelp::SearchDropKind(
    std::string_view action, std::string_view dropKind, bool isGarbageGroup,
    std::optional<std::vector<std::string>> list) {
    // For a garbage group the action parameter holds the group's name and is translated first:
    // "tree" becomes "ac_cut_tree".
    if (isGarbageGroup) {
        action = GroupAction(action);
        if (action.empty()) return std::nullopt;
    }
    for (const Data::DropItem& rule : DataRegistry::Drops()) {
        if (rule.action != action || !HasDropOf(rule, dropKind, false)) continue;
        // The item comes from every object of the action: no kind narrows the search.
        if (rule.kinds.empty()) return std::nullopt;
        // The list is created at the first match, because no list and an empty list differ:
        // without a list GarbagePasses goes on to the group, while an empty one lets no object
        // through.
        if (!list) list.emplace();
        list->insert(list->end(), rule.kinds.begin(), rule.kinds.end());
    }
    return list;
}

std::vector<std::string> QuestHelp::GarbageDropping(std::string_view dropKind) {
    std::vector<std::string> kinds;
    // The search starts from an empty list, not from none. A group without a matching rule then
    // gives back that empty list, and a missing result is left to mean that no kinds can be named.
    for (const std::string_view group : {"tree", "bush", "stump", "stone", "grass", "brushwood"}) {
        // A rule for every object of a group names no kind to look for.
        const auto found = SearchDropKind(group, dropKind, true, std::vector<std::string>());
        if (!found) continue;
        for (const std::string& kind : *found) {
            // A kind that drops the item in several groups is kept once, at its first place.
            if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        }
    }
    return kinds;
}

std::optional<std::vector<std::string>> QuestHelp::SearchEventDropKind(std::string_view costKind,
                                                                       int eventId) {
    // The running event's garbage is gathered first, because a drop rule may also name kinds of
    // other events, and those must not be offered now.
    std::vector<std::string_view> eventGarbage;
    for (const Data::GarbageItem& item : DataRegistry::Garbages()) {
        if (item.IsEventItem(eventId)) eventGarbage.push_back(item.kind);
    }
    std::optional<std::vector<std::string>> list;
    for (const Data::DropItem& rule : DataRegistry::Drops()) {
        // A rule without kinds is passed over here, whereas SearchDropKind gives up its list for
        // one: it names nothing that could be checked against the event's garbage.
        if (rule.action != "ac_cut_event_garbage" || rule.kinds.empty() || !HasDropOf(rule, costKind, true))
            continue;
        for (const std::string& kind : rule.kinds) {
            if (std::ranges::find(eventGarbage, kind) == eventGarbage.end()) continue;
            if (!list) list.emplace();
            list->push_back(kind);
        }
    }
    return list;
}

const Data::FertilizerItem* QuestHelp::SearchEventFertilizer(const IGameEvent* gameEvent) {
    if (!gameEvent) return nullptr;
    const int id = gameEvent->Item().id;
    return DataRegistry::Fertilizers().FindFirst(
        [id](const Data::FertilizerItem& item) { return item.IsEventItem(id); });
}

bool QuestHelp::CheckEventFertilizer(std::string_view kind, bool isSingle, const IGameEvent* gameEvent) {
    // Of a joined list only the first kind is judged and named: "a,b" is treated as "a".
    const std::string_view first = isSingle ? kind : kind.substr(0, kind.find(','));
    const Data::GarbageItem* item = DataRegistry::Garbages().FindItem(first);
    // True tells the caller that the message has been shown and it must stop. That happens only
    // for event garbage while the event has no fertiliser of its own; otherwise the caller goes on
    // to make an offer.
    if (!item || !item->IsEventItem() || SearchEventFertilizer(gameEvent)) return false;
    ShowInfo(Lang::GetPatternString("q_help_no_custom", "__TITLE__", first, true));
    return true;
}

// The caller has to read noShop first, since an event kind may already be filled in when a group
// without an effect sets it. With neither a kind nor a group the offer stays blank, and the shop
// is opened without a particular item.
QuestHelp::FertilizerOffer QuestHelp::PickFertilizer(std::string_view kind, std::string_view group,
                                                     const IGameEvent* gameEvent) {
    FertilizerOffer offer;
    if (group == "event_garbage") {
        // Festival rubbish grows only from the running event's own fertiliser, sold at the festival.
        if (const Data::FertilizerItem* fertilizer = SearchEventFertilizer(gameEvent)) {
            offer.kind = fertilizer->kind;
            offer.isEvent = true;
        } else {
            offer.noShop = true;
        }
        return offer;
    }
    if (gameEvent && !kind.empty()) {
        if (const Data::FertilizerItem* fertilizer = SearchEventFertilizer(gameEvent)) {
            offer.kind = fertilizer->kind;
            offer.isEvent = true;
        }
    }
    // The group's fertiliser replaces the event's when both are found. If the registry has none
    // with that effect, the event's offer from above stays.
    if (!group.empty()) {
        const std::string_view effect = GroupFertilizerEffect(group);
        if (effect.empty()) {
            offer.noShop = true;
            return offer;
        }
        if (const Data::FertilizerItem* fertilizer = DataRegistry::Fertilizers().FindFirst(
                [&](const Data::FertilizerItem& item) { return item.effect.kind == effect; })) {
            offer.kind = fertilizer->kind;
            // The group's own fertiliser is sold among the fertilisers, not at the festival.
            offer.isEvent = false;
        }
    }
    return offer;
}

// The first condition that is given decides alone: the kind, then the list from the drop tables,
// then the group. With none of them any garbage passes.
bool QuestHelp::GarbagePasses(std::string_view kind, const std::optional<std::vector<std::string>>& kindList,
                              std::string_view group, const std::vector<std::string>* groupList,
                              std::string_view objectKind, std::string_view objectGroup, bool needsTool,
                              bool forgeFinished) {
    if (!kind.empty()) {
        // A list of kinds is compared kind by kind: part of a kind is no kind.
        const std::vector<std::string_view> kinds = SplitKinds(kind);
        return std::ranges::find(kinds, objectKind) != kinds.end();
    }
    if (kindList) return std::ranges::find(*kindList, objectKind) != kindList->end();
    if (group.empty()) return true;
    // A stump that needs a tool is no help until the forge is finished, so it is refused even if
    // its group is the one asked for. Searches by kind or by list return earlier and do not ask
    // this.
    if (objectGroup == "stump" && needsTool && !forgeFinished) return false;
    return objectGroup == group ||
           (groupList && std::ranges::find(*groupList, objectGroup) != groupList->end());
}

bool QuestHelp::GarbageHelp(std::string_view kind, std::string_view group, std::string_view noKey,
                            std::string_view costKind, const std::vector<std::string>* groupList) {
    const IGameEvent* event = CurrentEvent();
    std::optional<std::vector<std::string>> kindList;
    // A given kind wins over the cost: the drop tables are consulted only when there is none.
    if (kind.empty() && !costKind.empty()) {
        if (IsEventRunning(event)) kindList = SearchEventDropKind(costKind, event->Item().id);
        kindList = SearchDropKind(group, costKind, true, std::move(kindList));
        if (groupList) {
            for (const std::string& g : std::views::reverse(*groupList))
                kindList = SearchDropKind(g, costKind, true, std::move(kindList));
        }
    }
    const bool isSingle = kind.empty() || kind.find(',') == std::string_view::npos;
    const Board* board = CurrentBoard();
    // Any forge on the board will do. Without a board or a forge, forgeFinished is false and
    // stumps that need a tool drop out of a group search.
    const Forge* forge = board ? board->GetBoardObjectOf<Forge>([](const Forge&) { return true; }) : nullptr;
    const bool forgeFinished = forge && forge->GetState() == Building::State::FINISHED;
    Garbage* found = FindNearestObject<Garbage>([&](const Garbage& garbage) {
        return InUnlockedArea(garbage) &&
               GarbagePasses(kind, kindList, group, groupList, garbage.Kind(), garbage.GarbageGroup(),
                             !garbage.RequiredTool().IsNullTool(), forgeFinished);
    });
    if (found) {
        ToHelpObject(*found);
        return true;
    }
    // The messages go from the special to the general: the text written for the cost, the names of
    // what drops it, the event's own message, and last the way to the fertiliser. The first that
    // applies ends the help with false.
    if (!costKind.empty() && Lang::IsKey("q_help_no_" + std::string(costKind))) {
        // What the valley has run out of, the shop may sell for coins until it grows back.
        const std::string noKind = "q_help_no_" + std::string(costKind);
        if (const Data::ShopTreasureItem* sold = TreasureForCoins(costKind, event)) {
            ShowInfo(
                Lang::GetString(noKind), [offer = sold->kind] { ToShop(ShopTabs::Resources::ALL, offer); },
                "bt_shop");
        } else {
            ShowSimpleInfo(noKind);
        }
        return false;
    }
    // Without a message key nothing is shown, and the caller learns from the false that it may try
    // something else.
    if (noKey.empty()) return false;
    if (kindList) {
        std::vector<std::string> names;
        for (const std::string& k : *kindList) {
            std::string name = Lang::GetString(k);
            // Different kinds can share a translated name, so the names are compared and not the
            // kinds: "Oak", "Oak" and "Pine" are shown as "Oak, Pine".
            if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
        }
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
        ShowInfo(Lang::GetPatternString("q_help_no_custom", "__TITLE__", joined, false));
        return false;
    }
    if (event && !kind.empty() && CheckEventFertilizer(kind, isSingle, event)) return false;
    const FertilizerOffer offer = PickFertilizer(kind, group, event);
    if (offer.noShop) {
        // Nothing grows it back: festival rubbish comes with a festival, the rest with the areas that the
        // quests open.
        if (group == "event_garbage") {
            ShowSimpleInfo(noKey);
        } else {
            ShowInfo(Lang::GetString(noKey), [] { DialogManager::Open(ShowQuestBookDialog{}); }, "bt_quests");
        }
        return false;
    }
    // The offer is captured by value, because the button may be pressed long after this call has
    // returned.
    ShowInfo(
        Lang::GetString(noKey),
        [offer] {
            ToShop(offer.isEvent ? ShopTabs::Festival::ALL : ShopTabs::Bonuses::FERTILIZERS, offer.kind);
        },
        "bt_shop");
    return false;
}

// ---- Seedbeds

bool QuestHelp::SeedbedHelp(std::optional<Seedbed::Status> state, std::optional<std::string_view> plantKind,
                            bool any) {
    // A missing plant kind and an empty one differ: missing accepts any bed, while empty accepts
    // only beds in which nothing is planted.
    Seedbed* found = FindNearestObject<Seedbed>([&](const Seedbed& bed) {
        if (state && bed.GetStatus() != *state) return false;
        if (!plantKind) return true;
        return bed.Plant() ? bed.Plant()->kind == *plantKind : plantKind->empty();
    });
    // The second search drops both the state and the plant, so with any set the result is false
    // only if there is no bed to be found.
    if (!found && any) found = FindNearestObject<Seedbed>();
    if (!found) return false;
    ToHelpObject(*found);
    return true;
}

void QuestHelp::HarvestSeedbedHelp(std::optional<std::string_view> kind) {
    // A ripe bed comes before one that is still growing, because the ripe one can advance the
    // target at once.
    if (SeedbedHelp(Seedbed::Status::ReadyForHarvest, kind, false)) return;
    if (SeedbedHelp(Seedbed::Status::Growth, kind, false)) return;
    // Nothing grows that bears it: the message leads on to a bed where it can be planted.
    const std::string plant(kind.value_or(std::string_view()));
    ShowInfo(
        Lang::GetString("q_help_seedbed_harvest"), [this, plant] { PlantSeedbedHelp(plant); }, CaptionKey(5));
}

void QuestHelp::WeedHelp() {
    if (SeedbedHelp(Seedbed::Status::Weeds, std::nullopt, false)) return;
    ShowInfo(
        Lang::GetString("q_help_no_weed"),
        [this] {
            // Any bed shows where weeds will come; without one, the greenhouse sells them.
            if (!SeedbedHelp(Seedbed::Status::Weeds, std::nullopt, true)) ToWorkshop({}, true);
        },
        "q_help_bt18");
}

void QuestHelp::PlantSeedbedHelp(std::string_view kind) {
    // Any crop will do: the shop points at the one that grows quickest of those on sale now.
    std::string seed(kind);
    if (seed.empty()) {
        const Data::PlantItem* quickest = nullptr;
        for (const Data::PlantItem& plant : DataRegistry::Plants()) {
            if (!plant.canBuy || !plant.requirements.AreMet()) continue;
            // The strict comparison keeps the first plant when two grow equally fast: of 60, 30
            // and 30 the second is taken.
            if (!quickest || plant.growTime < quickest->growTime) quickest = &plant;
        }
        if (quickest) seed = quickest->kind;
    }
    // Set before the searches, because each of them returns as soon as it has pointed at a bed,
    // and the shop would then open without the wanted seed.
    DialogManager::Preset(PresetPlantShop{ShopTabs::Plants::ALL, seed});
    if (SeedbedHelp(Seedbed::Status::ReadyForPlant, std::nullopt, false)) return;
    if (SeedbedHelp(Seedbed::Status::Weeds, std::nullopt, false)) return;
    // Every bed is taken: a ripe one is free again once it is harvested.
    if (SeedbedHelp(Seedbed::Status::ReadyForHarvest, std::nullopt, false)) return;
    // No bed at all: the greenhouse sells them.
    if (!SeedbedHelp(std::nullopt, std::nullopt, true)) ToWorkshop({}, true);
}

// ---- Fruit trees

bool QuestHelp::TreeHelp(std::optional<FruitTree::State> state, std::string_view kind) {
    // Without a kind any tree advances the target.
    FruitTree* found = FindNearestObject<FruitTree>([&](const FruitTree& tree) {
        return (kind.empty() || tree.Kind() == kind) && (!state || tree.GetState() == *state);
    });
    if (!found) return false;
    ToHelpObject(*found);
    return true;
}

void QuestHelp::HarvestTreeHelp(std::string_view kind) {
    // Without a ripe tree any tree of the kind is shown, so the greenhouse is offered only if none
    // stands.
    if (TreeHelp(FruitTree::State::READY, kind) || TreeHelp(std::nullopt, kind)) return;
    ToGreenhouseInfo("q_help_tree_harvest", kind);
}

void QuestHelp::DigTreeHelp(std::string_view kind) {
    if (TreeHelp(FruitTree::State::EMPTY, kind) || TreeHelp(std::nullopt, kind)) return;
    ToGreenhouseInfo("q_help_tree_harvest", kind);
}

void QuestHelp::ToGreenhouseInfo(std::string_view key, std::string_view kind) {
    ShowInfo(
        Lang::GetString(key), [this, wanted = std::string(kind)] { ToWorkshop(wanted, true); },
        CaptionKey(4));
}

std::optional<std::string> QuestHelp::GetPlantOrTreeKind(std::string_view fruitKind) {
    // Plants are asked before trees, so a fruit that both bear leads to the seedbed. A tree also
    // matches through the fruits that it bears for events.
    if (const Data::PlantItem* plant = DataRegistry::Plants().FindFirst(
            [&](const Data::PlantItem& item) { return item.fruit == fruitKind; }))
        return plant->kind;
    if (const Data::FruitTreeItem* tree =
            DataRegistry::FruitTrees().FindFirst([&](const Data::FruitTreeItem& item) {
                return item.fruit == fruitKind ||
                       std::ranges::count(item.eventFruits, fruitKind, &NKind::kind) > 0;
            }))
        return tree->kind;
    return std::nullopt;
}

void QuestHelp::HaveFruitHelp(std::string_view fruitKind) {
    // A flower is picked from its flowerbed, which is bought when none stands; no seedbed grows it.
    if (const Data::FlowerbedItem* bed =
            fruitKind.empty() ? nullptr
                              : DataRegistry::Flowerbeds().FindFirst([&](const Data::FlowerbedItem& item) {
                                    return item.fruit == fruitKind;
                                })) {
        HarvestFlowerbedHelp(bed->kind);
        return;
    }
    // An empty fruit skips the lookup, as it would otherwise match any entry whose own fruit is
    // empty.
    const std::optional<std::string> bearer =
        fruitKind.empty() ? std::nullopt : GetPlantOrTreeKind(fruitKind);
    if (!bearer || bearer->empty() || !Kinds::IsFruitTree(*bearer)) {
        // A fruit that nothing bears leads to the nearest ripe bed of any plant.
        HarvestSeedbedHelp(bearer ? std::optional<std::string_view>(*bearer) : std::nullopt);
        return;
    }
    HarvestTreeHelp(*bearer);
}

// ---- Flowerbeds

bool QuestHelp::FlowerbedHelp(std::string_view kind, int state) {
    Flowerbed* found = FindNearestObject<Flowerbed>([&](const Flowerbed& bed) {
        if (!kind.empty() && bed.Kind() != kind) return false;
        // The state is a plain number: 1 is ripe, 2 growing, 3 weeds, and any other value accepts
        // every bed. The callers pass 0 for that.
        switch (state) {
            case 1:
                return bed.IsReadyForHarvest();
            case 2:
                return bed.IsGrowing();
            case 3:
                return bed.IsWeeds();
            default:
                return true;
        }
    });
    if (!found) return false;
    ToHelpObject(*found);
    return true;
}

void QuestHelp::DigFlowerbedHelp(std::string_view kind) {
    // The wanted state is tried first and then any bed of the kind; only when none stands does the
    // greenhouse come up. The harvest and speed-up help below follow the same pattern.
    if (FlowerbedHelp(kind, 3) || FlowerbedHelp(kind, 0)) return;
    ToGreenhouseInfo("q_help_flowerbed_harvest", kind);
}

void QuestHelp::HarvestFlowerbedHelp(std::string_view kind) {
    if (FlowerbedHelp(kind, 1) || FlowerbedHelp(kind, 0)) return;
    ToGreenhouseInfo("q_help_flowerbed_harvest", kind);
}

void QuestHelp::SpeedupFlowerbedHelp(std::string_view kind) {
    if (FlowerbedHelp(kind, 2) || FlowerbedHelp(kind, 0)) return;
    ToGreenhouseInfo("q_help_flowerbed_harvest", kind);
}

bool QuestHelp::FlowerbedFruitHelp(std::string_view fruitKind, int state) {
    const Data::FlowerbedItem* item = DataRegistry::Flowerbeds().FindFirst(
        [&](const Data::FlowerbedItem& bed) { return bed.fruit == fruitKind; });
    if (!item) return false;
    if (FlowerbedHelp(item->kind, state)) return true;
    // Only state 0 leads to the workshop. For the other states a plain false lets the caller try a
    // looser state first. The result is false after the workshop too.
    if (state == 0) ToWorkshop(item->kind, true);
    return false;
}

// ---- Fishing and crabs

std::optional<std::string> QuestHelp::FishingBuildingFor(std::string_view kind, std::string* lure) {
    // Follows a chain in which each step replaces current: a rare item becomes the fish that
    // rewards it, a fish or fish type the lure that catches it, and a lure the building that
    // offers it. A kind may enter at any step, and a building passes straight through. If a step
    // finds nothing, the last check gives no result.
    std::string current(kind);
    const Data::Fishes* fishes = DataRegistry::Find<Data::Fishes>();
    if (Kinds::IsRare(current) && fishes) {
        if (const Data::FishItem* fish = fishes->FindFirst([&](const Data::FishItem& item) {
                const auto reward = std::ranges::find(item.reward, current, &NKind::kind);
                // A reward listed with a count of 0 is not given, so such a fish does not lead to
                // the item.
                return reward != item.reward.end() && reward->count > 0;
            }))
            current = fish->kind;
    }
    const bool isType = current.starts_with("ft_");
    if (isType || current.starts_with("fs_")) {
        const auto catches = [&](const Data::LureItem& item) {
            for (const NKind& chance : item.fishProbability) {
                if (isType) {
                    const Data::FishItem* fish = fishes ? fishes->FindItem(chance.kind) : nullptr;
                    // A type is met by any fish of that type with a chance above 0. For a single
                    // fish its first entry decides, and a listed chance of 0 means that the lure
                    // does not catch it.
                    if (chance.count > 0 && fish && fish->fishType == current) return true;
                } else if (chance.kind == current) {
                    return chance.count > 0;
                }
            }
            return false;
        };
        if (const Data::LureItem* found = DataRegistry::Lures().FindFirst(catches)) current = found->kind;
    }
    if (Kinds::IsLure(current)) {
        const Data::FishingBuildings* buildings = DataRegistry::Find<Data::FishingBuildings>();
        if (const Data::FishingBuildingItem* building =
                buildings ? buildings->FindFirst([&](const Data::FishingBuildingItem& item) {
                    return std::ranges::count(item.lures, current) > 0;
                })
                          : nullptr) {
            // Written only once a building for the lure is known, so a caller that finds it empty
            // has no lure to preselect.
            if (lure) *lure = current;
            current = building->kind;
        }
    }
    if (!Kinds::IsBuilding(current)) return std::nullopt;
    return current;
}

bool QuestHelp::FishingHelp(std::string_view kind, bool isCooldown) {
    std::optional<std::string> building;
    if (!kind.empty()) {
        std::string lure;
        building = FishingBuildingFor(kind, &lure);
        // The lure is preset before the search, since pointing at a spot may lead to the dialog
        // that reads it.
        if (!lure.empty()) DialogManager::Preset(PresetLures{lure});
    }
    const auto search = [&](bool idleOnly) {
        return FindNearestObject<BoardObject>([&](const BoardObject& object) {
            // The spot is a trait that various board objects can have, so it is found by a cast at
            // run time and not by a kind.
            const auto* spot = dynamic_cast<const FishSpotTrait*>(&object);
            if (!spot || !InUnlockedArea(object)) return false;
            if (building && spot->FishingBuilding() != *building) return false;
            using enum FishSpotTrait::State;
            // While the cooldown is asked for, idleOnly plays no part: both searches look for the
            // same spots.
            if (isCooldown) return spot->FishSpotState() == COOLDOWN;
            return !idleOnly || spot->FishSpotState() == IDLE;
        });
    };
    if (BoardObject* idle = search(true)) {
        ToHelpObject(*idle);
        return true;
    }
    // A busy spot is still shown, but the result stays false, so the caller can tell it from one
    // that is ready.
    if (BoardObject* any = search(false)) {
        ToHelpObject(*any);
    } else {
        // No spot in the open valley: its building, or where it is to be had.
        ToBuild(building.value_or("bl_fishing_tackle"), {});
    }
    return false;
}

void QuestHelp::CrabHelp(CrabSpotTrait::State state) {
    BoardObject* found = FindNearestObject<BoardObject>([&](const BoardObject& object) {
        const auto* spot = dynamic_cast<const CrabSpotTrait*>(&object);
        return spot && InUnlockedArea(object) && spot->CrabSpotState() == state;
    });
    if (found) {
        ToHelpObject(*found);
        return;
    }
    // Reached when no unlocked spot is in exactly the wanted state; unlike for fishing, no spot in
    // another state is shown instead.
    ToBuild("bl_crab_traps", {});
}

// ---- Mines, boxes, clothes and guest houses

bool QuestHelp::MineHelp(std::string_view kind, const std::optional<std::vector<std::string>>& list) {
    if (list) {
        // The kinds are tried in the order of the list, and the first mine that stands ends the
        // search. The kind parameter is not used then.
        return std::ranges::any_of(*list, [&](const std::string& k) { return MineHelp(k, std::nullopt); });
    }
    const Board* board = CurrentBoard();
    if (!board) return false;
    const std::string_view wanted = kind.empty() ? std::string_view("bl_copper_mine") : kind;
    Mine* mine = board->GetBoardObjectOf<Mine>(wanted);
    if (!mine) return false;
    Trolley* trolley = mine->GetTrolley();
    // The trolley is shown only when the mine is finished, is not mining and has one. In every
    // other case the mine itself is shown.
    if (mine->IsFinished() && mine->GetMineState() != MineState::MINING && trolley) {
        ToHelpObject(*trolley);
    } else {
        ToHelpObject(*mine);
    }
    return true;
}

bool QuestHelp::GiftBoxHelp(std::string_view kind, bool festivalOnly) {
    const Board* board = CurrentBoard();
    if (!board) return false;
    // Takes a match from the board without asking for the nearest one or for an unlocked area. The
    // kind may be the box's main gift or any of its gifts, and an empty kind accepts every box.
    GiftBox* box = board->GetBoardObjectOf<GiftBox>([&](const GiftBox& gift) {
        if (festivalOnly && !gift.IsFestivalBox()) return false;
        return kind.empty() || gift.Gift() == kind ||
               std::ranges::count(gift.Gifts(), kind, &NKind::kind) > 0;
    });
    if (!box) return false;
    ToHelpObject(*box);
    return true;
}

bool QuestHelp::GetClothesHelp(std::string_view kind) {
    // Clothes with this index are sent to the festival shop without a look at the board, and the
    // result is false although the shop was opened.
    if (GetClothesIndex(kind) == 15) {
        ToShop(ShopTabs::Festival::ALL, kind);
        return false;
    }
    const Board* board = CurrentBoard();
    Clothes* clothes = board ? board->GetBoardObjectOf<Clothes>(kind) : nullptr;
    if (!clothes) return false;
    ToHelpObject(*clothes);
    return true;
}

void QuestHelp::UpgradeGuestHouseHelp(std::string_view kind) {
    const auto& houses = Port<GuestHouses>::Get();
    if (!houses) return;
    const bool anyHouse =
        std::ranges::all_of(kind, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    const std::vector<GuestHouseState> all = houses->Houses();
    const auto house = std::ranges::find_if(all, [&](const GuestHouseState& h) {
        // For any house only one that is built and can still grow fits: level 2 of 5 does, while 0
        // of 5 and 5 of 5 do not. A named house is taken at whatever level it has.
        return anyHouse ? h.level > 0 && h.level < h.maxLevel : h.name == kind;
    });
    if (house == all.end()) {
        // Any house: none stands that can grow, so the first that is yet to be built.
        const auto unbuilt =
            anyHouse
                ? std::ranges::find_if(all, [](const GuestHouseState& h) { return h.level < h.maxLevel; })
                : all.end();
        if (!anyHouse) ToBuild(kind, {});
        if (unbuilt != all.end()) ToBuild(unbuilt->name, {});
        return;
    }
    // Set only once a house has been found, and before ToBuild, so that the guest house dialog
    // finds it when it opens.
    DialogManager::Preset(PresetGuestHouse{true});
    // A house whose building is not on the board is named, with the way to the workshop.
    ToBuild(house->name, {});
}

}  // namespace quoffles
