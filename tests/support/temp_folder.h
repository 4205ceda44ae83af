#pragma once

#include <string>
#include <string_view>

namespace quoffles {

/// A new, empty folder on the real disk, removed again with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_Path; }
    std::string Path(std::string_view name) const { return m_Path + "/" + std::string(name); }

    /// Writes a file, with its folders, and gives its whole path.
    std::string Put(std::string_view name, std::string_view bytes) const;

private:
    std::string m_Path;
};

}  // namespace quoffles
