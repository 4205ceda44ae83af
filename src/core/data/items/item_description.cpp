/*
 * Builds the hint for a kind by trying plants, tools, tiles and decors in that order; the first
 * match chooses the wording. A kind found in none of them gets its translated description alone.
 * Amounts go through GetCurrencyValue, which groups their digits.
 */
#include "core/data/items/item_description.h"

#include <cstdint>
#include <cstdlib>

#include "core/data/data_registry.h"
#include "sdk/lang/lang.h"

namespace quoffles::Utils {
namespace {

std::string DescribePlant(const Data::PlantItem& plant) {
    return Lang::GetReplaceString(
        "shop_plant_hint",
        {{"__TIME__", Lang::GetTimeDesc(plant.growTime, false, false)},
         {"__HARVEST__", Lang::GetString(plant.fruit) + ": " + GetCurrencyValue(plant.harvest)}});
}

std::string DescribeTool(const Data::ToolItem& tool) {
    std::string text = Lang::GetString(tool.DescriptionKey());
    // A tool of level 0 has no effect line.
    if (tool.level >= 1) {
        text += "\n" + Lang::GetReplaceString(tool.EffectKey(), "__COUNT__", std::to_string(tool.period));
    }
    return text;
}

const Data::IComfort* FindComfort(std::string_view kind) {
    if (const auto* tile = DataRegistry::Tiles().FindItem(kind)) return tile;
    return DataRegistry::GetDecorItem(kind);
}

}  // namespace

std::string GetItemDescription(std::string_view kind) {
    if (const auto* plant = DataRegistry::GetPlantItem(kind)) return DescribePlant(*plant);
    if (const auto* tool = DataRegistry::Tools().FindItem(kind)) return DescribeTool(*tool);

    std::string description = Lang::GetString(Kinds::DescriptionKey(kind));
    if (const auto* decoration = FindComfort(kind)) {
        const std::string points = GetCurrencyValue(decoration->comfort, true);
        return Lang::GetReplaceString("shop_comfort_hint", "__POINTS__", points) + "\n" + description;
    }
    return description;
}

std::string GetCurrencyValue(int value, bool isSign) {
    // Widened before abs, because the magnitude of the lowest int doesn't fit an int.
    std::string digits = std::to_string(std::abs(std::int64_t{value}));
    // Goes from right to left so that an insertion doesn't shift the places still to come: 1234567
    // is split at 4 and then at 1, while 999 starts at 0 and stays whole.
    for (auto end = std::ssize(digits) - 3; end > 0; end -= 3) digits.insert(end, "\u2009");
    return (value < 0 ? "-" : isSign ? "+" : "") + digits;
}

}  // namespace quoffles::Utils
