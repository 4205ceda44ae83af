#include <algorithm>

#include <fmt/core.h>

#include "core/data/registry/table_store.h"
#include "core/values/kinds.h"
#include "core/values/requirement.h"
#include "engine/base/text.h"
#include "tests/content/mention.h"

namespace quoffles {
namespace {

// Without a line here, a row's "kind" is a NewKind, the kind of an amount or a drop is a Kind, and so is
// any other text that has the prefix of a family.
constexpr struct {
    std::string_view table;
    std::string_view member;  ///< At any depth.
    Role role;
} kMemberRoles[] = {
    {"achievements", "kind", Role::Kind},
    {"bee_boxes", "kind", Role::HiddenKind},
    {"bee_levels", "kind", Role::Kind},
    {"bee_references", "kind", Role::Kind},
    {"bee_special_seasons", "name", Role::Other},
    {"crab_traps", "kind", Role::Kind},
    {"crafts", "building", Role::Kind},
    {"crafts", "kind", Role::Kind},
    {"daily_gifts", "kind", Role::Other},
    {"decors", "garbageMirror", Role::Kind},
    {"drops", "kinds", Role::Kind},
    {"event_station_settings", "kind", Role::Other},
    {"event_station_settings", "ordersLabels", Role::TextKey},
    {"expansions", "building", Role::Kind},
    // An offer of a festival's stall shows its own name over the picture of what it sells.
    {"festival_shop_items", "kind", Role::TextKey},
    {"festival_shop_items", "shop", Role::Kind},
    {"festivals", "orderLabels", Role::TextKey},
    {"expansions", "content", Role::Kind},
    {"expansions", "unlockDetails", Role::NewKind},
    {"fertilizers", "effect", Role::Other},
    // A crab order is shown by its crabs; only the surprise order has a name and picture of its own.
    {"fishing_orders", "kind", Role::Other},
    {"food", "effect", Role::Other},
    {"flowerbeds", "fertilizer", Role::Kind},
    {"flowerbeds", "fruit", Role::Kind},
    {"fruit_trees", "fruit", Role::Kind},
    {"game_events", "baseGoods", Role::Kind},
    {"game_events", "complexGoods", Role::Kind},
    {"game_events", "currency", Role::NewKind},
    {"game_events", "eventGoods", Role::Kind},
    {"game_events", "goodsProbabilities", Role::Other},
    {"game_events", "nameLabel", Role::TextKey},
    {"garbages", "ReplaceOnExpiration", Role::Kind},
    {"garbages", "tool", Role::Kind},
    {"gold_shop_items", "kind", Role::Kind},
    {"guest_house_levels", "kind", Role::Kind},
    {"loot_boxes", "kind", Role::HiddenKind},
    {"mines", "kind", Role::Kind},
    {"news", "banner", Role::Picture},
    {"news_offers", "banner", Role::Picture},
    {"plants", "fruit", Role::Kind},
    {"puzzles", "kind", Role::Other},
    {"promotions", "beeFoodGoodsGroupsMinCount", Role::Other},
    {"promotions", "beeFoodGoodsGroupsProbabilities", Role::Other},
    {"promotions", "cookingFestivalGroupProbabilities", Role::Other},
    {"promotions", "craftingFestivalGroupProbabilities", Role::Other},
    {"promotions", "tailorCompetitionGroupProbabilities", Role::Other},
    {"quests", "activates_by", Role::Other},
    {"quests", "icon", Role::Picture},
    {"quests", "name", Role::Other},
    {"quests", "npc_appearance", Role::Kind},
    {"quests", "open_type", Role::Other},
    {"quests", "prev", Role::Other},
    {"quests", "quest_desc", Role::TextKey},
    {"quests", "story", Role::Other},
    {"quests", "targets", Role::Other},
    {"researches", "building", Role::Kind},
    {"shop_treasures", "kind", Role::HiddenKind},
    {"shop_treasures", "origin", Role::Kind},
    {"shop_treasures", "param", Role::Kind},
    {"sounds", "clip", Role::Clip},
    {"sounds", "key", Role::Other},
    {"tailor_competitions", "currency", Role::NewKind},
    {"tailor_competitions", "ordersLabels", Role::Other},
};

constexpr const char* kKindsWithoutTable[] = {
    Kinds::kBeeCoins,
    Kinds::kCoins,
    Kinds::kComfort,
    Kinds::kEnergy,
    Kinds::kEventCoins,
    Kinds::kExp,
    Kinds::kFestival,
    Kinds::kGold,
    Kinds::kKcal,
    Kinds::kRag,
    Kinds::kTigerCoins,
    // Unlimited energy for a while, which the sale groups sell; its count is seconds.
    "Energy_Infinite",
    // The fairs' currency, which the player's storage keeps.
    "ScaryCoins",
    // The festivals' currencies, which the player's storage keeps.
    "CookingCoins",
    "CraftingCoins",
};

bool HasFamilyPrefix(std::string_view text) {
    using namespace Kinds;
    constexpr std::array kFamilies = {IsBuilding, IsClothes, IsDecor,          IsFertilizer, IsFood, IsFruit,
                                      IsGarbage,  IsGiftBox, IsGreenhouseItem, IsLootbox,    IsLure, IsPlant,
                                      IsRare,     IsTile};
    return std::ranges::any_of(kFamilies, [=](auto isOfFamily) { return isOfFamily(text); });
}

bool IsRequirement(const Json& json) {
    return json.IsObject() && json.AsObject().size() == 2 && json["type"].IsText() && json["value"].IsText();
}

/// Gathers the mentions of one row.
struct RowWalk {
    std::string_view table;
    const Json& rows;
    std::size_t row;
    std::vector<Mention>& mentions;

