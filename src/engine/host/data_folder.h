#pragma once

#include <string>

namespace quoffles {

/// The sole right to a data folder, so that two copies of the game never write the same save. The
/// system takes it back when the process ends, however that happens.
class DataFolder {
public:
    /// $XDG_DATA_HOME/quoffles, else ~/.local/share/quoffles. Throws when there is no home either.
    static std::string DefaultPath();

    /// Makes the folder if need be. Throws when it cannot be written to or another copy has it.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute.
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
    int m_Descriptor = -1;
};

}  // namespace quoffles
