#include "tools/baker/atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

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
int WidthFor(const std::vector<stbrp_rect>& rects, int largest) {
    constexpr double kWaste = 1.15;
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += rect.w * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    return std::clamp(static_cast<int>(std::sqrt(area * kWaste)), std::min(widest, largest), largest);
}

/// The bands that an atlas of several pages keeps apart, in the order that they fill its pages.
enum class Band {
    /// Grounds, shadows and floor tiles, which are drawn in one band under all that stands.
    Flat,
    /// What stands in a valley at rest: ruins, the wild, decorations, gifts.
    AtRest,
    /// What shows only while something works, grows or is finished: the frames of a building's work, its
    /// body, a wild object's damage steps, the stages of what the garden grows.
    Busy,
};

using Names = std::set<std::string, std::less<>>;

/// `atRest` names the pictures that stand at rest though their names say otherwise, as the buildings that a
/// new valley starts with finished. `names` are all of the atlas's: a part with a "_ruins" twin is the part
/// repaired.
Band BandOf(const Picture& picture, const Names& atRest, const Names& names) {
    static const std::regex kFlat("_ground$|_shadow|_sh[0-9]+$|_rim$|_rails$|^ground_|^tl_|^seedbed_");
    static const std::regex kBusy(
        "_work(_|$)|_body_?[0-9]*$|_balloons_|_sails_|_trolley|_sparks_|_vane_|_glint|^fishing_(bubbles|"
        "float)_|"
        "^g[ab]_(?!butterfly_|leaf_)(?!.*_twinkle_).*_[0-9]+$|^crop_.*_[0-9]+$|_tree_(empty|growing|ripe)$|^"
        "flowerbed_.*[0-9]$");
    const std::string& name = picture.source.name;
    if (std::regex_search(name, kFlat)) return Band::Flat;
    const bool busy = std::regex_search(name, kBusy) || names.contains(name + "_ruins");
    return busy && !atRest.contains(name) ? Band::Busy : Band::AtRest;
}

std::vector<stbrp_rect> RectsOf(std::span<const Picture* const> pictures) {
    std::vector<stbrp_rect> rects(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Vec2i size = pictures[i]->shape.content.size + 2 * kPadding;
        rects[i].w = size.x;
        rects[i].h = size.y;
    }
    return rects;
}

/// Packs as many of `rects` as there is room for on a page `width` wide, `rects` in two calls so that the
/// second only fills what the first leaves. True if all were placed.
bool Pack(std::span<stbrp_rect> first, std::span<stbrp_rect> then, int width, int height) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    const bool all = stbrp_pack_rects(&context, first.data(), static_cast<int>(first.size())) == 1;
    return stbrp_pack_rects(&context, then.data(), static_cast<int>(then.size())) == 1 && all;
}

/// Fills one page from `waiting`, and leaves there what found no room. The page takes the longest run
/// from the front of `waiting` that fits, and then whatever else fits into the gaps that it leaves, so that
/// what comes first shares as few pages as it can. `largest` is the longest side of a page, unless the first
/// picture is longer.
Page PackPage(std::vector<const Picture*>& waiting, int largest) {
    std::vector<stbrp_rect> rects = RectsOf(waiting);
    // A picture longer than a page gets a page of its own size, whose gaps the others may fill.
    largest = std::max({largest, rects.front().w, rects.front().h});
    int width = WidthFor(rects, largest);
    if (!Pack(rects, {}, width, largest)) {
        // Several pages: each of the full width, the run found by halving.
        width = largest;
        std::size_t fits = 1;
        std::size_t fails = rects.size();
        while (fails - fits > 1) {
            const std::size_t middle = fits + (fails - fits) / 2;
            std::vector<stbrp_rect> tried(rects.begin(), rects.begin() + static_cast<std::ptrdiff_t>(middle));
            (Pack(tried, {}, width, largest) ? fits : fails) = middle;
        }
        Pack(std::span(rects).first(fits), std::span(rects).subspan(fits), width, largest);
    }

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

/// The words of its folder's at_rest.txt.
Names ReadAtRest(const fs::path& folder) {
    Names names;
    std::ifstream file(folder / "at_rest.txt");
    for (std::string name; file >> name;) names.insert(name);
    return names;
}

/// The longest side of its pages, in art pixels: the number in its folder's page_size.txt, for an atlas of
/// which only a little is on the screen at a time.
int PageSizeOf(const fs::path& root, const Atlas& atlas) {
    int largest = kLargestPage;
    if (std::ifstream file(root / atlas.name / "page_size.txt");
        file && (!(file >> largest) || largest <= 0)) {
        throw std::runtime_error(
            fmt::format("art/{}/page_size.txt: give the longest side of a page in art pixels", atlas.name));
    }
    return std::min(largest, kLargestPage);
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
        const int largest = PageSizeOf(root, atlas);
        std::vector<const Picture*> all = atlas.pictures;
        if (Page page = PackPage(all, largest); all.empty()) {
            atlas.pages.push_back(std::move(page));
            continue;
        }
        // An atlas of several pages keeps its bands on pages of their own. What lies flat on the ground is
        // drawn in one band, before what stands on it, so it is painted in a few calls, where mixed with the
        // rest it would switch pages at every object. What stands at rest is what a valley shows most of the
        // time, so it keeps few pages on the card and draws from fewer; what only shows while busy is loaded
        // when it first shows. Each script's pictures follow one another, so they share a page.
        const Names atRest = ReadAtRest(root / atlas.name);
        Names names;
        for (const Picture* picture : atlas.pictures) names.insert(picture->source.name);
        std::map<Band, std::vector<const Picture*>> bands;
        for (const Picture* picture : atlas.pictures)
            bands[BandOf(*picture, atRest, names)].push_back(picture);
        for (auto& [band, group] : bands) {
            while (!group.empty()) atlas.pages.push_back(PackPage(group, largest));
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
