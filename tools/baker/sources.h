#pragma once

#include <string>
#include <vector>

#include "tools/baker/workspace.h"

namespace quoffles::baker {

/// One file to bake, written by hand or by a script.
struct Source {
    std::string name;    ///< The file's name without its extension.
    std::string group;   ///< The top folder that it, or its script, lies in.
    std::string origin;  ///< What to tell the author when something is wrong with it.
    fs::path file;
};

/// Every file with that extension below `root`, including those that its scripts write, sorted by origin.
///
/// A script is a .py file. It can import from `root`, and writes its files into the folder that the
/// environment variable QUOFFLES_BAKE_DIR names. It is run again only when it or a library has changed.
/// The libraries are `root`/kit and the .py files whose names begin with an underscore.
std::vector<Source> CollectSources(const fs::path& root, const std::string& extension, Workspace& workspace);

/// Throws unless every name is of lower-case letters, digits and underscores, and no two of the addresses
/// that `addressOf` gives are the same.
void CheckNames(const std::vector<Source>& sources, std::string (*addressOf)(const Source&));

}  // namespace quoffles::baker
