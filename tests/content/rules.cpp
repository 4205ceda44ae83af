#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "core/actions/quest_action.h"
#include "core/data/board/buildings.h"
#include "core/data/board/expansions.h"
#include "core/data/board/garbage.h"
#include "core/data/board/garden.h"
#include "core/data/board/npc.h"
#include "core/data/data_registry.h"
#include "core/data/events/festivals.h"
#include "core/data/items/clothes.h"
#include "core/data/items/decorations.h"
#include "core/data/items/fishing.h"
#include "core/data/items/goods.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/data/production/crafts.h"
#include "core/data/production/researches.h"
#include "core/data/production/tools.h"
#include "core/data/progression/backpack_promotions.h"
#include "core/data/progression/promotions.h"
#include "core/data/social/requested_gifts.h"
#include "core/data/sound/sound_data.h"
#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/platform/shipped_files.h"
#include "features/festivals/festival_shop.h"
#include "features/news/news_tables.h"
#include "features/tiger_house/tiger_tables.h"
#include "features/travel/travel_offers.h"
#include "objects/buildings/building.h"
#include "quests/achievements/achievement.h"
#include "quests/engine/quest.h"
#include "sdk/lang/lang.h"
#include "tests/content/content.h"
#include "tests/content/reach.h"

namespace quoffles {
namespace {

using Names = std::set<std::string>;

void DemandText(const Content& content, const Mention& text, Faults& faults) {
    for (const auto& [locale, texts] : content.languages) {
        const auto found = texts.find(text.name);
        const std::string_view language = Lang::LocaleName(locale);
        if (found == texts.end() || IsBlank(found->second)) {
            faults.push_back(fmt::format("{}: no {} text '{}'", text.place, language, text.name));
            continue;
        }
        for (const std::string& placeholder : text.placeholders) {
            if (Contains(found->second, placeholder)) continue;
            faults.push_back(
                fmt::format("{}: the {} text '{}' lacks {}", text.place, language, text.name, placeholder));
        }
    }
}

void DemandPicture(const Mention& picture, Faults& faults) {
    const std::string sprite = ToLower(picture.name);
    if (!Service<Assets>().HasSprite(sprite))
        faults.push_back(fmt::format("{}: no picture '{}'", picture.place, sprite));
}

// A file that nothing reads would escape all other rules, and so would a late table that is malformed.
void EveryTableIsRead(const Content&, Faults& faults) {
    const ShippedFiles& files = Service<ShippedFiles>();
    for (const std::string& name : files.List(Data::kTablesFolder)) {
        const std::string file = fmt::format("{}/{}", Data::kTablesFolder, name);
        const auto table = DataRegistry::Tables().find(name.substr(0, name.rfind(".json")));
        if (table == DataRegistry::Tables().end()) {
            faults.push_back(file + ": no table is registered for it");
        } else if (Json::Parse(files.Read(file)).AsArray().size() !=
                   table->second->Describe().AsArray().size()) {
            faults.push_back(file + ": its rows did not load");
        }
    }
}

void KindsExist(const Content& content, Faults& faults) {
    Names kinds;
    for (const Mention& mention : content.mentions) {
        if (mention.role == Role::NewKind || mention.role == Role::HiddenKind) kinds.insert(mention.name);
    }
    for (const Mention& mention : content.mentions) {
        if (mention.role == Role::Kind && !kinds.contains(mention.name)) {
            faults.push_back(fmt::format("{}: no kind '{}'", mention.place, mention.name));
        }
    }
}

// A name shows on a card, a button and the storage's label, which hold this many characters.
void DemandShortName(const Content& content, const Mention& kind, Faults& faults) {
    constexpr std::size_t kLongestName = 22;
    for (const auto& [locale, texts] : content.languages) {
        const auto found = texts.find(kind.name);
        if (found == texts.end() || DecodeUtf8(found->second).size() <= kLongestName) continue;
        faults.push_back(fmt::format("{}: the {} name '{}' is longer than {} characters", kind.place,
                                     Lang::LocaleName(locale), found->second, kLongestName));
    }
}

void KindsCanBeShown(const Content& content, Faults& faults) {
    for (const Mention& kind : content.mentions) {
        if (kind.role != Role::NewKind) continue;
        DemandPicture(kind, faults);
        DemandText(content, kind, faults);
        DemandShortName(content, kind, faults);

        const Data::ToolItem* tool = DataRegistry::Tools().FindItem(kind.name);
        const std::string description = tool ? tool->DescriptionKey() : Kinds::DescriptionKey(kind.name);
        DemandText(content, {Role::TextKey, description, kind.place}, faults);
        if (tool && tool->level >= 1)
            DemandText(content, {Role::TextKey, tool->EffectKey(), kind.place}, faults);
    }
}

void TextsAndPicturesExist(const Content& content, Faults& faults) {
    for (const Mention& mention : content.mentions) {
        if (mention.role == Role::TextKey) DemandText(content, mention, faults);
        if (mention.role == Role::Picture) DemandPicture(mention, faults);
    }
}

// This also covers the keys that code puts together at run time.
void LanguagesAgree(const Content& content, Faults& faults) {
    for (const auto& [locale, texts] : content.languages) {
        const std::string place = "content/lang/" + ToLower(Lang::LocaleName(locale));
        for (const auto& [key, text] : texts)
            DemandText(content, {Role::TextKey, key, place, PlaceholdersIn(text)}, faults);
    }
}

void SoundsResolve(const Content& content, Faults& faults) {
    Names ids;
    for (const Data::SoundData& sounds : DataRegistry::Get<Data::Sounds>()) {
        for (const Data::SoundClipData& clip : sounds.soundClipDataList) ids.insert(sounds.IdOf(clip));
    }
    for (const Mention& mention : content.mentions) {
        const auto demandId = [&](const std::string& id) {
            if (!ids.contains(id)) faults.push_back(fmt::format("{}: no sound '{}'", mention.place, id));
        };
        if (mention.role == Role::SoundId) demandId(mention.name);
        if (mention.role == Role::VoiceId) {
            for (const auto& [locale, texts] : content.languages)
                demandId(Lang::GetSoundName(mention.name, locale));
        }
        if (mention.role == Role::Clip && !Service<Assets>().Has(mention.name)) {
            faults.push_back(fmt::format("{}: no clip '{}'", mention.place, mention.name));
        }
    }
}

/// Where a table's row is, as the other rules name it: "content/tables/buildings.json, row 3 (bl_oven)".
std::string RowPlace(std::string_view table, int row, std::string_view key) {
    return fmt::format("{}, row {} ({})", Data::TableFile(table), row, key);
}

// The area opens when its building is finished; one that leaves the board on its repair, or gives way to
// another, is never seen finished, so its area must open on the repair itself.
void AreaBuildingsThatGoOpenTheirArea(const Content&, Faults& faults) {
    int row = 0;
    for (const Data::ExpansionItem& area : DataRegistry::Expansions().Items()) {
        ++row;
        const Data::BuildingItem* building = DataRegistry::GetBuildingItem(area.building);
        if (!building || area.removeBuilding) continue;
        if (building->removeAfterRepair || !IsBlank(building->replacement)) {
            faults.push_back(fmt::format("{}, member removeBuilding: {} leaves the board on its repair",
                                         RowPlace(Data::Expansions::kName, row, std::to_string(area.id)),
                                         area.building));
        }
    }
}

// The workshop mends a building where the new valley places it, so the area under it must be open by the
// building's own level: else the workshop offers at that level what the player cannot walk to. An area's
// opener names its level, or its area opens with the game.
void BuildingsStandWhereTheirLevelReaches(const Content&, Faults& faults) {
    const Reach reach;
    std::map<std::string, int, std::less<>> opens;
    for (const Data::ExpansionItem& area : DataRegistry::Expansions().Items()) {
        if (!IsBlank(area.building)) opens.emplace(area.building, area.id);
    }
    const auto isLevel = [](const Requirement& requirement) {
        return requirement.type == Requirement::Type::Level;
    };
    int row = 0;
    for (const Data::BuildingItem& building : DataRegistry::WorkshopItems().Items()) {
        ++row;
        if (IsOfTimedEvent(building)) continue;
        const std::string place =
            RowPlace(Data::Buildings::kName, row, building.kind) + ", member requirements";
        const auto opener = opens.find(building.kind);
        if (opener != opens.end() && std::ranges::none_of(building.requirements, isLevel))
            faults.push_back(fmt::format("{}: it opens area {} and names no level", place, opener->second));
        const std::span<const int> areas = reach.PlacedIn(building.kind);
        if (areas.empty()) continue;
        const int area = *std::ranges::min_element(areas, {}, [&](int id) { return reach.Area(id); });
        const int level = reach.Opens(building.requirements);
        const int walk = reach.Area(area);
        if (walk <= level) continue;
        faults.push_back(
            fmt::format("{}: opens at level {}, but it stands in area {}, which {}", place, level, area,
                        walk >= Reach::kNever ? "never opens" : fmt::format("opens at level {}", walk)));
    }
}

// The factory reads a building's group by its exact name; any other text would make the building a forge.
void BuildingGroupsAreNamed(const Content&, Faults& faults) {
    int row = 0;
    for (const Data::BuildingItem& building : DataRegistry::Get<Data::Buildings>().Items()) {
        ++row;
        if (Building::GroupFromString(building.group) == BuildingGroup::TOOLS && building.group != "tools") {
            faults.push_back(fmt::format("{}, member group: no building group '{}'",
                                         RowPlace(Data::Buildings::kName, row, building.kind),
                                         building.group));
        }
    }
}

// The replacement takes the building's place at the last step of its repair; without steps there is none.
void ReplacementsComeAfterSteps(const Content&, Faults& faults) {
    int row = 0;
    for (const Data::BuildingItem& building : DataRegistry::Get<Data::Buildings>().Items()) {
        ++row;
        if (!IsBlank(building.replacement) && building.steps <= 0) {
            faults.push_back(
                fmt::format("{}, member steps: a building with a replacement needs steps above 0",
                            RowPlace(Data::Buildings::kName, row, building.kind)));
        }
    }
}

// A player owns level 0 of every tool from the start, and the forge offers each next level from there, so a
// level without the one below it is never offered.
void ToolLevelsRiseByOne(const Content&, Faults& faults) {
    std::map<std::string, std::set<int>, std::less<>> levels;
    for (const Data::ToolItem& tool : DataRegistry::Tools().Items()) levels[tool.type].insert(tool.level);
    for (const auto& [type, held] : levels) {
        for (int level = 0; level < *held.rbegin(); ++level) {
            if (!held.contains(level))
                faults.push_back(fmt::format("{}: the tool type '{}' has no row of level {}",
                                             Data::TableFile(Data::Tools::kName), type, level));
        }
    }
}

// These payments and gifts go through paths that write no line of the gold log, so gold there would be
// reported as unlogged.
void NoGoldWhereNothingLogsIt(const Content&, Faults& faults) {
    const auto demand = [&faults](std::string_view table, int row, std::string_view key,
                                  std::string_view member, std::span<const NKind> amounts) {
        for (const NKind& amount : amounts) {
            if (amount.kind == Kinds::kGold) {
                faults.push_back(fmt::format("{}, member {}: no gold here, as it is never logged",
                                             RowPlace(table, row, key), member));
            }
        }
    };
    int row = 0;
    for (const Data::BuildingItem& building : DataRegistry::Get<Data::Buildings>().Items())
        demand(Data::Buildings::kName, ++row, building.kind, "startPrice", building.startPrice);
    row = 0;
    for (const Data::ToolItem& tool : DataRegistry::Tools().Items())
        demand(Data::Tools::kName, ++row, tool.kind, "price", tool.price);
    row = 0;
    for (const Data::ResearchItem& research : DataRegistry::Get<Data::Researches>().Items())
        demand(Data::Researches::kName, ++row, research.kind, "price", std::span(&research.price, 1));
    row = 0;
    for (const Data::CraftItem& craft : DataRegistry::Get<Data::Crafts>().Items())
        demand(Data::Crafts::kName, ++row, craft.kind, "ingridients", craft.ingridients);
    row = 0;
    for (const Data::NPCItem& animal : DataRegistry::Get<Data::NPC>().Items())
        demand(Data::NPC::kName, ++row, animal.kind, "rewards", animal.rewards);
}

// The craft dialog has a slot for the energy and four for ingredients; a fifth would never be shown.
void RecipesFitTheCraftDialog(const Content&, Faults& faults) {
    constexpr std::size_t kMostIngredients = 4;
    int row = 0;
    for (const Data::CraftItem& craft : DataRegistry::Get<Data::Crafts>().Items()) {
        ++row;
        if (craft.ingridients.size() > kMostIngredients) {
            faults.push_back(fmt::format(
                "{}, member ingridients: {} ingredients, of which the dialog shows {}",
                RowPlace(Data::Crafts::kName, row, craft.kind), craft.ingridients.size(), kMostIngredients));
        }
    }
}

// The trader reads the row of the backpack's capacity level on every visit.
void EveryBackpackLevelHasATrader(const Content&, Faults& faults) {
    const auto& trader = DataRegistry::Get<Data::TravelOffersData>();
    for (const Data::BackpackPromotionItem& level :
         DataRegistry::Get<Data::ItemsBackpackPromotions>().Items()) {
        if (!trader.FindItem(level.level))
            faults.push_back(fmt::format("{}: no row for the backpack's level {}",
                                         Data::TableFile(Data::TravelOffersData::kName), level.level));
    }
}

// ---- Quests

// What the game reports to the quests, and what the engine watches for itself. Other actions of the
// vocabulary are keys of drops and tools only: a target that counts one of them could never advance.
const Names kActionsReportedToQuests = {
    // Garbage, by the group of its row, on each step and on the last.
    "ac_kick_tree",
    "ac_kick_bush",
    "ac_kick_stone",
    "ac_kick_stump",
    "ac_kick_grass",
    "ac_kick_brushwood",
    "ac_kick_weed",
    "ac_kick_event_garbage",
    "ac_cut_tree",
    "ac_cut_bush",
    "ac_cut_stone",
    "ac_cut_stump",
    "ac_cut_grass",
    "ac_cut_brushwood",
    "ac_cut_weed",
    "ac_cut_event_garbage",
    "ac_cut_garbage",
    // The garden.
    "ac_plant_plant",
    "ac_harvest_plant",
    "ac_water_frtree",
    "ac_harvest_frtree",
    "ac_kick_flbed",
    "ac_harvest_flbed",
    "ac_use_fertilizer",
    // Mines, gift boxes, buildings, crafts and researches.
    "ac_send_trolley",
    "ac_finish_send_trolley",
    "ac_kick_trolley",
    "ac_cut_trolley",
    "ac_speedup_trolley",
    "ac_kick_gift",
    "ac_kick_festival_gift",
    "ac_open_event_gift",
    "ac_buy_building",
    "ac_finish_build",
    "ac_upgrade_bee_garden",
    "ac_make_rare",
    "ac_finish_craft",
    "ac_start_science",
    "ac_finish_science",
    // Purchases and placing: "ac_buy_" and "ac_place_" with the group of what is placed.
    "ac_buy_decor",
    "ac_buy_event_treasures",
    "ac_buy_event_gift",
    "ac_buy_seedbed",
    "ac_buy_frtree",
    "ac_buy_flbed",
    "ac_place_decor",
    "ac_place_tile",
    // Sales from the storage, journeys and work in a friend's valley, the rating that quest help asks for.
    "ac_sell_fruit",
    "ac_sell_rare",
    "ac_go_travel",
    "ac_visit_travel_friend",
    "ac_help_any_friend",
    "ac_help_travel_friend",
    "ac_rate_application",
    // Gifts asked for at the mailbox, and the backpack's upgrades.
    "ac_ask_any_gift",
    "ac_ask_en_gift",
    "ac_upgrade_backpack_cap",
    "ac_upgrade_backpack_energy",
    // Gifts accepted from the mailbox.
    "ac_receive_rare_gift",
    "ac_receive_tile_gift",
    "ac_receive_decor_gift",
    "ac_receive_any_gift",
    // What the engine takes from the storage itself.
    "ac_get_rare",
    "ac_get_fruit",
    "ac_earn_tiger_coins",
    "ac_get_clothes",
    "ac_have_coins",
    "ac_have_comfort_points",
    "ac_have_bee_coins",
    "ac_have_fruit",
    "ac_have_fruit_send",
    "ac_have_rare",
    "ac_have_rare_send",
};

// These repairs misfire on a new game: their quests belong to old saves and to tests only.
constexpr std::array<std::string_view, 4> kQuestsOfOldSaves = {"ffJacketGift1", "ffJacketGift2", "thornyExp7",
                                                               "getBrokenHive"};
// The engine relies on these.
constexpr std::array<std::string_view, 2> kQuestsTheEngineNeeds = {"rateApplication", "monkeyBusiness15"};

std::string QuestPlace(int row, std::string_view name, std::string_view member) {
    return fmt::format("{}, member {}", RowPlace(Data::Quests::kName, row, name), member);
}

/// The texts that a quest's story shows: a first line "bubble key", or "bubble prefix count" for the keys
/// prefix1 to prefixN, is the hedgehog's bubble; any other line is "side portrait key [listener]".
std::vector<std::string> StoryKeys(const std::vector<std::string>& words, bool first) {
    if (first && !words.empty() && words.front() == "bubble") {
        if (words.size() == 2) return {words[1]};
        std::vector<std::string> keys;
        const int count = words.size() >= 3 ? ParseNumber<int>(words[2]).value_or(0) : 0;
        for (int i = 1; i <= count; ++i) keys.push_back(fmt::format("{}{}", words[1], i));
        return keys;
    }
    return words.size() >= 3 ? std::vector{words[2]} : std::vector<std::string>{};
}

void DemandStory(const Content& content, const std::vector<std::string>& story, const std::string& place,
                 Faults& faults) {
    for (std::size_t i = 0; i < story.size(); ++i) {
        const std::string line = fmt::format("{}[{}]", place, i);
        const std::vector<std::string> words = Split(story[i], " ");
        const std::vector<std::string> keys = StoryKeys(words, i == 0);
        if (keys.empty()) faults.push_back(line + ": a story line is \"side portrait key [listener]\"");
        for (const std::string& key : keys) DemandText(content, {Role::TextKey, key, line}, faults);
        if (i == 0 && !words.empty() && words.front() == "bubble") continue;
        if (words.size() >= 3 && words[0] != "left" && words[0] != "right")
            faults.push_back(fmt::format("{}: no side '{}'", line, words[0]));
        for (std::size_t portrait : {1u, 3u}) {
            if (portrait < words.size()) DemandPicture({Role::Picture, words[portrait], line}, faults);
        }
    }
}

// Each target counts something that the game reports, names kinds that exist and has its text; each
// story line has its texts.
void QuestTargetsCanAdvance(const Content& content, Faults& faults) {
    Names kinds;
    for (const Mention& mention : content.mentions) {
        if (mention.role == Role::NewKind || mention.role == Role::HiddenKind) kinds.insert(mention.name);
    }
    int row = 0;
    for (const Data::Quest& quest : DataRegistry::Get<Data::Quests>().Items()) {
        ++row;
        for (std::size_t i = 0; i < quest.targets.size(); ++i) {
            const Data::QuestTarget& target = quest.targets[i];
            const std::string place = QuestPlace(row, quest.name, fmt::format("targets[{}]", i));
            if (!kActionsReportedToQuests.contains(target.action))
                faults.push_back(fmt::format("{}: nothing reports '{}' to the quests", place, target.action));
            const Quests::QuestTarget live(target);
            const bool counted = target.action == "ac_have_coins" ||
                                 target.action == "ac_have_comfort_points" ||
                                 target.action == "ac_have_bee_coins";
            if (live.IsLive() && !counted && live.Kinds().empty())
                faults.push_back(fmt::format("{}: '{}' needs a kind to watch", place, target.action));
            for (const StringId& kind : live.Kinds()) {
                if (!kinds.contains(kind.ToString()))
                    faults.push_back(fmt::format("{}.kind: no kind '{}'", place, kind.ToString()));
            }
            if (target.count <= 0) faults.push_back(fmt::format("{}.count: must be above 0", place));
            DemandText(content, {Role::TextKey, target.name, place + ".name"}, faults);
        }
        DemandStory(content, quest.story, QuestPlace(row, quest.name, "story"), faults);
        for (const std::string& word : quest.open_type) {
            if (word != "normal" && word != "on_progress" && word != "on_object_click" &&
                (quest.open_type.front() != "on_object_click" || !kinds.contains(word))) {
                faults.push_back(fmt::format("{}: no way to open by '{}'",
                                             QuestPlace(row, quest.name, "open_type"), word));
            }
        }
    }
}

// A quest that can never open is dead weight, and so is everything behind it. A quest opens once every
// quest before it and all its activators can, at a level that the player can reach, with targets.
void EveryQuestIsReachable(const Content&, Faults& faults) {
    const auto& quests = DataRegistry::Get<Data::Quests>();
    int topLevel = 0;
    for (const Data::PromotionItem& level : DataRegistry::Promotions().Items())
        topLevel = std::max(topLevel, level.level);
    Names reachable;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Data::Quest& quest : quests.Items()) {
            if (reachable.contains(quest.name) || quest.disabled || quest.targets.empty() ||
                quest.level > topLevel)
                continue;
            const auto open = [&](const std::string& name) { return reachable.contains(name); };
            if (!std::ranges::all_of(quest.prev, open) || !std::ranges::all_of(quest.activates_by, open))
                continue;
            grew = reachable.insert(quest.name).second || grew;
        }
    }
    int row = 0;
    for (const Data::Quest& quest : quests.Items()) {
        ++row;
        for (const auto* names : {&quest.prev, &quest.activates_by}) {
            for (const std::string& name : *names) {
                if (!quests.FindQuest(name))
                    faults.push_back(
                        fmt::format("{}: no quest '{}'", QuestPlace(row, quest.name, "prev"), name));
            }
        }
        // A quest switched off waits for what comes before it, and opens nothing meanwhile.
        if (!reachable.contains(quest.name) && !quest.disabled)
            faults.push_back(
                fmt::format("{}: the quest can never open", RowPlace(Data::Quests::kName, row, quest.name)));
        if (std::ranges::find(kQuestsOfOldSaves, quest.name) != kQuestsOfOldSaves.end())
            faults.push_back(
                fmt::format("{}: a quest of old saves, which its repair would complete on a new game",
                            RowPlace(Data::Quests::kName, row, quest.name)));
    }
    for (std::string_view needed : kQuestsTheEngineNeeds) {
        if (!quests.FindQuest(needed))
            faults.push_back(fmt::format("{}: no quest '{}'", Data::TableFile(Data::Quests::kName), needed));
    }
    const Data::Quest* rating = quests.FindQuest("rateApplication");
    if (rating && rating->prev.empty())
        faults.push_back(fmt::format("{}: 'rateApplication' waits for a quest before it, and names none",
                                     Data::TableFile(Data::Quests::kName)));
}

