#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quoffles {

class Json;

/// What a text in a table or in the code stands for.
enum class Role {
    NewKind,     ///< Brings a kind into being, which then needs a picture, a name and a description.
    HiddenKind,  ///< Brings a kind into being that the player never sees.
    Kind,
    TextKey,
    Picture,
    SoundId,  ///< As the sound engine knows it: "SFX/drop1".
    VoiceId,  ///< A sound id that has a variant for each language.
    Clip,     ///< The address of a baked sound.
    Other,    ///< Nothing to check.
};

struct Mention {
    Role role;
    std::string name;
    std::string place;
    std::vector<std::string> placeholders;  ///< Those that the code fills into a text.
};

/// `rows` is the table as DataTable::Describe gives it.
std::vector<Mention> MentionsInTable(std::string_view table, const Json& rows);
/// The literals that C++ code passes to the functions that take a text key, a picture or a sound.
std::vector<Mention> MentionsInCode(std::string_view file, std::string_view code);
/// The kinds that exist without a row.
std::vector<Mention> KindsWithoutTable();

/// The "__NAME__"s and "{0}"s of a text, sorted, each once.
std::vector<std::string> PlaceholdersIn(std::string_view text);

}  // namespace quoffles
