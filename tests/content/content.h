#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/lang/dictionary.h"
#include "tests/content/mention.h"

namespace quoffles {

/// One line for each thing that is wrong, with its place.
using Faults = std::vector<std::string>;

/// What the rules look at besides the tables, which they get from DataRegistry.
struct Content {
    /// Reads the shipped texts, and gathers the mentions of every registered table.
    Content();

    /// Adds what the game's source files mention.
    void ScanSources();
    void Add(const std::vector<Mention>& more) { mentions.insert(mentions.end(), more.begin(), more.end()); }

    std::vector<Mention> mentions;
    std::map<Lang::Locale, Lang::Dictionary> languages;
};

/// Runs every rule.
Faults Check(const Content& content);

}  // namespace quoffles
