/*
 * Gathers what the rules in Check compare: the names that tables and source code mention, and the
 * texts of each shipped language. Construction takes the tables and texts; ScanSources adds the
 * code.
 */
#include "tests/content/content.h"

#include <filesystem>
#include <regex>
#include <set>

#include "core/data/data_registry.h"
#include "engine/platform/shipped_files.h"
#include "sdk/lang/lang.h"

namespace quoffles {

Content::Content() : mentions(KindsWithoutTable()) {
    // Visits the tables registered so far, so registration has to come before a Content is made.
    for (const auto& [name, table] : DataRegistry::Tables()) Add(MentionsInTable(name, table->Describe()));
    for (Lang::Locale locale : Lang::ShippedLocales()) languages[locale] = Lang::ReadDictionary(locale);
}

void Content::ScanSources() {
    const std::filesystem::path root = QUOFFLES_SOURCE_DIR;
    const ShippedFiles project(root);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string file = entry.path().lexically_relative(root);
        Add(MentionsInCode(file, project.Read(file)));
    }
}

std::vector<std::string> PlaceholdersIn(std::string_view text) {
    static const std::regex kPlaceholder(R"(__[A-Z0-9]+(_[A-Z0-9]+)*__|\{[0-9]+\})");
    // The set drops repeats and sorts: "{1} __A__ {1}" gives "__A__", "{1}".
    const std::set<std::string> found(std::cregex_token_iterator(text.begin(), text.end(), kPlaceholder),
                                      std::cregex_token_iterator());
    return {found.begin(), found.end()};
}

}  // namespace quoffles
