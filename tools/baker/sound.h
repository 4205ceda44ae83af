#pragma once

#include <string>
#include <vector>

#include "tools/baker/sources.h"

namespace quoffles::baker {

struct Sound {
    std::string address;  ///< Its top folder, a slash and its name.
    std::string label;    ///< Its top folder.
    double seconds = 0;
    fs::path file;
};

/// Checks every WAV file below `root`, and ships it. Throws on one that is silent or clips.
std::vector<Sound> BakeSounds(const fs::path& root, Workspace& workspace);

}  // namespace quoffles::baker
