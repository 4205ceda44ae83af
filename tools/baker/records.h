#pragma once

#include <string>
#include <vector>

#include "tools/baker/atlas.h"
#include "tools/baker/sound.h"

// All the JSON that the baker reads and writes.

namespace quoffles::baker {

std::string ShapeToJson(const PictureShape& shape);
PictureShape ShapeFromJson(const std::string& text);

/// What the game reads to find its assets, with paths from `folder`. See src/engine/assets/catalogue.cpp.
std::string CatalogueToJson(const std::vector<Atlas>& atlases, const std::vector<Sound>& sounds,
                            const fs::path& folder);

}  // namespace quoffles::baker
