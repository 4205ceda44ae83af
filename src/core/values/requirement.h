#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/signal.h"

namespace quoffles {

class Json;
enum class JsonMode;

/// A condition on the player's progress that gates an item, a recipe, a building or an offer.
struct Requirement {
    enum class Type {
        Level,
        RareItem,
        Building,  ///< "bl_oven" is finished, or "bl_bee_garden:2" is finished and of that level.
        Decor,     ///< Comfort points.
        Science,
        Expansion,
        ChestLevel,
        Vip,        ///< Never met.
        Flowerbed,  ///< Never met.
        FruitTree,  ///< Never met.
        EventLevel,
        Soon,  ///< Never met.
        Quest,
    };

    Type type = Type::Level;
    std::string value;

    Requirement() = default;
    Requirement(Type ofType, std::string ofValue) : type(ofType), value(std::move(ofValue)) {}
    /// From a word of the text form, such as "rare_item", in any letter case. Throws std::invalid_argument.
    Requirement(std::string_view typeWord, std::string ofValue);

    /// "level 5; building bl_oven; soon". Any other lone word is passed over.
    static std::vector<Requirement> ParseStringToArray(std::string_view text,
                                                       std::string_view separator = ";");

    /// "Level(5)", for messages.
    std::string ToString() const;

    /// Whether the player meets it. Throws FormatError when a value that must be a number is none.
    static bool TestRequirement(const Requirement& requirement);
    /// The unmet ones, in order.
    static std::vector<Requirement> TestRequirements(std::span<const Requirement> requirements);
    /// Whether all are met.
    static bool TestRequirements(std::span<const Requirement> requirements, std::vector<Requirement>& failed);

    /// What the player has to do, in their language. A quest has no such text: that throws.
    std::string GetDesc() const;

    /// The value of a type that takes a number. Throws FormatError.
    int Number() const;
    /// The value of a Building requirement: the kind, and the level or 0. Throws FormatError.
    std::pair<std::string, int> BuildingAndLevel() const;

    /// {"value": "5", "type": "Level"}
    static Requirement FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const Requirement&) const = default;
};

/// Conditions that must all hold. Converts to `std::span<const Requirement>`.
class Requirements {
public:
    Requirements() = default;
    Requirements(std::vector<Requirement> requirements) : m_Requirements(std::move(requirements)) {}

    static Requirements Parse(std::string_view text, std::string_view separator = ";") {
        return Requirement::ParseStringToArray(text, separator);
    }
    /// The form that Parse reads.
    std::string ToString() const;

    /// Requirement::TestRequirements tells which are not.
    bool AreMet() const;

    int Count() const { return static_cast<int>(m_Requirements.size()); }
    /// Throws std::out_of_range.
    const Requirement& operator[](int index) const { return m_Requirements.at(index); }
    auto begin() const { return m_Requirements.begin(); }
    auto end() const { return m_Requirements.end(); }

    /// Written as an array, and read from that or from the text form. Strict reading refuses the slips
    /// that Parse passes over and the numbers that would fail only when tested.
    static Requirements FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const Requirements&) const = default;

private:
    std::vector<Requirement> m_Requirements;
};

class UnfulfilledRequirementException : public std::runtime_error {
public:
    explicit UnfulfilledRequirementException(Requirement unmet)
        : runtime_error("Unfulfilled requirement " + unmet.ToString()), requirement(std::move(unmet)) {}

    Requirement requirement;
};

/// Raised by a help button with the first unmet requirement of its entry.
using RequirementHelpEvent = Signal<const Requirement&>;

}  // namespace quoffles
