#include <set>

#include <fmt/core.h>

#include "core/data/board/buildings.h"
#include "core/data/board/expansions.h"
#include "core/data/board/npc.h"
#include "core/data/data_registry.h"
#include "core/data/production/crafts.h"
#include "core/data/production/researches.h"
#include "core/data/production/tools.h"
#include "core/data/sound/sound_data.h"
#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/platform/shipped_files.h"
#include "sdk/lang/lang.h"
#include "tests/content/content.h"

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

void KindsCanBeShown(const Content& content, Faults& faults) {
    for (const Mention& kind : content.mentions) {
        if (kind.role != Role::NewKind) continue;
        DemandPicture(kind, faults);
        DemandText(content, kind, faults);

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

// A player owns level 0 of every tool from the start, and the forge offers the next level from there.
void ToolTypesBeginAtLevelZero(const Content&, Faults& faults) {
    Names types;
    Names started;
    for (const Data::ToolItem& tool : DataRegistry::Tools().Items()) {
        types.insert(tool.type);
        if (tool.level == 0) started.insert(tool.type);
    }
    for (const std::string& type : types) {
        if (!started.contains(type))
            faults.push_back(fmt::format("{}: the tool type '{}' has no row of level 0",
                                         Data::TableFile(Data::Tools::kName), type));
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

constexpr std::array kRules = {
    EveryTableIsRead,
    KindsExist,
    KindsCanBeShown,
    TextsAndPicturesExist,
    LanguagesAgree,
    SoundsResolve,
    AreaBuildingsThatGoOpenTheirArea,
    ReplacementsComeAfterSteps,
    ToolTypesBeginAtLevelZero,
    NoGoldWhereNothingLogsIt,
    RecipesFitTheCraftDialog,
};

}  // namespace

Faults Check(const Content& content) {
    Faults faults;
    for (const auto rule : kRules) rule(content, faults);
    return faults;
}

}  // namespace quoffles
