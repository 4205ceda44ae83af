/*
 * Turns a need, such as an item, a price or an unmet requirement, into a place where the player
 * can act: a shop or storage tab, the bank, a building on the board or the travel map. The routes
 * call each other: a cost leads to getting the item, a rare item branches by its type, and
 * crafting presets a dialog and then points at the building. Storage counts often decide between
 * using what is held and making or buying it. m_Context is set only while a quest target is being
 * helped, so work that a button starts later has to carry its own copy.
 */
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/data_registry.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/data/production/crafts.h"
#include "core/values/current_event.h"
#include "core/values/kinds.h"
#include "core/values/requirement.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "economy/shops/shop.h"
#include "economy/shops/shop_locator.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "objects/buildings/building.h"
#include "quests/book/quest_book_requests.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "quests/help/quest_help.h"
#include "sdk/lang/lang.h"
#include "sdk/settings/services_config.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

// The routes of quest help that open dialogs and shops, the help by an item's kind, and the help with costs
// and requirements that the economy's dialogs ask for.

namespace quoffles {
namespace {

// Looks an offer up by what it gives (meta.kind), not by the offer's own kind. The result is null
// when no row gives that kind, and CostHelp then skips the choice between buying and getting.
const Data::ShopTreasureItem* FirstTreasureOf(std::string_view kind) {
    return DataRegistry::ShopTreasures().FindFirst(
        [&](const Data::ShopTreasureItem& item) { return item.meta.kind == kind; });
}

/// What the open quests still ask for, and all that goes into it: the goods of their targets, the price of a
/// building that they ask for, and the ingredients of each of those, down to the raw ones. A quest that asks
/// for a sale wants its goods sold, not kept.
std::set<std::string> GoodsTheQuestsNeed() {
    // Also serves as the record of kinds already visited, so two recipes that share an ingredient,
    // or that lead back to each other, cannot keep the loop below running.
    std::set<std::string> needed;
    const auto& engine = QuestEngine::Instance();
    // Without an engine nothing counts as needed, and ToSell then treats every good held as spare.
    if (!engine) return needed;
    std::vector<std::string> open;
    const auto need = [&](const std::string& kind) {
        // insert reports true only for a kind seen for the first time, so a kind enters the work
        // list once, however many targets or recipes name it.
        if (needed.insert(kind).second) open.push_back(kind);
    };
    for (const std::string& name : engine->ActiveQuests()) {
        const Quests::Quest* quest = engine->GetQuest(name);
        if (!quest) continue;
        for (const Quests::QuestTarget& target : quest->Targets()) {
            if (target.Complete() || target.Action().starts_with("ac_sell_")) continue;
            for (const StringId& kind : target.Kinds()) need(kind.ToString());
        }
    }
    // Works through the list until no new kind turns up. If a quest wants a pie made of flour, and
    // flour is made of wheat, the passes take pie, flour and wheat in turn, and all three end up
    // needed. The order of the passes does not affect the result.
    while (!open.empty()) {
        const std::string kind = open.back();
        open.pop_back();
        if (const Data::BuildingItem* building = DataRegistry::GetBuildingItem(kind)) {
            for (const NKind& cost : building->startPrice.items) need(cost.kind);
        }
        // Not an alternative to the building's price: a kind that has both a price and a recipe
        // adds the parts of both.
        if (const Data::CraftItem* recipe = DataRegistry::GetCraft(kind)) {
            for (const NKind& ingredient : recipe->ingridients) need(ingredient.kind);
        }
    }
    return needed;
}

}  // namespace

// ---- Dialogs

void QuestHelp::ToShop(ShopTab tab, std::string_view kind) {
    DialogManager::Open(ShowShop{.tab = tab, .helpKind = std::string(kind)});
}

void QuestHelp::ToStorage(StorageTab tab, std::string_view kind) {
    DialogManager::Open(ShowStorage{.tab = tab, .helpKind = std::string(kind)});
}

void QuestHelp::ToFestivalShop(std::string_view buildKind, std::string_view kind) {
    DialogManager::Open(ShowFestival{.buildingKind = std::string(buildKind), .helpKind = std::string(kind)});
}

// Without a lesson to teach, the map opens with a default TravelLearn. Where no travel map is
// provided, the call is logged and the player stays where they are.
void QuestHelp::ToTravelHelp(std::optional<TravelLearn> learn) {
    const auto& travel = Port<TravelMap>::Get();
    if (!travel) {
        Log::Info("No travel map to lead to");
        return;
    }
    travel->SwitchToTravelScene(learn.value_or(TravelLearn{}));
}

// Takes the first dish in table order that gives kcal and is in storage, not the most nourishing
// one. An empty string means that none is held, and callers take it as the sign to cook.
std::string QuestHelp::HeldDish() {
    for (const Data::RareItem& item : DataRegistry::RareItems().Items()) {
        if (item.kcals > 0 && item.type == Data::ItemType::Cook && StorageCount(item.kind) > 0)
            return item.kind;
    }
    return {};
}

// Prefers the first dish whose recipe has no unmet requirement. Failing that, it returns the first
// one still locked, so that the player is at least shown what to work towards. Dishes without a
// recipe are passed over, and the result is empty only when no dish that gives kcal has one.
std::string QuestHelp::CookableDish() {
    std::string locked;
    for (const Data::RareItem& item : DataRegistry::RareItems().Items()) {
        if (item.kcals <= 0 || item.type != Data::ItemType::Cook) continue;
        const Data::CraftItem* recipe = DataRegistry::GetCraft(item.kind);
        if (!recipe) continue;
        if (Requirement::TestRequirements(recipe->requirements).empty()) return item.kind;
        if (locked.empty()) locked = item.kind;
    }
    return locked;
}

void QuestHelp::TravelHelp() {
    // A journey that the kcal do not pay for starts with provisions: a dish held is packed on the map, and
    // without one, one is cooked.
    const auto& travel = Port<TravelMap>::Get();
    Player* player = Player::Instance().Get();
    // The comparison is strict: with 50 kcal for a journey of 50 the provisions are skipped and
    // the message about travelling is shown. Without a map or a player there is nothing to
    // compare, and the same message appears.
    if (travel && player && player->Kcal().Value() < travel->JourneyKcal()) {
        if (const std::string dish = HeldDish(); !dish.empty()) {
            ExtractCookHelp(dish);
            return;
        }
        if (const std::string dish = CookableDish(); !dish.empty()) {
            CraftHelp(dish);
            return;
        }
    }
    ShowInfo(Lang::GetString("q_help_travel"), [] { ToTravelHelp(TravelLearn::Travel()); }, "bt_go");
}

void QuestHelp::InviteGuestHelp() {
    ShowInfo(Lang::GetString("qh_invite"), [] { ToTravelHelp(); }, "bt_travel");
}

void QuestHelp::UpgradeBackpackHelp(bool energy) {
    ShowInfo(Lang::GetString("q_help_backpack"),
             [energy] { ToTravelHelp(energy ? TravelLearn::Energy() : TravelLearn::Backpack()); });
}

void QuestHelp::MakeKCalHelp() {
    // Provisions are made of dishes: without one held, the map would offer only cards that cannot be used,
    // so a dish is cooked first.
    const std::string held = HeldDish();
    // If no dish is held and none has a recipe either, the code falls through to the message, and
    // the lesson on the map then gets an empty kind.
    if (held.empty()) {
        if (const std::string dish = CookableDish(); !dish.empty()) {
            CraftHelp(dish);
            return;
        }
    }
    ShowInfo(Lang::GetString("q_help_make_kcal"), [held] { ToTravelHelp(TravelLearn::Provision(held)); });
}

// A named dish that is not in storage is cooked first. An empty kind skips that check and goes on
// to the map without naming a dish.
void QuestHelp::ExtractCookHelp(std::string_view kind) {
    if (!kind.empty() && StorageCount(kind) < 1) {
        CraftHelp(kind);
        return;
    }
    ShowInfo(Lang::GetString("q_help_extract_cook"),
             [kind = std::string(kind)] { ToTravelHelp(TravelLearn::Provision(kind)); });
}

void QuestHelp::HaveCoinsHelp() {
    ShowInfo(Lang::GetString("q_help_coins"), [] { ToSell(); }, {}, Lang::GetString("bt_sell"));
}

// Tries three sources in order: spare dishes and crafted goods, then spare harvest, then the
// general goods tab with nothing pointed at. Only the first match is shown, and the table's order
// decides which that is.
void QuestHelp::ToSell() {
    // Selling what the quests are gathering for would pay one part of a price with another, in a circle.
    const std::set<std::string> needed = GoodsTheQuestsNeed();
    for (const Data::RareItem& item : DataRegistry::RareItems()) {
        if (item.type != Data::ItemType::Cook && item.type != Data::ItemType::Craft) continue;
        if (StorageCount(item.kind) < 1 || needed.contains(item.kind)) continue;
        // The tab has to follow the item's type, because dishes and crafted goods are listed on
        // separate tabs.
        ToStorage(item.type == Data::ItemType::Cook ? StorageTab::COOK : StorageTab::CRAFT, item.kind);
        return;
    }
    // Nothing made is spare: the harvest sells too, and grows again.
    for (const Data::FruitItem& fruit : DataRegistry::Fruits().Items()) {
        if (StorageCount(fruit.kind) < 1 || needed.contains(fruit.kind)) continue;
        ToStorage(StorageTab::FRUITS, fruit.kind);
        return;
    }
    ToStorage(StorageTab::GOODS, {});
}

// Selling needs the good in storage first, so a named kind with none held leads to a way of
// getting it. An empty kind goes straight to the goods tab.
void QuestHelp::SellHelp(std::string_view kind) {
    if (!kind.empty() && StorageCount(kind) < 1) {
        const std::string wanted(kind);
        if (Kinds::IsFruit(kind)) {
            ShowInfo(Lang::GetString("q_help_no_fruits"), [this, wanted] { HaveFruitHelp(wanted); });
            return;
        }
        // The button comes later, after RunHelp has let go of its target: it carries the target along.
        std::optional<HelpTarget> context = m_Context;
        ShowInfo(Lang::GetString("q_help_no_rares"), [this, wanted, context] {
            m_Context = context;
            try {
                // m_Context is put back just for this call, so that CraftHelp can work out how
                // many are missing. It is cleared on both ways out, since a leftover target would
                // change the count of some later, unrelated help.
                HaveRareHelp(wanted);
            } catch (...) {
                m_Context.reset();
                throw;
            }
            m_Context.reset();
        });
        return;
    }
    ToStorage(StorageTab::GOODS, kind);
}

// Decor that is not held is looked for in the shops. Once held, it is shown in storage, where
// tiles have a tab of their own.
void QuestHelp::PlaceDecorHelp(std::string_view kind) {
    if (StorageCount(kind) <= 0) {
        ShopHelp(kind);
        return;
    }
    ToStorage(Kinds::IsTile(kind) ? StorageTab::TILES : StorageTab::DECOR, kind);
}

void QuestHelp::FertilizerHelp(std::string_view kind) {
    std::string wanted(kind);
    if (wanted.empty()) {
        // Any fertiliser will do: one held, else the first that the shop sells, so that its card is shown.
        for (const Data::FertilizerItem& item : DataRegistry::Fertilizers().Items()) {
            if (StorageCount(item.kind) > 0) {
                ToStorage(StorageTab::FERTILIZERS, item.kind);
                return;
            }
        }
        const IGameEvent* event = CurrentEvent();
        if (const Data::ShopTreasureItem* sold =
                DataRegistry::ShopTreasures().FindFirst([&](const Data::ShopTreasureItem& item) {
                    // Only offers tied to no event qualify. The filter looks at the offer's own
                    // kind, but the shop is then asked for its origin.
                    return item.canBuy && Kinds::IsFertilizer(item.kind) && item.events.empty() &&
                           item.IsItemAvailable(event, false);
                })) {
            wanted = sold->origin;
        }
    }
    // An empty kind still gets here when nothing is held and nothing suitable is sold; the
    // fertiliser tab then opens without pointing at a card.
    if (wanted.empty() || StorageCount(wanted) <= 0) {
        ToShop(ShopTabs::Bonuses::FERTILIZERS, wanted);
        return;
    }
    ToStorage(StorageTab::FERTILIZERS, wanted);
}

void QuestHelp::EventGiftHelp(std::string_view kind) {
    // A box on the board is the way: the shop only when there is none.
    if (GiftBoxHelp(kind)) return;
    std::string offer(kind);
    // A gift box is itself the kind to show in the shop. Other kinds have to be translated into
    // the offer that gives them, and when there is no such offer the tab opens with none pointed
    // out.
    if (!Kinds::IsGiftBox(kind)) {
        const IGameEvent* event = CurrentEvent();
        const Data::ShopTreasureItem* treasure =
            DataRegistry::ShopTreasures().FindFirst([&](const Data::ShopTreasureItem& item) {
                return item.canBuy && item.IsItemAvailable(event, false) && item.meta.kind == kind;
            });
        offer = treasure ? treasure->kind : std::string();
    }
    ToShop(ShopTabs::Festival::ALL, offer);
}

// The action is reported whether or not a store page is configured; only opening the page depends
// on that setting.
void QuestHelp::RateApplication() {
    const std::string& page = ServicesConfig::Current().storePageUrl;
    if (!page.empty()) Service<Device>().OpenUrl(page);
    ActionBus::ReportToQuests(QuestAction::AC_RATE_APPLICATION, {}, 5);
}

// ---- Who sells a kind

bool QuestHelp::ShopSells(std::string_view kind) {
    // Decor, tiles, plants and food carry their sale data on their own row. Other kinds are sold
    // through treasure offers, which may match by the offer's kind, by its origin or by what it
    // gives.
    const IGameEvent* event = CurrentEvent();
    if (Kinds::IsDecor(kind) || Kinds::IsTile(kind) || Kinds::IsPlant(kind) || Kinds::IsFood(kind)) {
        const Data::StorageItem* row = DataRegistry::FindItem(kind);
        return row && row->canBuy && row->IsItemAvailable(event, false);
    }
    return DataRegistry::ShopTreasures().FindFirst([&](const Data::ShopTreasureItem& item) {
        return item.canBuy && item.IsItemAvailable(event, false) &&
               (item.kind == kind || item.origin == kind || item.meta.kind == kind);
    }) != nullptr;
}

void QuestHelp::ShopHelp(std::string_view kind) {
    // A festival's stall knows its offers by their own kinds, not by the goods that they hold.
    const auto offerOf = [&](std::string_view shop) -> std::optional<std::string> {
        // An empty result stands for no shop locator, no such stall or no matching offer alike;
        // ShopHelp treats all three as not sold there. When there is a match, the offer's own kind
        // is returned, because ToFestivalShop needs that to point at it.
        if (!ShopLocator::HasInstance()) return std::nullopt;
        try {
            for (const ItemForSale& item : ShopLocator::Instance()->FindShop(shop).GetItemsForSale()) {
                if (item.kind == kind || item.contents.kind == kind) return item.kind;
            }
        } catch (const std::out_of_range&) {
            return std::nullopt;  // no such stall in this valley
        }
        return std::nullopt;
    };
    const auto stands = [](std::string_view building) {
        const Building* found = FindBuilding(building);
        return found && found->GetState() == Building::State::FINISHED;
    };
    const std::optional<std::string> cooking = offerOf("bl_cooking_festival");
    const std::optional<std::string> crafting = offerOf("bl_crafting_festival");
    const auto& tiger = Port<TigerShopList>::Get();
    const bool tigerSells = tiger && tiger->Sells(kind);
    // The pavilion is looked up only if the tiger sells the kind, so pavilionOpen below already
    // implies tigerSells.
    const Building* pavilion = tigerSells ? FindBuilding("bl_fair_pavillion") : nullptr;
    const bool pavilionOpen =
        pavilion && pavilion->GetBoard() && pavilion->GetBoard()->Grid().IsAreaUnlocked(pavilion->Position());
    // Where the good can be bought now comes first; a stall or pavilion yet to stand only when the shop
    // does not sell it. The order is the choice, so two of its places lead to the same help.
    if (cooking && stands("bl_cooking_festival")) {
        ToFestivalShop("bl_cooking_festival", *cooking);
    } else if (crafting && stands("bl_crafting_festival")) {
        ToFestivalShop("bl_crafting_festival", *crafting);
    } else if (pavilionOpen) {  // NOLINT(bugprone-branch-clone)
        TigerShopHelp(kind);
    } else if (ShopSells(kind)) {  // NOLINT(bugprone-branch-clone)
        OpenShop(kind);
    } else if (cooking) {
        FestivalShopHelp("bl_cooking_festival", *cooking);
    } else if (crafting) {
        FestivalShopHelp("bl_crafting_festival", *crafting);
    } else if (tigerSells) {
        TigerShopHelp(kind);
    } else {
        // Reached when nobody is known to sell the kind; the shop still opens, on the tab where
        // that kind would be sold. Gold ends up here or in the branch above, and OpenShop sends it
        // to the bank.
        OpenShop(kind);
    }
}

// A stall can be opened only once finished. Until then the message offers the workshop, with the
// stall's entry preset; this covers a stall under construction as well as one not placed.
void QuestHelp::FestivalShopHelp(std::string_view buildKind, std::string_view offer) {
    const Building* festival = FindBuilding(buildKind);
    if (festival && festival->GetState() == Building::State::FINISHED) {
        ToFestivalShop(buildKind, offer);
        return;
    }
    const std::string build(buildKind);
    ShowInfo(
        NoBuildingText("q_help_no_build", buildKind), [this, build] { ToWorkshop(build, false); },
        "q_help_bt1");
}

void QuestHelp::TigerShopHelp(std::string_view kind) {
    Building* pavilion = FindBuilding("bl_fair_pavillion");
    if (!pavilion) {
        // Nowhere to point: the message says so, and leads to the workshop that lists it.
        ToBuild("bl_fair_pavillion", {});
        return;
    }
    const Board* board = pavilion->GetBoard();
    // The shop opens directly only if the ground under the pavilion is unlocked. Otherwise the
    // pavilion itself is pointed at, so that the player sees where it stands.
    if (board && board->Grid().IsAreaUnlocked(pavilion->Position())) {
        DialogManager::Open(ShowTigerShop{.helpKind = std::string(kind)});
    } else {
        ToHelpObject(*pavilion);
    }
}

void QuestHelp::OpenShop(std::string_view kind) {
    if (kind == Kinds::kGold) {
        DialogManager::Open(ShowBank{.source = "OutOfResourcesDialog"});
        return;
    }
    ToShop(ShopTabs::SellingTab(kind), kind);
}

// ---- Making and getting an item

void QuestHelp::CraftHelp(std::string_view kind) {
    if (Kinds::IsBuilding(kind)) {
        ToCraftBuild(kind);
        return;
    }
    if (DataRegistry::Tools().FindItem(kind)) {
        ForgeHelp(kind);
        return;
    }
    const Data::CraftItem* recipe = DataRegistry::GetCraft(kind);
    if (!recipe) return;
    int count = 1;
    // The target counts only when its first kind is the one being crafted. A dish cooked for a
    // journey, or an ingredient asked for by another dialog, keeps the count of 1.
    if (m_Context && !m_Context->kinds.empty() && m_Context->kinds.front() == kind) {
        // Enough crafts for what is still missing, each making the recipe's whole batch.
        const int batch = std::max(recipe->result, 1);
        // Rounds up. For a target of 10 with 3 done and a batch of 4, that is (7 + 3) / 4 = 2
        // crafts, which make 8. A target already met gives zero or less, and the outer max keeps
        // one craft.
        count = std::max(1, (m_Context->count - m_Context->progress + batch - 1) / batch);
    }
    // Set before the building is pointed at, since the dialog takes the preset the next time it
    // opens, which may be on the player's very next tap.
    DialogManager::Preset(PresetCraft{recipe->building, recipe->kind, count});
    ToCraftBuild(recipe->building);
}

void QuestHelp::HaveRareHelp(std::string_view kind) {
    // No particular item is wanted, so garbage that can be cleared comes first, and the summer
    // kitchen is the fallback when there is none to point at.
    if (kind.empty()) {
        if (!GarbageHelp({}, {}, {})) ToCraftBuild("bl_summer_kitchen");
        return;
    }
    const Data::RareItem* rare = DataRegistry::GetRareItem(kind);
    if (!rare) {
        Log::Warning("Quest help knows no rare item {}", kind);
        return;
    }
    using enum Data::ItemType;
    switch (rare->type) {
        case Wood: {
            const std::vector<std::string> groups{"bush", "stump", "brushwood"};
            GarbageHelp({}, "tree", "q_help_no_wood", kind, &groups);
            break;
        }
        case Stone:
            GarbageHelp({}, "stone", "q_help_no_stone", kind);
            break;
        case Grass:
            if (!FlowerbedFruitHelp(kind, 1)) GarbageHelp({}, "grass", "q_help_no_grass", kind);
            break;
        case Flower:
            FlowerbedFruitHelp(kind, 0);
            break;
        case Cook:
        case Craft:
        case GardenTool:
            CraftHelp(kind);
            break;
        case Mine: {
            // A missing result and an empty list mean different things here. When MineHelp finds
            // nothing to point at, a missing result falls back to bl_copper_mine, a filled list
            // names its first mine, and an empty list shows nothing.
            const auto mines = SearchDropKind("ac_cut_trolley", kind, false, std::vector<std::string>());
            // The first mine that yields it is named when none stands yet.
            if (!MineHelp({}, mines) && (!mines || !mines->empty()))
                ToBuild(mines ? std::string_view(mines->front()) : std::string_view("bl_copper_mine"), {});
            break;
        }
        case Tool:
            ForgeHelp(kind);
            break;
        case Travel: {
            // What journeys bring, some of the valley's own garbage drops as well, nearer at hand.
            std::string sources;
            for (const std::string& source : GarbageDropping(kind))
                sources += (sources.empty() ? "" : ",") + source;
            // The sources are joined with commas, so two of them read "a,b". The check for empty
            // comes first because an empty string would ask for garbage without naming any source.
            if (sources.empty() || !GarbageHelp(sources, {}, {})) TravelHelp();
            break;
        }
        case Mailbox:
            MailBoxHelp();
            break;
        case Festival1:
        case Festival1Special:
            ShopHelp(kind);
            break;
        case Fish:
            FishingHelp(kind, false);
            break;
        case Event:
            ToShop(ShopTabs::Festival::ALL, kind);
            break;
        case Special:
            ShowInfo(Lang::GetPatternString("q_help_special_rare", "__NAME__", kind, true));
            break;
        case Bee: {
            // Flowerbeds drop honey in any season; the bees give it only in theirs.
            const auto beds = SearchDropKind("ac_harvest_flbed", kind, false, std::vector<std::string>());
            // As with the mines, only an empty list rules the flowerbeds out; a missing result
            // leads to them without naming one.
            if (!beds || !beds->empty()) {
                HarvestFlowerbedHelp(beds ? std::string_view(beds->front()) : std::string_view());
                break;
            }
            BeeHelp(BeeTab::Orders);
            break;
        }
        default:
            break;
    }
}

// ---- Costs

void QuestHelp::CostHelp(std::string_view kind, bool isCheckBuy) {
    // With isCheckBuy the player first chooses between buying and getting, provided that an offer
    // outside events gives the kind. Choosing to get it calls this method again with the check
    // off, so the question is not asked twice.
    if (isCheckBuy) {
        const Data::ShopTreasureItem* treasure = FirstTreasureOf(kind);
        if (treasure && treasure->events.empty()) {
            const Handle<MessageDialog> dialog = DialogManager::CreateMessageDialog(
                std::nullopt, Lang::GetString(kind) + "\n" + Lang::GetString("q_help_cost"));
            if (!dialog) return;
            dialog->AddCustomButton(Lang::GetString("q_help_bt18"), MessageDialog::Retval::RT_CUSTOM_1);
            dialog->AddOKButton(Lang::GetString("bt_buy"));
            // The kind is copied into the callback, because the view passed in may no longer be
            // valid when a button is pressed.
            dialog->Show([this, wanted = std::string(kind)](const MessageDialog::Retval& result) {
                if (result == MessageDialog::Retval::RT_YES) ToShop(ShopTabs::Resources::ALL, wanted);
                if (result == MessageDialog::Retval::RT_CUSTOM_1) CostHelp(wanted, false);
                return true;
            });
            return;
        }
    }
    // The order of the tests matters where groups overlap: a lure goes straight to crafting even
    // if it would also count as a rare item.
    if (kind == Kinds::kCoins) {
        HaveCoinsHelp();
    } else if (kind == Kinds::kEnergy) {
        ToShop(ShopTabs::Bonuses::ENERGY, {});
    } else if (Kinds::IsLure(kind)) {
        CraftHelp(kind);
    } else if (Kinds::IsRare(kind)) {
        // Goes through the registry with only a kind, which leaves m_Context as it was; with none
        // set, crafting from here asks for a single craft.
        RunHelp(QuestAction::AC_HAVE_RARE, kind);
    } else if (Kinds::IsFruit(kind)) {
        RunHelp(QuestAction::AC_HAVE_FRUIT, kind);
    } else if (kind == Kinds::kTigerCoins) {
        ShowInfo(Lang::GetString("q_help_tiger"), [this] { TigerHelp(); }, "q_help_bt37");
    } else if (kind == Kinds::kGold) {
        DialogManager::Open(ShowBank{.source = "Help.CostHelp"});
    } else {
        ToShop(kind == "Decor" ? ShopTabs::Decor::ALL : ShopTabs::Resources::ALL, {});
    }
}

// ---- Requirements

std::pair<std::string, std::string> QuestHelp::RequirementText(const Requirement& requirement) {
    using enum Requirement::Type;
    std::string description;
    // A quest has no description of its own: its hint says what to do.
    if (requirement.type != Quest) {
        // A description that cannot be built must not cost the player the help, so the failure is
        // logged and the message goes out with the hint alone.
        try {
            description = requirement.GetDesc();
        } catch (const std::exception& error) {
            Log::Warning("No description of the requirement {}: {}", requirement.ToString(), error.what());
        }
    }
    const auto hint = [&](std::string text) { return description + std::string(kHintSeparator) + text; };
    switch (requirement.type) {
        case Level:
            return {hint(Lang::GetPatternString("req_level_help", "__ICON__", "", false)), "bt_quests"};
        case RareItem:
            return {hint(Lang::GetString("req_rare_help")), "q_help_bt18"};
        case Building:
            return {hint(Lang::GetString("req_build_help")), ""};
        case Decor:
            return {hint(Lang::GetPatternString("req_decor_help", "__ICON__", "", false)), "bt_shop"};
        case Science:
            return {hint(Lang::GetString("req_science_help")), ""};
        case Expansion:
            return {hint(Lang::GetString("req_expansion_help")), "bt_quests"};
        case EventLevel:
            return {description + Lang::GetReplaceString("req_event_level_help", "__ICON__", ""),
                    "q_help_bt29"};
        case Soon:
            return {hint(Lang::GetString("req_soon_help")), "bt_cool"};
        case Quest:
            return {Lang::GetString("req_quest_help"), "bt_quests"};
        default:
            return {description, ""};
    }
}

void QuestHelp::RequirementHelp(const Requirement& requirement, IDismissible* dialog) {
    auto [text, button] = RequirementText(requirement);
    // A dialog that asks is held by a handle, so that one that has gone meanwhile is left alone.
    Handle<BaseDialog> asking;
    auto* base = dynamic_cast<BaseDialog*>(dialog);
    if (base) asking = *base;
    IDismissible* other = base ? nullptr : dialog;
    ShowInfo(
        std::move(text),
        [this, requirement, asking, other] {
            // The handle is read again when the button is pressed. If the dialog has gone by then,
            // the handle is empty, null is passed on, and OnRequirement skips the dismissal.
            OnRequirement(requirement, asking ? static_cast<IDismissible*>(asking.Get()) : other);
        },
        button, Lang::GetString("requirement"));
}

void QuestHelp::OnRequirement(const Requirement& requirement, IDismissible* dialog) {
    // The asking dialog goes first, so that it does not cover the board or the dialog opened next.
    if (dialog) dialog->Dismiss();
    using enum Requirement::Type;
    switch (requirement.type) {
        case Level:
        case Expansion:
        case Quest:
            DialogManager::Open(ShowQuestBookDialog{});
            break;
        case RareItem:
            HaveRareHelp(requirement.value);
            break;
        case Building:
            // The value may carry more after a colon: "bl_forge:2" gives "bl_forge". Without a
            // colon, find returns npos and substr keeps the whole text.
            ToBuild(std::string_view(requirement.value).substr(0, requirement.value.find(':')), {});
            break;
        case Decor:
            ToShop(ShopTabs::Decor::ALL, {});
            break;
        case Science:
            // The preset has to come first, and it is kept even when the machine is not built yet
            // and the player is only told so.
            DialogManager::Preset(PresetResearches{requirement.value});
            ToBuild("bl_science_machine", "q_help_no_science_machine");
            break;
        case EventLevel:
            ToBuild("bl_event_station", {});
            break;
        // Kinds with nowhere to lead, such as Soon, end here: the button has closed the asking
        // dialog, and nothing else opens.
        default:
            break;
    }
}

}  // namespace quoffles
