#pragma once

#include <string>
#include <vector>

#include "tools/baker/atlas.h"

namespace quoffles::baker {

struct SheetOptions {
    fs::path folder;
    std::string only;     ///< Leaves out the pictures whose origin does not contain this.
    bool guides = false;  ///< Marks frames, borders, outlines and pivots.
};

/// Writes labelled overviews named "ATLAS-1.png", "ATLAS-2.png"... in place of the earlier ones, and
/// gives their paths.
std::vector<fs::path> WriteContactSheets(const Atlas& atlas, const SheetOptions& options);

}  // namespace quoffles::baker