/// What an achievement of a category is reached by, and whether the game has anything of that kind at all.
struct AchievementCategory {
    std::string_view category;
    std::vector<std::pair<std::string_view, bool (*)(std::string_view)>>
        deeds;  ///< Action, and family of kind.
    std::function<bool()> gameHasAny;
};

bool IsCookedGood(std::string_view kind) {
    const Data::CraftItem* craft = DataRegistry::GetCraft(kind);
    return craft && Kinds::IsFood(kind);
}

bool IsCraftedGood(std::string_view kind) {
    const Data::CraftItem* craft = DataRegistry::GetCraft(kind);
    return craft && !Kinds::IsFood(kind);
}

bool AnyKind(std::string_view) {
    return true;
}

// Each tab of the achievements holds what its category promises, reached by a deed that the game reports for
// that kind; a tab stays empty only while the game has nothing of its kind. Names and kinds are unique, or
// the table does not load.
void AchievementsFillTheirCategories(const Content&, Faults& faults) {
    const auto crafted = [](bool food) {
        return [food] {
            return std::ranges::any_of(DataRegistry::Crafts().Items(), [food](const auto& craft) {
                return Kinds::IsFood(craft.kind) == food;
            });
        };
    };
    const std::vector<AchievementCategory> categories = {
        {Achievement::T_CLOTHES,
         {{QuestAction::AC_GET_CLOTHES, Kinds::IsClothes}},
         [] { return !DataRegistry::Clothes().Items().empty(); }},
        {Achievement::T_FRUIT,
         {{QuestAction::AC_HARVEST_PLANT, Kinds::IsPlant},
          {QuestAction::AC_HARVEST_FRTREE, Kinds::IsFruitTree},
          {QuestAction::AC_HARVEST_FLBED, Kinds::IsFlowerbed}},
         [] {
             return !DataRegistry::Plants().Items().empty() || !DataRegistry::FruitTrees().Items().empty();
         }},
        {Achievement::T_TOOLS,
         {{QuestAction::AC_HAVE_RARE, Kinds::IsRare}},
         [] { return !DataRegistry::RareItems().Items().empty(); }},
        {Achievement::T_BUILDING,
         {{QuestAction::AC_FINISH_BUILD, Kinds::IsBuilding}},
         [] { return !DataRegistry::WorkshopItems().Items().empty(); }},
        {Achievement::T_COOK, {{QuestAction::AC_MAKE_RARE, IsCookedGood}}, crafted(true)},
        {Achievement::T_CRAFT, {{QuestAction::AC_MAKE_RARE, IsCraftedGood}}, crafted(false)},
        {Achievement::T_FISH,
         {{QuestAction::AC_CATCH_FISH, AnyKind}, {QuestAction::AC_CATCH_CRAB, AnyKind}},
         [] { return !DataRegistry::Get<Data::Fishes>().Items().empty(); }},
    };
    std::map<std::string_view, int> filled;
    int row = 0;
    for (const Data::AchievementItem& achievement : DataRegistry::Get<Data::Achievements>().Items()) {
        ++row;
        const auto category =
            std::ranges::find(categories, achievement.cl_type, &AchievementCategory::category);
        if (category == categories.end()) continue;  // the table refuses it
        ++filled[category->category];
        const Data::AchievementTarget& target = achievement.Target();
        const bool fits = std::ranges::any_of(category->deeds, [&](const auto& deed) {
            return deed.first == target.action && deed.second(target.kind);
        });
        if (!fits) {
            faults.push_back(fmt::format("{}, member targets: {} {} is no deed of the category '{}'",
                                         RowPlace(Data::Achievements::kName, row, achievement.name),
                                         target.action, target.kind, achievement.cl_type));
        }
    }
    for (const AchievementCategory& category : categories) {
        if (!filled.contains(category.category) && category.gameHasAny()) {
            faults.push_back(fmt::format("{}: no achievement in the category '{}'",
                                         Data::TableFile(Data::Achievements::kName), category.category));
        }
    }
}

