/*
 * Lays a map of patches over the shipped files. A patch with bytes replaces or adds a file, one
 * without bytes hides it, and names without a patch fall through to ShippedFiles.
 */
#include "tests/support/patched_shipped_files.h"

#include <algorithm>

namespace quoffles {

bool PatchedShippedFiles::Exists(std::string_view name) const {
    const auto patch = m_Patches.find(name);
    return patch == m_Patches.end() ? ShippedFiles::Exists(name) : patch->second.has_value();
}

Bytes PatchedShippedFiles::Read(std::string_view name) const {
    const auto patch = m_Patches.find(name);
    if (patch == m_Patches.end()) return ShippedFiles::Read(name);
    if (!patch->second) throw FileError("Cannot read " + Path(name) + ": No such file or directory");
    return *patch->second;
}

std::vector<std::string> PatchedShippedFiles::List(std::string_view folder) const {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<std::string> names = ShippedFiles::List(folder);
    for (const auto& [path, bytes] : m_Patches) {
        if (FolderOf(path) != folder) continue;
        const std::string name = path.substr(path.rfind('/') + 1);
        // Dropping the name first prevents a duplicate when a shipped file is replaced, and is all
        // that a hidden one needs.
        std::erase(names, name);
        if (bytes) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace quoffles
