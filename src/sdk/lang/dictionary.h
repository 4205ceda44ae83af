#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdk/lang/locale.h"

// The texts of a language lie in content/lang/<locale in lower case>/, one JSON file a subject:
// en/shop.json and ru/shop.json. Nested objects only group; a key is unique in its whole language.

namespace quoffles::Lang {

using Dictionary = std::map<std::string, std::string, std::less<>>;

/// Merges every file of a language. Throws, naming the file, when one is malformed or repeats a key,
/// and when the language has no texts.
Dictionary ReadDictionary(Locale locale);

/// Adds the texts of one file. Values that are neither texts nor objects are skipped.
void AddTexts(Dictionary& dictionary, std::string_view json);

}  // namespace quoffles::Lang