// Whatever the shops sell, the storage buys back for less than it cost, in the same money; otherwise buying
// and selling again would make money out of nothing. Gold that turns into coins does not come back.
template <class Table>
void SellsForLessThanItCosts(Faults& faults) {
    int row = 0;
    for (const Data::StorageItem& item : DataRegistry::Get<Table>().Items()) {
        ++row;
        if (!item.canBuy || item.price.Currency() != item.sellPrice.Currency()) continue;
        if (item.sellPrice.Value() < item.price.Value() || item.price.Value() <= 0) continue;
        faults.push_back(fmt::format("{}, member sellPrice: {} buys back at no less than its price {}",
                                     RowPlace(Table::kName, row, item.kind), item.sellPrice.ToString(),
                                     item.price.ToString()));
    }
}

void NothingSellsAtAProfit(const Content&, Faults& faults) {
    SellsForLessThanItCosts<Data::Plants>(faults);
    SellsForLessThanItCosts<Data::Food>(faults);
    SellsForLessThanItCosts<Data::Fertilizers>(faults);
    SellsForLessThanItCosts<Data::RareItems>(faults);
    SellsForLessThanItCosts<Data::Decors>(faults);
    SellsForLessThanItCosts<Data::Tiles>(faults);
    SellsForLessThanItCosts<Data::Lures>(faults);
}

