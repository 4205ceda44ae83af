/*
 * Turns picture shapes into JSON text and back, and writes the catalogue of pages and sounds.
 * Shapes go through converters that work both ways, whereas the catalogue is put together by hand
 * and only written. Both share the converter for two-part vectors, so a change to that alters both
 * formats.
 */
#include "tools/baker/records.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

// Makes a vector an array of two, such as [3,4]. Reading throws if there are fewer than two
// elements.
template <class T>
struct nlohmann::adl_serializer<glm::vec<2, T>> {
    static void to_json(json& out, glm::vec<2, T> vector) { out = json::array({vector.x, vector.y}); }
    static void from_json(const json& in, glm::vec<2, T>& vector) {
        vector = {in.at(0).get<T>(), in.at(1).get<T>()};
    }
};

namespace quoffles::baker {

// The members' names are the JSON keys, and reading throws if one is missing. After a renaming,
// text written before can't be read any more.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Box, corner, size)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PictureShape, size, content, pivot, border, outline, tile)

namespace {

json SpriteRecord(const Placement& placement) {
    const PictureShape& shape = placement.picture->shape;
    json outline = json::array();
    for (const Polygon& polygon : shape.outline) {
        // Each polygon becomes one flat list: (0,0), (4,0), (4,2) is written as [0,0,4,0,4,2].
        json& numbers = outline.emplace_back(json::array());
        for (const Vec2 point : polygon) numbers.insert(numbers.end(), {point.x, point.y});
    }
    return {{"name", placement.picture->source.name},
            {"size", shape.size},
            {"contentAt", shape.content.corner},
            {"contentSize", shape.content.size},
            {"onPageAt", placement.corner},
            {"pivot", shape.pivot},
            {"border", shape.border},
            {"outline", std::move(outline)}};
}

json PageRecord(const Atlas& atlas, const Page& page, const fs::path& folder) {
    json sprites = json::array();
    for (const Placement& placement : page.placements) sprites.push_back(SpriteRecord(placement));
    // Pages of one atlas each repeat its labels, as the catalogue has no record for the atlas
    // itself.
    return {{"labels", atlas.labels},
            {"size", page.size},
            {"high", page.high.lexically_relative(folder).string()},
            {"low", page.low.lexically_relative(folder).string()},
            {"sprites", std::move(sprites)}};
}

}  // namespace

std::string ShapeToJson(const PictureShape& shape) {
    return json(shape).dump();
}

PictureShape ShapeFromJson(const std::string& text) {
    return json::parse(text).get<PictureShape>();
}

std::string CatalogueToJson(const std::vector<Atlas>& atlases, const std::vector<Sound>& sounds,
                            const fs::path& folder) {
    // Starting from arrays makes an empty list come out as [] and not as null.
    json catalogue{{"pages", json::array()}, {"sounds", json::array()}};
    for (const Atlas& atlas : atlases) {
        for (const Page& page : atlas.pages) catalogue["pages"].push_back(PageRecord(atlas, page, folder));
    }
    for (const Sound& sound : sounds) {
        catalogue["sounds"].push_back({{"address", sound.address},
                                       {"label", sound.label},
                                       {"seconds", sound.seconds},
                                       {"file", sound.file.lexically_relative(folder).string()}});
    }
    return catalogue.dump();
}

}  // namespace quoffles::baker
