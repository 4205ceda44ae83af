/*
 * Reads catalogue.json into plain records, checks them and converts them to the measures that the
 * engine uses. The records count art pixels downwards from the top, while sprites use fractions
 * and units that count upwards. The picture and sound files named in it must exist, so a missing
 * one is noticed here and not at its first use. Any standard exception on the way leaves Read as
 * an AssetError.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/data/json_members.h"
#include "engine/platform/shipped_files.h"

namespace quoffles {
namespace {

// Pixels of the high picture for each art pixel, along each side.
constexpr int kHighDensity = 2;
// In art pixels, so the high picture of the largest page measures 4096 a side.
constexpr int kLargestPage = 2048;

// The records are as tools/baker/records.cpp writes them: in art pixels from the upper left corner.

struct SpriteRecord {
    // `size` is the whole sprite and `contentAt` a place within it, while `onPageAt` is where that
    // same content lies on the page.
    std::string name;
    Vec2 size;
    Vec2 contentAt;
    Vec2 contentSize;
    Vec2 onPageAt;
    Vec2 pivot;
    std::array<float, 4> border{};            ///< Left, top, right, bottom.
    std::vector<std::vector<float>> outline;  ///< x, y, x, y..., clockwise.

    void Members(JsonMembers& m) {
        m.Required("name", name);
        m.Required("size", size);
        m.Required("contentAt", contentAt);
        m.Required("contentSize", contentSize);
        m.Required("onPageAt", onPageAt);
        m.Required("pivot", pivot);
        m("border", border);
        m("outline", outline);
    }
};

// Both pictures show the same page. Its size and its sprites are given once, in art pixels, which
// are the pixels of the low one.
struct PageRecord {
    std::vector<std::string> labels;
    Vec2i size;
    std::string high;
    std::string low;
    std::vector<SpriteRecord> sprites;

    void Members(JsonMembers& m) {
        m("labels", labels);
        m.Required("size", size);
        m.Required("high", high);
        m.Required("low", low);
        m.Required("sprites", sprites);
    }
};

struct SoundRecord {
    std::string address;
    std::string label;
    double seconds = 0;
    std::string file;

    void Members(JsonMembers& m) {
        m.Required("address", address);
        m.Required("label", label);
        m.Required("seconds", seconds);
        m.Required("file", file);
    }
};

struct CatalogueRecord {
    std::vector<PageRecord> pages;
    std::vector<SoundRecord> sounds;

    void Members(JsonMembers& m) {
        m.Required("pages", pages);
        m.Required("sounds", sounds);
    }
};

std::string Locate(const std::string& file, const ShippedFiles& files) {
    const std::string name = "assets/" + file;
    // The full path appears only in the message; the result stays relative, as files.Read takes
    // it.
    if (!files.Exists(name)) throw std::runtime_error(files.Path(name) + " is missing");
    return name;
}

Sprite ToSprite(const SpriteRecord& record, Vec2 pageSize) {
    const Rect onPage = Rect::FromSize(record.onPageAt, record.contentSize);
    // Refuses an empty sprite or content, and content that reaches beyond the page: cutting it to
    // the page would then change it.
    if (Rect{{}, record.size}.IsEmpty() || onPage.IsEmpty() ||
        onPage.Intersection({{}, pageSize}) != onPage) {
        throw std::runtime_error(fmt::format("the sprite '{}' has impossible measures", record.name));
    }
    // Turns the y axis over: in a sprite of 100 x 50, the point (25, 10) from the top left becomes
    // (0.25, 0.8) from the bottom left.
    const auto fraction = [&](float x, float y) { return Vec2(x, record.size.y - y) / record.size; };
    const Rect content = Rect::FromSize(record.contentAt, record.contentSize);
    const auto [left, top, right, bottom] = record.border;
    constexpr float kUnit = kArtPixelsPerUnit;

    // The region keeps the page's downward y, as bitmaps do. In `content` the lower edge comes
    // first, which is the greater y of the record, and the border goes from left, top, right,
    // bottom to left, bottom, right, top.
    Sprite sprite{.name = record.name,
                  .region = {onPage.min / pageSize, onPage.max / pageSize},
                  .size = record.size / kUnit,
                  .pivot = fraction(record.pivot.x, record.pivot.y),
                  .content = {fraction(content.min.x, content.max.y), fraction(content.max.x, content.min.y)},
                  .border = {left / kUnit, bottom / kUnit, right / kUnit, top / kUnit}};
    for (const std::vector<float>& numbers : record.outline) {
        Polygon& polygon = sprite.outline.emplace_back();
        // Points become relative to the pivot, with y upwards: with the pivot at (50, 40), the
        // point (60, 10) becomes (10, 30) before the division. An odd number at the end is
        // ignored.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            polygon.push_back(Vec2(numbers[i] - record.pivot.x, record.pivot.y - numbers[i + 1]) / kUnit);
        }
        // The record runs clockwise, so this makes the polygon run anticlockwise.
        std::ranges::reverse(polygon);
    }
    return sprite;
}

Catalogue::Page ToPage(const PageRecord& record, const ShippedFiles& files) {
    // Clamping changes a size with any side outside 1 to 2048. Passing this check also keeps the
    // divisions by the page size in ToSprite from dividing by zero.
    if (glm::clamp(record.size, 1, kLargestPage) != record.size) {
        throw std::runtime_error(record.high + " has an impossible size");
    }
    Catalogue::Page page{.labels = record.labels,
                         .low = {Locate(record.low, files), record.size},
                         .high = {Locate(record.high, files), record.size * kHighDensity}};
    // The sprites get the size in art pixels. Their regions are fractions of the page, so they fit
    // both pictures.
    for (const SpriteRecord& sprite : record.sprites) page.sprites.push_back(ToSprite(sprite, record.size));
    return page;
}

}  // namespace

Catalogue Catalogue::Read(const ShippedFiles& files) {
    try {
        const auto record = FromJsonText<CatalogueRecord>(files.Read(Locate("catalogue.json", files)));
        Catalogue catalogue;
        for (const PageRecord& page : record.pages) catalogue.pages.push_back(ToPage(page, files));
        // Clips get the full path of their file, whereas pages keep the relative name that
        // AtlasPage reads through ShippedFiles.
        for (const SoundRecord& sound : record.sounds) {
            catalogue.sounds.push_back(
                {sound.label, {sound.address, files.Path(Locate(sound.file, files)), sound.seconds}});
        }
        return catalogue;
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("Cannot read the asset catalogue: {}", error.what()));
    }
}

}  // namespace quoffles