/// "comes at level 5", or that it never comes.
std::string Comes(int level) {
    return level >= Reach::kNever ? "cannot be had outside timed events"
                                  : fmt::format("comes at level {}", level);
}

// Whatever a recipe, a building, a tool, a research or a quest asks for can be had by the level where it is
// asked, from the garden, the garbage, the mines, the recipes, the coin shop or the mailbox: otherwise the
// player sees it and can never do it.
void EverythingAskedCanBeHad(const Content& content, Faults& faults) {
    const Reach reach;
    Names kinds;  // another rule reports the rest
    for (const Mention& mention : content.mentions) {
        if (mention.role == Role::NewKind || mention.role == Role::HiddenKind) kinds.insert(mention.name);
    }
    const auto demand = [&](const std::string& place, int opens, std::string_view kind, int needs) {
        if (needs <= opens || !kinds.contains(std::string(kind))) return;
        faults.push_back(fmt::format("{}: opens at level {}, but {} {}", place, opens, kind, Comes(needs)));
    };
    const auto demandAll = [&](const std::string& place, int opens, std::span<const NKind> amounts) {
        for (const NKind& amount : amounts) demand(place, opens, amount.kind, reach.Have(amount.kind));
    };
    // A recipe is made again and again, so what it takes must come again and again.
    int row = 0;
    for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
        ++row;
        if (craft.IsEventItem()) continue;
        const std::string place = RowPlace(Data::Crafts::kName, row, craft.kind) + ", member requirements";
        const int opens = reach.CraftOpens(craft);
        for (const NKind& ingredient : craft.ingridients) {
            const int steady = reach.Steady(ingredient.kind);
            if (steady >= Reach::kNever && reach.Have(ingredient.kind) < Reach::kNever &&
                kinds.contains(ingredient.kind)) {
                faults.push_back(
                    fmt::format("{}: {} is only ever given, never grown, gathered, made or bought", place,
                                ingredient.kind));
                continue;
            }
            demand(place, opens, ingredient.kind, steady);
        }
    }
    row = 0;
    for (const Data::BuildingItem& building : DataRegistry::WorkshopItems().Items()) {
        ++row;
        if (IsOfTimedEvent(building)) continue;
        demandAll(RowPlace(Data::Buildings::kName, row, building.kind) + ", member startPrice",
                  reach.Opens(building.requirements), building.startPrice);
    }
    row = 0;
    for (const Data::ToolItem& tool : DataRegistry::Tools().Items()) {
        ++row;
        demandAll(RowPlace(Data::Tools::kName, row, tool.kind) + ", member price", reach.ToolOpens(tool),
                  tool.price);
    }
    row = 0;
    for (const Data::ResearchItem& research : DataRegistry::Get<Data::Researches>().Items()) {
        ++row;
        if (research.IsEventItem()) continue;
        demandAll(RowPlace(Data::Researches::kName, row, research.kind) + ", member price",
                  std::max(reach.Opens(research.requirements), reach.Building(research.building)),
                  std::span(&research.price, 1));
    }

    // An achievement, but for the catches of fishing, can be earned in the ordinary game.
    int topLevel = 1;
    for (const Data::PromotionItem& level : DataRegistry::Promotions().Items())
        topLevel = std::max(topLevel, level.level);
    row = 0;
    for (const Data::AchievementItem& achievement : DataRegistry::Get<Data::Achievements>().Items()) {
        ++row;
        if (achievement.cl_type == Achievement::T_FISH || achievement.targets.empty()) continue;
        const std::string& kind = achievement.Target().kind;
        demand(RowPlace(Data::Achievements::kName, row, achievement.name) + ", member targets", topLevel,
               kind, Kinds::IsBuilding(kind) ? reach.Building(kind) : reach.Have(kind));
    }

    row = 0;
    for (const Data::Quest& quest : DataRegistry::Get<Data::Quests>().Items()) {
        ++row;
        for (std::size_t i = 0; i < quest.targets.size(); ++i) {
            const Data::QuestTarget& target = quest.targets[i];
            const Quests::QuestTarget live(target);
            const std::string place = QuestPlace(row, quest.name, fmt::format("targets[{}]", i));
            const int opens = reach.Quest(quest.name);
            if (live.Kinds().empty()) {
                // Any kind will do, so something to do it on must have come by then.
                const int first = reach.Deed(target.action);
                if (first > opens && opens < Reach::kNever)
                    faults.push_back(
                        fmt::format("{}: opens at level {}, but the first thing that '{}' counts {}", place,
                                    opens, target.action, Comes(first)));
                continue;
            }
            for (const StringId& id : live.Kinds()) {
                const std::string& kind = id.ToString();
                const bool object = Kinds::IsBuilding(kind);
                const bool research = DataRegistry::Get<Data::Researches>().FindItem(kind) != nullptr;
                if (!object && !research && !IsFollowed(kind)) continue;
                demand(place, opens, kind,
                       object     ? reach.Building(kind)
                       : research ? reach.Research(kind)
                                  : reach.Have(kind));
            }
        }
    }
}

