#include "tools/baker/atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include <fmt/core.h>
#include <glm/common.hpp>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "tools/baker/parallel.h"

namespace quoffles::baker {
namespace {

// In art pixels. At the high density a page is then as large as every graphics card can take.
constexpr int kLargestPage = 2048;
constexpr int kPadding = 2;
static_assert(kLargestPicture + 2 * kPadding <= kLargestPage);
/// In steps from pixel to pixel: two reach the diagonal neighbours.
constexpr int kBleed = 2;

/// Wide enough to come out about square.
int WidthFor(const std::vector<stbrp_rect>& rects) {
    constexpr double kWaste = 1.15;
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += rect.w * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    return std::clamp(static_cast<int>(std::sqrt(area * kWaste)), widest, kLargestPage);
}

/// Grounds, shadows and floor tiles, by the names that the art gives them.
bool LiesFlat(const Picture& picture) {
    const std::string_view name = picture.source.name;
    return name.ends_with("_ground") || name.ends_with("_shadow") || name.starts_with("ground_") ||
           name.starts_with("tl_");
}

/// Fills one page from `waiting`, and leaves there what found no room.
Page PackPage(std::vector<const Picture*>& waiting) {
    std::vector<stbrp_rect> rects(waiting.size());
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const Vec2i size = waiting[i]->shape.content.size + 2 * kPadding;
        rects[i].w = size.x;
        rects[i].h = size.y;
    }
    const int width = WidthFor(rects);
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestPage, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Page page;
    std::vector<const Picture*> rest;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (rect.was_packed) {
            page.placements.push_back({waiting[i], Vec2i(rect.x, rect.y) + kPadding});
            page.size = glm::max(page.size, Vec2i(rect.x + rect.w, rect.y + rect.h));
        } else {
            rest.push_back(waiting[i]);
        }
    }
    waiting = std::move(rest);
    return page;
}

void Place(const Raster& pixels, const Placement& placement, int density, Raster& page) {
    Raster padded = pixels.Padded(kPadding * density, placement.picture->shape.tile);
    padded.Bleed(kBleed);
    page.Paste(padded, (placement.corner - kPadding) * density);
}

void WritePage(const Page& page) {
    Raster high(page.size * kHighDensity);
    Raster low(page.size);
    ForEachInParallel(page.placements, [&](const Placement& placement) {
        const Raster pixels = Raster::FromPng(ReadFile(placement.picture->png));
        Place(pixels, placement, kHighDensity, high);
        Place(pixels.Halved(), placement, 1, low);
    });
    WriteFile(page.high, high.ToPng());
    WriteFile(page.low, low.ToPng());
}

void ClaimFiles(const std::string& atlas, Page& page, Workspace& workspace) {
    std::string layout;
    for (const auto& [picture, corner] : page.placements) {
        layout += fmt::format("{} {} {}\n", picture->key, corner.x, corner.y);
    }
    const std::string stem = fmt::format("{}-{}", atlas, Fingerprint(layout));
    page.high = workspace.atlases.Claim(stem + "-high.png");
    page.low = workspace.atlases.Claim(stem + "-low.png");
}

std::vector<std::string> ReadLabels(const fs::path& folder) {
    std::vector<std::string> labels{folder.filename()};
    std::ifstream file(folder / "labels.txt");
    for (std::string label; file >> label;) labels.push_back(label);
    return labels;
}

}  // namespace

std::vector<Atlas> BakeAtlases(const fs::path& root, const std::vector<Picture>& pictures,
                               Workspace& workspace) {
    std::vector<Atlas> atlases;
    for (const Picture& picture : pictures) {
        const std::string& name = picture.source.group;
        // Sorted by origin, the pictures of a folder follow one another.
        if (atlases.empty() || atlases.back().name != name)
            atlases.push_back({name, ReadLabels(root / name)});
        atlases.back().pictures.push_back(&picture);
    }

    std::vector<const Page*> missing;
    for (Atlas& atlas : atlases) {
        std::vector<const Picture*> all = atlas.pictures;
        if (Page page = PackPage(all); all.empty()) {
            atlas.pages.push_back(std::move(page));
            continue;
        }
        // An atlas of several pages: what lies flat on the ground is drawn in one band, before what stands on
        // it, so on pages of its own it is painted in a few calls, where mixed with the rest it would switch
        // pages at every object.
        std::vector<const Picture*> flat;
        std::vector<const Picture*> standing;
        for (const Picture* picture : atlas.pictures)
            (LiesFlat(*picture) ? flat : standing).push_back(picture);
        for (std::vector<const Picture*>* group : {&flat, &standing}) {
            while (!group->empty()) atlas.pages.push_back(PackPage(*group));
        }
    }
    for (Atlas& atlas : atlases) {
        for (Page& page : atlas.pages) {
            ClaimFiles(atlas.name, page, workspace);
            if (!fs::exists(page.high) || !fs::exists(page.low)) missing.push_back(&page);
        }
    }
    ForEachInParallel(missing, [](const Page* page) { WritePage(*page); });
    workspace.redone.pages += static_cast<int>(missing.size());
    return atlases;
}

}  // namespace quoffles::baker
