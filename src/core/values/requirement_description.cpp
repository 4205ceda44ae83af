/*
 * Turns a requirement's type and value into the localized line that a player reads. Each branch
 * fills one language key, either with the number or with a title pattern built from the value.
 */
#include "core/values/requirement.h"
#include "engine/base/text.h"
#include "sdk/lang/lang.h"

namespace quoffles {

std::string Requirement::GetDesc() const {
    // The no-break space keeps the number on one line with the word after it.
    const std::string number = value + "\u00a0";
    switch (type) {
        case Type::Level:
            return Lang::GetReplaceString("req_level", "__LEVEL__", number);
        case Type::RareItem:
        case Type::Flowerbed:
        case Type::FruitTree:
            return Lang::GetPatternString("req_rare", "__TITLE__", value, true);
        case Type::Building:
            // The title key is the value without its colons, so "mill:2" looks up "mill2".
            return Lang::GetPatternString("req_build", "__TITLE__", ReplaceAll(value, ":", ""), true);
        case Type::Decor:
            return Lang::GetReplaceString("req_decor", "__VALUE__", number);
        case Type::Science:
            return Lang::GetPatternString("req_science", "__TITLE__", value, true);
        case Type::Expansion:
            // A value of "12" names the title "expansion12".
            return Lang::GetPatternString("req_expansion", "__TITLE__", "expansion" + value, true);
        case Type::ChestLevel:
            return Lang::GetReplaceString("req_chest", "__LEVEL__", number);
        case Type::Vip:
            return Lang::GetReplaceString("req_vip", "__LEVEL__", number);
        case Type::EventLevel:
            return Lang::GetReplaceString("req_event_level", "__LEVEL__", number);
        case Type::Soon:
            return Lang::GetString("coming_soon");
        case Type::Quest:
            throw std::logic_error("Lang label is not defined");
    }
    throw std::invalid_argument("Unexpected match case");
}

}  // namespace quoffles
