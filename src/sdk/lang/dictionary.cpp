/*
 * Loads a language's JSON files into one flat map from key to text. ReadDictionary lists the
 * folder and passes each file to AddTexts, which parses it and lets AddGroup walk the nested
 * objects. An error on the way gives up the whole language, because the half-filled map is local
 * and is dropped.
 */
#include "sdk/lang/dictionary.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"

namespace quoffles::Lang {

namespace {

// Recurses into objects without keeping their names: {"shop": {"buy": "Buy"}} adds just "buy". The
// same key in two groups therefore clashes.
void AddGroup(Dictionary& dictionary, const Json& group) {
    for (const auto& [key, value] : group.AsObject()) {
        if (value.IsObject()) {
            AddGroup(dictionary, value);
        } else if (value.IsText() && !dictionary.emplace(key, value.AsText()).second) {
            // emplace keeps the first text and reports the clash, so a repeated key cannot
            // silently depend on the order of the files.
            throw FormatError(fmt::format("the key \"{}\" is used twice in this language", key));
        }
    }
}

}  // namespace

Dictionary ReadDictionary(Locale locale) {
    const ShippedFiles& shipped = Service<ShippedFiles>();
    const std::string folder = "content/lang/" + ToLower(LocaleName(locale));

    Dictionary dictionary;
    for (const std::string& name : shipped.List(folder)) {
        if (!name.ends_with(".json")) continue;
        const std::string file = fmt::format("{}/{}", folder, name);
        try {
            AddTexts(dictionary, shipped.Read(file));
        } catch (const FormatError& error) {
            // Rethrown with the path, since the parser and AddGroup do not know which file they
            // are reading.
            throw FormatError(fmt::format("{}: {}", file, error.what()));
        }
    }
    if (dictionary.empty()) throw FormatError(folder + ": the language has no texts");
    return dictionary;
}

void AddTexts(Dictionary& dictionary, std::string_view json) {
    AddGroup(dictionary, Json::Parse(json));
}

}  // namespace quoffles::Lang