/// The storage's row of a kind, or null for a kind that the storage keeps no row of.
const Data::StorageItem* StoredItem(std::string_view kind) {
    if (Kinds::IsFruit(kind)) return DataRegistry::Fruits().FindItem(kind);
    if (Kinds::IsDecor(kind) || Kinds::IsTile(kind) || Kinds::IsPlant(kind) || Kinds::IsFood(kind) ||
        Kinds::IsRare(kind) || Kinds::IsFertilizer(kind) || Kinds::IsLure(kind))
        return DataRegistry::FindItem(kind);
    return nullptr;
}

// A festival draws the lines of its orders from its lists, each for fewer than the good's festivalMaxCount,
// and asks for a good from its festivalRequiredUserLevel on: by then the player must be able to have it.
void FestivalGoodsCanBeOrdered(const Content&, Faults& faults) {
    const Reach reach;
    Names listed;
    for (const Data::FestivalInfo& festival : DataRegistry::Get<Data::Festivals>().Items()) {
        listed.insert(festival.baseGoods.begin(), festival.baseGoods.end());
        listed.insert(festival.complexGoods.begin(), festival.complexGoods.end());
    }
    const auto inTime = [&](const auto& table) {
        int row = 0;
        for (const auto& item : table.Items()) {
            ++row;
            if (item.IsEventItem() || item.festivalMaxCount <= 0 || !listed.contains(item.kind)) continue;
            const int had = reach.Have(item.kind);
            if (std::max(item.festivalRequiredUserLevel, 1) >= had) continue;
            faults.push_back(
                fmt::format("{}, member festivalRequiredUserLevel: ordered from level {}, but it {}",
                            RowPlace(std::decay_t<decltype(table)>::kName, row, item.kind),
                            item.festivalRequiredUserLevel, Comes(had)));
        }
    };
    inTime(DataRegistry::RareItems());
    inTime(DataRegistry::Fruits());
    int row = 0;
    for (const Data::FestivalInfo& festival : DataRegistry::Get<Data::Festivals>().Items()) {
        ++row;
        for (const auto& [member, goods] : {std::pair{"baseGoods", &festival.baseGoods},
                                            std::pair{"complexGoods", &festival.complexGoods}}) {
            for (const std::string& kind : *goods) {
                const auto* item = dynamic_cast<const Data::GoodsItem*>(StoredItem(kind));
                if (!item || item->festivalMaxCount > 0) continue;
                faults.push_back(
                    fmt::format("{}, member {}: {} has no festivalMaxCount, so no order asks for it",
                                RowPlace(Data::Festivals::kName, row, festival.kind), member, kind));
            }
        }
    }
}

// Any fruit or rare item can be named by a festival's lists, the event station's or the tiger's, and an order
// line draws its count, difficulty and reward from these members: without them it would ask for none.
void GoodsHaveTheirOrderMembers(Faults& faults) {
    const auto demand = [&](const auto& table) {
        int row = 0;
        for (const Data::GoodsItem& item : table.Items()) {
            ++row;
            const std::string place = RowPlace(std::decay_t<decltype(table)>::kName, row, item.kind);
            for (const auto& [member, value] :
                 {std::pair{"festivalMinCount", item.festivalMinCount},
                  std::pair{"festivalDifficulty", item.festivalDifficulty},
                  std::pair{"festivalRequiredUserLevel", item.festivalRequiredUserLevel},
                  std::pair{"festivalCurrencyCoinsReward", item.festivalCurrencyCoinsReward}}) {
                if (value < 1)
                    faults.push_back(fmt::format("{}, member {}: must be at least 1", place, member));
            }
            if (item.festivalMaxCount <= item.festivalMinCount)
                faults.push_back(
                    fmt::format("{}, member festivalMaxCount: a line asks for fewer than it, so it "
                                "must be above festivalMinCount {}",
                                place, item.festivalMinCount));
        }
    };
    demand(DataRegistry::Fruits());
    demand(DataRegistry::RareItems());
}

