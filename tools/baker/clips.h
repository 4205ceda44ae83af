#pragma once

#include <string>
#include <vector>

#include "tools/baker/picture.h"

namespace quoffles::baker {

/// Turns the kinds' clips (`.clips` files below `root`, or written by its scripts) into the one file of
/// libraries that the game reads, one library for each top folder. See
/// src/board/animation/import_level_data.h for the file and docs/assets.md for the sources. Throws, naming
/// the source, for a clip that shows a picture that is not there or is otherwise ill-formed.
std::string BakeClips(const fs::path& root, const std::vector<Picture>& pictures, Workspace& workspace);

/// The same, from the texts of the sources, each with its origin and top folder.
struct ClipSource {
    std::string origin;
    std::string group;
    std::string text;
};
std::string LibrariesOf(const std::vector<ClipSource>& sources, const std::vector<std::string>& sprites);

}  // namespace quoffles::baker
