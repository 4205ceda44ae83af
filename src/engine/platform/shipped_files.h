#pragma once

#include "engine/platform/files.h"

namespace quoffles {

/// The files that come with the game, by names such as "content/lang/en.json". A Service. Once the
/// main thread has fetched it, it can be read on any.
class ShippedFiles {
public:
    /// Those in ../share/quoffles, seen from the running program.
    ShippedFiles();
    explicit ShippedFiles(std::string folder) : m_Folder(std::move(folder)) {}
    virtual ~ShippedFiles() = default;

    virtual bool Exists(std::string_view name) const;
    /// Throws FileError.
    virtual Bytes Read(std::string_view name) const;
    /// The names of the files directly in `folder`, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(std::string_view folder) const;

    /// Where the file lies, for libraries that open it themselves. Throws FileError for a name that
    /// leads outside.
    std::string Path(std::string_view name) const;

private:
    std::string m_Folder;
};

}  // namespace quoffles