/// Whether the requirements hold at that level whatever else the player has done.
bool HoldAtLevel(const Requirements& requirements, int level) {
    return std::ranges::all_of(requirements, [level](const Requirement& requirement) {
        return requirement.type == Requirement::Type::Level && requirement.Number() <= level;
    });
}

// Each level sizes its orders, and weighs the groups that each line of a festival's order is drawn from; the
// order dialog shows four lines. A group that the level weighs must hold a good at that level, or the
// festival cannot make its orders.
void LevelsCanMakeOrders(Faults& faults) {
    constexpr int kMostLines = 4;
    const auto& festivals = DataRegistry::Get<Data::Festivals>();
    for (const Data::PromotionItem& level : DataRegistry::Promotions().Items()) {
        const std::string place =
            fmt::format("{}, level {}", Data::TableFile(Data::Promotions::kName), level.level);
        if (level.maxOrderSize < 1 || level.maxOrderSize > kMostLines)
            faults.push_back(fmt::format("{}, member maxOrderSize: {} lines, where an order holds 1 to {}",
                                         place, level.maxOrderSize, kMostLines));
        if (level.minDifficulty < 1 || level.maxDifficulty <= level.minDifficulty)
            faults.push_back(
                fmt::format("{}, member maxDifficulty: an order's difficulty is drawn from "
                            "minDifficulty, at least 1, to below maxDifficulty",
                            place));
        for (const Data::FestivalInfo& festival : festivals.Items()) {
            const std::string member = festival.kind == "bl_cooking_festival"
                                           ? "cookingFestivalGroupProbabilities"
                                           : "craftingFestivalGroupProbabilities";
            const std::vector<NKind>* weights = nullptr;
            try {
                weights = &level.GetGroupProbabilities(festival.kind);
            } catch (const std::invalid_argument&) {
                faults.push_back(fmt::format("{}: {} is no festival that a level weighs",
                                             Data::TableFile(Data::Festivals::kName), festival.kind));
                break;
            }
            int total = 0;
            for (const NKind& group : *weights) {
                total += std::max(group.count, 0);
                if (group.count <= 0) continue;
                const auto holds = [&](const std::vector<std::string>& kinds, bool fresh) {
                    return std::ranges::any_of(kinds, [&](const std::string& kind) {
                        const auto* item = dynamic_cast<const Data::GoodsItem*>(StoredItem(kind));
                        return item && item->festivalRequiredUserLevel <= level.level &&
                               HoldAtLevel(
                                   fresh ? item->festivalNewItemsRequirements : item->festivalRequirements,
                                   level.level);
                    });
                };
                bool held = false;
                if (group.kind == "basic") held = holds(festival.baseGoods, false);
                if (group.kind == "complex") held = holds(festival.complexGoods, false);
                if (group.kind == "new")
                    held = holds(festival.baseGoods, true) || holds(festival.complexGoods, true);
                if (held) continue;
                faults.push_back(
                    fmt::format("{}, member {}: the group '{}' of {} holds no good at this level", place,
                                member, group.kind, festival.kind));
            }
            if (total <= 0)
                faults.push_back(fmt::format("{}, member {}: no group has a weight", place, member));
        }
    }
}

void OrdersHaveWhatTheyDraw(const Content&, Faults& faults) {
    GoodsHaveTheirOrderMembers(faults);
    LevelsCanMakeOrders(faults);
}

/// What a unit costs in coins when bought from the shop, or made from bought goods alone.
std::map<std::string, double, std::less<>> BoughtCosts() {
    std::map<std::string, double, std::less<>> costs;
    const auto offer = [&](const std::string& kind, double cost) {
        const auto [at, added] = costs.emplace(kind, cost);
        if (!added && cost < at->second - 1e-9) {
            at->second = cost;
            return true;
        }
        return added;
    };
    const auto sold = [&](const auto& table) {
        for (const auto& item : table.Items()) {
            if (item.canBuy && !item.IsEventItem() && item.price.Currency() == Kinds::kCoins)
                offer(item.kind, item.price.Value());
        }
    };
    sold(DataRegistry::RareItems());
    sold(DataRegistry::Fruits());
    sold(DataRegistry::Food());
    for (const Data::ShopTreasureItem& entry : DataRegistry::ShopTreasures().Items()) {
        if (entry.canBuy && !entry.IsEventItem() && entry.price.Currency() == Kinds::kCoins &&
            entry.meta.count > 0)
            offer(entry.meta.kind, double(entry.price.Value()) / entry.meta.count);
    }
    for (bool fell = true; fell;) {
        fell = false;
        for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
            if (craft.IsEventItem() || craft.result <= 0) continue;
            double total = 0;
            bool bought = true;
            for (const NKind& ingredient : craft.ingridients) {
                const auto found = costs.find(ingredient.kind);
                if (ingredient.kind == Kinds::kCoins) {
                    total += ingredient.count;
                } else if (found != costs.end()) {
                    total += found->second * ingredient.count;
                } else if (!ingredient.kind.empty() && ingredient.kind.find('_') != std::string::npos) {
                    bought = false;
                }
            }
            if (bought && !craft.ingridients.empty()) fell = offer(craft.kind, total / craft.result) || fell;
        }
    }
    return costs;
}

/// Every way that one thing turns into another: the shops', the tiger's, the festivals' and the trader's
/// sales, the storage's, the tiger's, the festivals' and the kcal exchange's purchases, and the recipes, each
/// made from what one money buys. Money is a kind without a prefix.
class Trades {
public:
    Trades() {
        Sales();
        Purchases();
        Crafts();
    }

    /// "Coins > ra_leaf > TigerCoins > ra_wood > Coins gives 1.13 for 1", for each round of at most five
    /// trades that brings its money back with a gain.
    std::vector<std::string> Gains() const {
        std::vector<std::string> gains;
        std::vector<std::size_t> path;
        const std::function<void(double)> walk = [&](double rate) {
            for (const auto& [to, step] : m_Edges[path.back()]) {
                if (to == path.front() && rate * step > 1 + 1e-6) {
                    std::vector<std::string> names;
                    names.reserve(path.size() + 1);
                    for (std::size_t node : path) names.push_back(m_Names[node]);
                    names.push_back(m_Names[to]);
                    gains.push_back(fmt::format("{} gives {:.2f} for 1", Join(names, " > "), rate * step));
                }
                // Each round is found once, from the first of its moneys.
                if (path.size() >= 5 || std::ranges::find(path, to) != path.end() ||
                    (IsMoney(to) && to < path.front()))
                    continue;
                // The trader comes a few times a day, so its trades are held only to what they cost in kcal.
                if (m_Names[to] == Kinds::kKcal) continue;
                path.push_back(to);
                walk(rate * step);
                path.pop_back();
            }
        };
        for (std::size_t money = 0; money < m_Names.size(); ++money) {
            if (!IsMoney(money)) continue;
            path = {money};
            walk(1);
        }
        return gains;
    }

