/*
 * Finds the names of texts, pictures, clips and sounds that C++ source passes as literals, and
 * tells where each is mentioned. The source is cut into tokens, and a token that matches the table
 * of takers and is followed by a bracket is read as a call. Its arguments are split at the
 * outermost commas, and the literals in the one that matters become names, with the taker's prefix
 * put before them. Tokens are views into the source, and line numbers are counted from their
 * addresses, so the source text must stay in place throughout.
 */
#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "tests/content/mention.h"

namespace quoffles {
namespace {

enum class Form {
    Single,
    SpaceSeparated,
    Numbered,  ///< The next argument tells how many there are: "drop", 3 is drop1 to drop3.
};

/// A function that takes a name which must exist, or a class that is made from one. Its members follow a
/// call's reading, not their sizes.
struct Taker {  // NOLINT(clang-analyzer-optin.performance.Padding)
    // Compared with a whole token, qualifiers included, so "Text" does not match ui::Text and each
    // spelling needs its own row.
    std::string_view name;
    // Counted from zero: the 2 of MenuButton means its third argument.
    std::size_t argument;
    Role role;
    // Put before each name found: PlaySFX("drop") mentions "SFX/drop".
    std::string_view prefix = {};
    Form form = Form::Single;
};

constexpr Taker kTakers[] = {
    {"GetDefaultProgress", 0, Role::TextKey},
    {"Lang::GetMultiString", 0, Role::TextKey, "", Form::SpaceSeparated},
    {"Lang::GetPatternString", 0, Role::TextKey},
    {"Lang::GetReplaceString", 0, Role::TextKey},
    {"Lang::GetString", 0, Role::TextKey},
    {"ShowSimpleInfo", 0, Role::TextKey},
    {"LocalizedTextLabel", 0, Role::TextKey},
    {"Text", 0, Role::TextKey},
    {"ui::Text", 0, Role::TextKey},
    {"TextButton", 0, Role::TextKey},
    {"MenuButton", 2, Role::TextKey},
    {"ui::TextButton", 0, Role::TextKey},
    {"EmptyNote", 0, Role::TextKey},
    {"ui::EmptyNote", 0, Role::TextKey},
    {"LockedNote", 0, Role::TextKey},
    {"ui::LockedNote", 0, Role::TextKey},
    {"Tab", 0, Role::TextKey},
    {"ui::Tab", 0, Role::TextKey},
    {"Title", 0, Role::TextKey},
    {"GetSprite", 0, Role::Picture},
    {"KitSprite", 0, Role::Picture},
    {"Picture", 0, Role::Picture},
    {"ui::Picture", 0, Role::Picture},
    {"Portrait", 0, Role::Picture},
    {"ui::Portrait", 0, Role::Picture},
    {"Slot", 0, Role::Picture},
    {"ui::Slot", 0, Role::Picture},
    {"IconButton", 0, Role::Picture},
    {"ui::IconButton", 0, Role::Picture},
    {"AddBackground", 1, Role::Picture},
    {"LoadSprite", 0, Role::Picture},
    {"Images::GetImage", 1, Role::Picture},
    {"Images::Load", 1, Role::Picture},
    {"GetClip", 0, Role::Clip},
    {"LoadClip", 0, Role::Clip},
    {"PlaySFX", 0, Role::SoundId, "SFX/"},
    {"StopSFX", 0, Role::SoundId, "SFX/"},
    {"PlayRandomSFX", 0, Role::SoundId, "SFX/", Form::Numbered},
    {"PlayVoice", 0, Role::VoiceId, "Voice/"},
    {"PlayRandomVoice", 0, Role::VoiceId, "Voice/", Form::Numbered},
};

/// A name with its qualifiers, a number, a literal with its quotes, or one other character.
using Token = std::string_view;
using Tokens = std::span<const Token>;

// The length up to and including the first `closer` at or after `from`. If there is none, find
// gives the largest value and the minimum picks the other side, so the result is the whole rest of
// the code. The closer must not be longer than the code, as the subtraction is unsigned.
std::size_t LengthThrough(std::string_view code, std::string_view closer, std::size_t from) {
    return std::min(code.find(closer, from), code.size() - closer.size()) + closer.size();
}

// Measures the token at the start of `code`, which must not be empty. The result is at least one,
// which is what lets the loop in Tokenize end.
std::size_t TokenLength(std::string_view code) {
    if (code.starts_with("//")) return LengthThrough(code, "\n", 2);
    if (code.starts_with("/*")) return LengthThrough(code, "*/", 2);
    if (code.starts_with("R\"")) {
        // A raw string ends at its own delimiter: R"x(a)x" is closed by )x" and not by the first
        // quote inside it.
        return LengthThrough(code, fmt::format("){}\"", code.substr(2, code.find('(') - 2)), 2);
    }

    std::size_t end = 0;
    if (code[0] == '"' || code[0] == '\'') {
        // A backslash takes the next character along, so an escaped quote does not end the
        // literal. That step may land one past the end of unfinished code, hence the minimum
        // below.
        for (end = 1; end < code.size() && code[end] != code[0];) end += code[end] == '\\' ? 2 : 1;
        return std::min(end + 1, code.size());
    }
    const bool isNumber = std::isdigit(static_cast<unsigned char>(code[0]));
    while (end < code.size()) {
        const auto next = static_cast<unsigned char>(code[end]);
        // Tested before single characters so that ui::Text stays one token, while a lone colon, as
        // in a ternary, becomes a token of its own.
        if (code.substr(end).starts_with("::")) {
            // Both colons are taken at once.
            end += 2;
        } else if (std::isalnum(next) || next == '_' || (isNumber && next == '\'')) {
            ++end;
        } else {
            break;
        }
    }
    // Nothing matched means a space, bracket or operator character, which is a token of length
    // one.
    return std::max<std::size_t>(end, 1);
}

std::vector<Token> Tokenize(std::string_view code) {
    std::vector<Token> tokens;
    while (!code.empty()) {
        const Token token = code.substr(0, TokenLength(code));
        code.remove_prefix(token.size());
        // Comments and blanks are dropped here, so neighbours in the list are neighbours in
        // meaning, and a call inside a comment is not seen.
        if (!IsBlank(token) && !token.starts_with("//") && !token.starts_with("/*")) tokens.push_back(token);
    }
    return tokens;
}

/// Splits at the `separators` outside brackets, and stops at a bracket that closes what was open before.
std::vector<Tokens> SplitOutermost(Tokens tokens, std::string_view separators) {
    // There is at least one piece, though it may be empty, as for a call without arguments. For
    // the tokens after the first bracket of f(a, g(b, c)) the pieces are a and g(b, c): the inner
    // comma lies at depth 1, and the last bracket takes the depth to -1 and ends the walk.
    std::vector<Tokens> pieces;
    auto start = tokens.begin();
    auto token = start;
    for (int depth = 0; token != tokens.end(); ++token) {
        if (Contains("([{", *token)) ++depth;
        if (Contains(")]}", *token) && --depth < 0) break;
        if (depth == 0 && Contains(separators, *token))
            pieces.emplace_back(std::exchange(start, token + 1), token);
    }
    pieces.emplace_back(start, token);
    return pieces;
}

/// An argument's value if it is a literal, and those of `a ? "b" : "c"` or `{"b", "c"}`. What is put
/// together at run time can't be known here.
std::vector<std::string> LiteralValues(Tokens argument) {
    // The opening brace is skipped so that the list's commas lie at depth 0; its closing brace
    // then ends the split.
    const bool isList = !argument.empty() && argument.front() == "{";
    std::vector<std::string> values;
    for (Tokens piece : SplitOutermost(argument.subspan(isList), "?:,")) {
        // Only a piece that is one plain literal counts, so "a" + x gives nothing. The quotes are
        // cut off, and escapes stay as written.
        if (piece.size() == 1 && piece[0].starts_with('"'))
            values.emplace_back(piece[0].substr(1, piece[0].size() - 2));
    }
    return values;
}

std::vector<std::string> NamesPassed(const Taker& taker, std::span<const Tokens> arguments) {
    // A call with too few arguments, such as another overload, mentions nothing.
    if (taker.argument >= arguments.size()) return {};
    const bool hasCount = taker.form == Form::Numbered && taker.argument + 1 < arguments.size();
    // A count that is not a literal number is taken as 1, so that at least the first of the series
    // is mentioned. Zero stands for no numbering, and the name is then used as it is.
    const int count = hasCount ? ParseNumber<int>(arguments[taker.argument + 1][0]).value_or(1) : 0;

    std::vector<std::string> names;
    for (const std::string& value : LiteralValues(arguments[taker.argument])) {
        if (taker.form == Form::SpaceSeparated) {
            std::ranges::copy(Split(value, " "), std::back_inserter(names));
        } else if (count == 0) {
            names.push_back(value);
        }
        // Runs only for numbered names: "drop" with a count of 3 gives drop1, drop2 and drop3.
        for (int number = 1; number <= count; ++number) names.push_back(value + std::to_string(number));
    }
    return names;
}

/// Those of a call, without those of the calls among its arguments.
std::vector<std::string> PlaceholdersPassed(std::span<const Tokens> arguments) {
    std::string literals;
    for (Tokens argument : arguments) {
        int depth = 0;
        for (Token token : argument) {
            // Only round brackets count, so literals in a braced list of replacements are included
            // while those inside a nested call are not.
            depth += (token == "(") - (token == ")");
            if (depth == 0 && token.starts_with('"')) literals += token;
        }
    }
    return PlaceholdersIn(literals);
}

}  // namespace

std::vector<Mention> MentionsInCode(std::string_view file, std::string_view code) {
    std::vector<Mention> mentions;
    const std::vector<Token> tokens = Tokenize(code);
    // Stopping two short of the end keeps both tokens[i + 1] and tokens[i + 2] in range for the
    // bracket test. Nested calls need no recursion, as the loop comes to their names in turn.
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const Taker* taker = std::ranges::find(kTakers, tokens[i], &Taker::name);
        const std::size_t bracket = tokens[i + 1] == ">" ? i + 2 : i + 1;  // As in Add<Taker>("name").
        if (taker == std::end(kTakers) || tokens[bracket] != "(") continue;

        // The span runs to the end of the source; the split itself stops at the bracket that
        // closes this call.
        const std::vector<Tokens> arguments = SplitOutermost(Tokens(tokens).subspan(bracket + 1), ",");
        // Counts the newlines before the taker's name, so a call spread over several lines is
        // placed where its name stands.
        const auto line = 1 + std::count(code.data(), tokens[i].data(), '\n');
        for (const std::string& name : NamesPassed(*taker, arguments)) {
            mentions.push_back({taker->role, std::string(taker->prefix) + name,
                                fmt::format("{}:{}", file, line), PlaceholdersPassed(arguments)});
        }
    }
    return mentions;
}

}  // namespace quoffles
