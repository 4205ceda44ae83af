#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace quoffles::baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
/// All or nothing, so that an interrupted bake leaves no half of a file to be taken for a whole one.
void WriteFile(const fs::path& file, std::string_view bytes);

/// Sixteen hexadecimal digits that change with `bytes`.
std::string Fingerprint(std::string_view bytes);

/// A folder of results, each named for everything that went into it. A result that exists is therefore
/// up to date, and one that nobody claims during a bake is left over from an earlier one.
class Store {
public:
    explicit Store(fs::path folder);

    /// Where the result of that name lies, or is to be put. Safe on any thread.
    fs::path Claim(const std::string& name);
    void RemoveUnclaimed() const;

private:
    fs::path m_Folder;
    std::mutex m_Lock;
    std::set<std::string> m_Claimed;
};

}  // namespace quoffles::baker