    /// The most of a money that a unit of the kind sells for at once, 0 for nothing.
    double Worth(std::string_view kind, std::string_view money) const {
        const auto a = m_Index.find(kind);
        const auto b = m_Index.find(money);
        if (a == m_Index.end() || b == m_Index.end()) return 0;
        const auto found = m_Edges[a->second].find(b->second);
        return found == m_Edges[a->second].end() ? 0 : found->second;
    }

private:
    static std::string Money(const Price& price) {
        return price.Currency().empty() ? std::string(Kinds::kCoins) : price.Currency();
    }

    bool IsMoney(std::size_t node) const { return m_Names[node].find('_') == std::string::npos; }

    std::size_t Node(std::string_view name) {
        const auto [at, added] = m_Index.emplace(std::string(name), m_Names.size());
        if (added) {
            m_Names.emplace_back(name);
            m_Edges.emplace_back();
        }
        return at->second;
    }

    /// Keeps the best rate: how much of `to` a unit of `from` brings.
    void Add(std::string_view from, std::string_view to, double rate) {
        if (rate <= 0 || from == to || IsBlank(from) || IsBlank(to)) return;
        const std::size_t a = Node(from);
        const std::size_t b = Node(to);
        double& known = m_Edges[a][b];
        known = std::max(known, rate);
    }

    void Sell(const Price& price, const NKind& goods) {
        if (price.Value() > 0 && goods.count > 0)
            Add(Money(price), goods.kind, double(goods.count) / price.Value());
    }

    void Sales() {
        const auto shop = [&](const auto& table) {
            for (const auto& item : table.Items()) {
                if (item.canBuy) Sell(item.price, NKind{item.kind, 1});
            }
        };
        shop(DataRegistry::RareItems());
        shop(DataRegistry::Fruits());
        shop(DataRegistry::Food());
        shop(DataRegistry::Fertilizers());
        shop(DataRegistry::Decors());
        shop(DataRegistry::Tiles());
        shop(DataRegistry::Plants());
        shop(DataRegistry::Clothes());
        const auto bundles = [&](const auto& table) {
            for (const auto& item : table.Items()) {
                if (item.canBuy) Sell(item.price, IsBlank(item.meta.kind) ? NKind{item.kind, 1} : item.meta);
            }
        };
        bundles(DataRegistry::ShopTreasures());
        bundles(DataRegistry::Get<Data::TigerShopList>());
        for (const Data::FestivalShopItem& item : DataRegistry::Get<Data::FestivalShopItems>().Items())
            Sell(item.price, item.purchase);
        // The trader asks at least this many kcal for each unit.
        for (std::string_view kind : TravelOffers::BASIC_GOODS)
            Add(Kinds::kKcal, kind, 1 / TravelOffers::BASIC_PRICE_MIN);
        for (std::string_view kind : TravelOffers::ADVANCED_GOODS)
            Add(Kinds::kKcal, kind, 1 / TravelOffers::ADVANCED_PRICE_MIN);
    }

    void Purchases() {
        const auto storage = [&](const auto& table) {
            for (const auto& item : table.Items()) {
                if (item.sellPrice.Value() > 0) Add(item.kind, Money(item.sellPrice), item.sellPrice.Value());
            }
        };
        storage(DataRegistry::RareItems());
        storage(DataRegistry::Fruits());
        storage(DataRegistry::Food());
        storage(DataRegistry::Fertilizers());
        storage(DataRegistry::Decors());
        storage(DataRegistry::Tiles());
        storage(DataRegistry::Plants());
        storage(DataRegistry::Clothes());
        for (const Data::RareItem& item : DataRegistry::RareItems().Items()) {
            if (item.kcals > 0 && item.type == Data::ItemType::Cook) Add(item.kind, Kinds::kKcal, item.kcals);
        }
        for (const Data::TigerExchangeListItem& row : DataRegistry::Get<Data::TigerExchangeList>().Items()) {
            for (const auto& pack : row.pack_prices_list) {
                if (pack.price_resource_count > 0)
                    Add(row.kind, Kinds::kTigerCoins,
                        double(pack.reward_tcoins_count) / pack.price_resource_count);
            }
        }
        // An order pays the good's sale in coins, as the storage does, and the festival's own money.
        for (const Data::FestivalInfo& festival : DataRegistry::Get<Data::Festivals>().Items()) {
            for (const auto* goods : {&festival.baseGoods, &festival.complexGoods}) {
                for (const std::string& kind : *goods) {
                    const auto* item = dynamic_cast<const Data::GoodsItem*>(StoredItem(kind));
                    if (item)
                        Add(kind, festival.currency,
                            item->festivalCurrencyCoinsReward * festival.coinsRewardCoeff);
                }
            }
        }
    }

    /// A recipe turns a money into what it makes, at the cost of the ingredients that the money buys or
    /// makes.
    void Crafts() {
        std::vector<std::size_t> moneys;
        for (std::size_t node = 0; node < m_Names.size(); ++node) {
            if (IsMoney(node)) moneys.push_back(node);
        }
        for (const std::size_t money : moneys) {
            std::map<std::string, double, std::less<>> costs;
            for (const auto& [to, rate] : m_Edges[money]) costs[m_Names[to]] = 1 / rate;
            for (bool fell = true; fell;) {
                fell = false;
                for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
                    if (craft.result <= 0 || craft.ingridients.empty()) continue;
                    double cost = 0;
                    for (const NKind& ingredient : craft.ingridients) {
                        const auto found = costs.find(ingredient.kind);
                        double each = found == costs.end() ? -1 : found->second;
                        if (ingredient.kind == m_Names[money]) each = 1;
                        cost = each >= 0 && cost >= 0 ? cost + each * ingredient.count : -1;
                    }
                    if (cost <= 0) continue;
                    const double each = cost / craft.result;
                    const auto [at, added] = costs.emplace(craft.kind, each);
                    if (added || each < at->second * (1 - 1e-9)) {
                        at->second = each;
                        fell = true;
                    }
                }
            }
            for (const auto& [kind, cost] : costs) Add(m_Names[money], kind, 1 / cost);
        }
    }

    std::map<std::string, std::size_t, std::less<>> m_Index;
    std::vector<std::string> m_Names;
    /// For each thing, what it turns into and how much of it a unit brings.
    std::vector<std::map<std::size_t, double>> m_Edges;
};

// No chain of trades brings back more money than it began with: buying in any shop for any money, making,
// and selling to the storage, the tiger, a festival's orders or the kcal exchange. A bundle of the news,
// which is bought whole, sells back for less than it costs.
void NoTradeGoesRoundAtAProfit(const Content&, Faults& faults) {
    const Trades trades;
    for (const std::string& gain : trades.Gains()) faults.push_back("content/tables: " + gain);
    int row = 0;
    for (const Data::NewsOfferInfo& offer : DataRegistry::Get<Data::NewsOffers>().Items()) {
        ++row;
        double back = 0;
        for (const NKind& goods : offer.items)
            back += goods.count * trades.Worth(goods.kind, offer.realPrice.kind);
        if (back < offer.realPrice.count) continue;
        faults.push_back(
            fmt::format("{}, row {}, member realPrice: what it holds sells back for {:.0f}, no less "
                        "than its price {} {}",
                        Data::TableFile(Data::NewsOffers::kName), row, back, offer.realPrice.count,
                        offer.realPrice.kind));
    }
}

