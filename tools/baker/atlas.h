#pragma once

#include <string>
#include <vector>

#include "tools/baker/picture.h"

namespace quoffles::baker {

struct Placement {
    const Picture* picture;
    Vec2i corner;  ///< Of the picture's content, in art pixels.
};

/// One texture, in two files with the same layout.
struct Page {
    Vec2i size{};  ///< In art pixels, which are the pixels of the low quality.
    std::vector<Placement> placements;
    fs::path high;
    fs::path low;
};

/// The pictures of one top folder.
struct Atlas {
    std::string name;
    std::vector<std::string> labels;  ///< Its name, and the words in its folder's labels.txt.
    std::vector<const Picture*> pictures;
    std::vector<Page> pages;
};

/// Lays out `pictures`, which come from below `root`, and writes the pages that have changed.
std::vector<Atlas> BakeAtlases(const fs::path& root, const std::vector<Picture>& pictures,
                               Workspace& workspace);

}  // namespace quoffles::baker