    void Visit(const Json& json, const std::string& path, std::optional<Role> role) {
        if (role == Role::Other) return;
        if (json.IsText()) {
            if (role || HasFamilyPrefix(json.AsText())) Add(role.value_or(Role::Kind), json.AsText(), path);
        } else if (json.IsArray()) {
            std::size_t index = 0;
            for (const Json& element : json.AsArray())
                Visit(element, fmt::format("{}[{}]", path, index++), role);
        } else if (IsRequirement(json)) {
            VisitRequirement(FromJson<Requirement>(json), path);
        } else if (json.IsObject()) {
            for (const auto& [name, value] : json.AsObject()) VisitMember(name, value, path, role);
        }
    }

    void VisitMember(const std::string& name, const Json& value, const std::string& path,
                     std::optional<Role> role) {
        if (path.empty()) {
            // The repair of a ruin waits for the area under it to open, and names that area.
            if (table == "expansions" && name == "id" && value.IsNumber())
                Add(Role::TextKey, fmt::format("expansion{}", value.AsInt()), name);
            // A quest's post comes from a friend of the valley, whose name the mailbox shows.
            if (table == "quests" && (name == "mail_prize" || name == "start_mail_prize") &&
                value.IsArray() && !value.AsArray().empty() && value.AsArray().front().IsText())
                Add(Role::TextKey, value.AsArray().front().AsText(), name + "[0]");
            Visit(value, name,
                  ListedRole(name, name == "kind" ? std::optional(Role::NewKind) : std::nullopt));
        } else if (name == "kind") {
            // In the file this is part of the amount's text, and no member of its own.
            Visit(value, path, role.value_or(Role::Kind));
        } else {
            Visit(value, path + "." + name, ListedRole(name, std::nullopt));
        }
    }

    void VisitRequirement(const Requirement& requirement, const std::string& path) {
        using enum Requirement::Type;
        switch (requirement.type) {
            case RareItem:
            case Flowerbed:
            case FruitTree:
            case Science:
                return Add(Role::Kind, requirement.value, path);
            case Building:
                Add(Role::Kind, requirement.BuildingAndLevel().first, path);
                return Add(Role::TextKey, ReplaceAll(requirement.value, ":", ""), path);
            case Expansion:
                return Add(Role::TextKey, "expansion" + requirement.value, path);
            default:
                return;
        }
    }

    std::optional<Role> ListedRole(std::string_view member, std::optional<Role> otherwise) const {
        for (const auto& listed : kMemberRoles) {
            if (listed.table == table && listed.member == member) return listed.role;
        }
        return otherwise;
    }

    void Add(Role role, const std::string& name, const std::string& path) {
        if (!name.empty()) mentions.push_back({role, name, Data::PlaceInTable(table, rows, row, path)});
    }
};

}  // namespace

std::vector<Mention> MentionsInTable(std::string_view table, const Json& rows) {
    std::vector<Mention> mentions;
    for (std::size_t row = 0; row < rows.AsArray().size(); ++row) {
        RowWalk{table, rows, row, mentions}.Visit(rows.AsArray()[row], "", std::nullopt);
    }
    return mentions;
}

std::vector<Mention> KindsWithoutTable() {
    std::vector<Mention> mentions;
    for (const char* kind : kKindsWithoutTable)
        mentions.push_back({Role::NewKind, kind, "the kinds without a table"});
    return mentions;
}

}  // namespace quoffles