// A recipe whose every ingredient the shop sells, or can be made from what it sells, makes what sells for no
// more than those purchases: otherwise buying, crafting and selling would make coins out of nothing.
void NoCraftSellsForMoreThanItsPurchases(const Content&, Faults& faults) {
    const auto costs = BoughtCosts();
    int row = 0;
    for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
        ++row;
        const Data::StorageItem* product = StoredItem(craft.kind);
        const Data::BuildingItem* building = DataRegistry::GetBuildingItem(craft.building);
        if (craft.IsEventItem() || (building && IsOfTimedEvent(*building)) || !product ||
            product->sellPrice.Currency() != Kinds::kCoins)
            continue;
        double spent = 0;
        bool bought = !craft.ingridients.empty();
        for (const NKind& ingredient : craft.ingridients) {
            const auto found = costs.find(ingredient.kind);
            if (ingredient.kind == Kinds::kCoins) {
                spent += ingredient.count;
            } else if (found != costs.end()) {
                spent += found->second * ingredient.count;
            } else if (ingredient.kind.find('_') != std::string::npos) {
                bought = false;
            }
        }
        const int earned = product->sellPrice.Value() * craft.result;
        if (!bought || earned <= spent + 1e-9) continue;
        faults.push_back(fmt::format(
            "{}, member result: {} {} sell for {}C, but what they take can be bought "
            "for {:.0f}C",
            RowPlace(Data::Crafts::kName, row, craft.kind), craft.result, craft.kind, earned, spent));
    }
}

// Every good of the ordinary game serves for something besides being sold: a recipe, a payment, a quest or an
// order; and whatever of these asks for a good has it come from the ordinary game. What only a timed event
// makes is that event's own, but a good that nothing makes and nothing takes is shown for nothing.
void EveryGoodHasAUse(const Content&, Faults& faults) {
    const Reach reach;
    Names used;
    const auto use = [&](std::span<const NKind> amounts) {
        for (const NKind& amount : amounts) used.insert(amount.kind);
    };
    for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
        const Data::BuildingItem* building = DataRegistry::GetBuildingItem(craft.building);
        if (!craft.IsEventItem() && !(building && IsOfTimedEvent(*building))) use(craft.ingridients);
    }
    for (const Data::BuildingItem& building : DataRegistry::WorkshopItems().Items()) use(building.startPrice);
    for (const Data::ToolItem& tool : DataRegistry::Tools().Items()) use(tool.price);
    for (const Data::ResearchItem& research : DataRegistry::Get<Data::Researches>().Items()) {
        if (!research.IsEventItem()) use(std::span(&research.price, 1));
    }
    for (const Data::FestivalInfo& festival : DataRegistry::Get<Data::Festivals>().Items()) {
        used.insert(festival.baseGoods.begin(), festival.baseGoods.end());
        used.insert(festival.complexGoods.begin(), festival.complexGoods.end());
    }
    for (const Data::Quest& quest : DataRegistry::Get<Data::Quests>().Items()) {
        for (const Data::QuestTarget& target : quest.targets) {
            if (target.action.starts_with("ac_sell_")) continue;
            const Quests::QuestTarget live(target);
            for (const StringId& kind : live.Kinds()) used.insert(kind.ToString());
        }
    }
    Names eventMade;
    for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
        const Data::BuildingItem* building = DataRegistry::GetBuildingItem(craft.building);
        if (craft.IsEventItem() || (building && IsOfTimedEvent(*building))) eventMade.insert(craft.kind);
    }
    const auto demand = [&](const auto& table) {
        int row = 0;
        for (const auto& item : table.Items()) {
            ++row;
            if (item.IsEventItem()) continue;
            const std::string place = RowPlace(std::decay_t<decltype(table)>::kName, row, item.kind);
            const bool had = reach.Have(item.kind) < Reach::kNever;
            if (had && !used.contains(item.kind))
                faults.push_back(fmt::format("{}: nothing takes it but the storage's sale", place));
            else if (!had && used.contains(item.kind))
                faults.push_back(
                    fmt::format("{}: it is asked for, but it cannot be had outside timed events", place));
            else if (!had && !eventMade.contains(item.kind))
                faults.push_back(fmt::format("{}: nothing gives it and nothing takes it", place));
        }
    };
    demand(DataRegistry::RareItems());
    demand(DataRegistry::Fruits());
}

int LevelOf(const Requirements& requirements) {
    int level = 1;
    for (const Requirement& requirement : requirements) {
        if (requirement.type == Requirement::Type::Level) level = std::max(level, requirement.Number());
    }
    return level;
}

// Each level after the first opens something new: a recipe, a building, a seed, a tree, a bed, a good of the
// shop, a tool, a research or a gift to ask for.
void EveryLevelUnlocksSomething(const Content&, Faults& faults) {
    std::set<int> unlocking;
    const auto add = [&](const Requirements& requirements) { unlocking.insert(LevelOf(requirements)); };
    const auto addAll = [&](const auto& table) {
        for (const auto& item : table.Items()) {
            if (!item.IsEventItem()) add(item.requirements);
        }
    };
    addAll(DataRegistry::Crafts());
    addAll(DataRegistry::Plants());
    addAll(DataRegistry::Food());
    addAll(DataRegistry::Fertilizers());
    addAll(DataRegistry::Decors());
    addAll(DataRegistry::Tiles());
    addAll(DataRegistry::RareItems());
    addAll(DataRegistry::ShopTreasures());
    addAll(DataRegistry::Get<Data::Researches>());
    for (const Data::BuildingItem& building : DataRegistry::WorkshopItems().Items())
        add(building.requirements);
    for (const Data::ToolItem& tool : DataRegistry::Tools().Items()) add(tool.requirements);
    for (const Data::ClothesItem& clothes : DataRegistry::Clothes().Items()) add(clothes.requirements);
    for (const auto& gift : DataRegistry::Get<Data::MailboxRequestedGifts>().Items()) add(gift.requirements);
    for (const Data::FruitTreeItem& tree : DataRegistry::FruitTrees().Items()) {
        if (!tree.requirements.empty()) add(tree.requirements.front());
    }
    for (const Data::FlowerbedItem& bed : DataRegistry::Flowerbeds().Items()) {
        if (!bed.requirements.empty()) add(bed.requirements.front());
    }
    for (const Data::PromotionItem& level : DataRegistry::Promotions().Items()) {
        if (level.level >= 2 && !unlocking.contains(level.level))
            faults.push_back(fmt::format("{}: level {} unlocks nothing",
                                         Data::TableFile(Data::Promotions::kName), level.level));
    }
}

constexpr std::array kRules = {
    EveryTableIsRead,
    KindsExist,
    KindsCanBeShown,
    TextsAndPicturesExist,
    LanguagesAgree,
    SoundsResolve,
    AreaBuildingsThatGoOpenTheirArea,
    BuildingsStandWhereTheirLevelReaches,
    ReplacementsComeAfterSteps,
    BuildingGroupsAreNamed,
    ToolLevelsRiseByOne,
    NoGoldWhereNothingLogsIt,
    RecipesFitTheCraftDialog,
    EveryBackpackLevelHasATrader,
    QuestTargetsCanAdvance,
    EveryQuestIsReachable,
    AchievementsFillTheirCategories,
    NothingSellsAtAProfit,
    EverythingAskedCanBeHad,
    NoCraftSellsForMoreThanItsPurchases,
    NoTradeGoesRoundAtAProfit,
    EveryGoodHasAUse,
    FestivalGoodsCanBeOrdered,
    OrdersHaveWhatTheyDraw,
    EveryLevelUnlocksSomething,
};

}  // namespace

Faults Check(const Content& content) {
    Faults faults;
    for (const auto rule : kRules) rule(content, faults);
    return faults;
}

}  // namespace quoffles
