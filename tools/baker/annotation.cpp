/*
 * Reads the attributes of an SVG's root element into an Annotation and refuses values that make no
 * sense. The attributes are gathered into a map, Apply() hands each to the parser for its name,
 * and rules that involve several of them are checked at the end. Every refusal is an exception,
 * most of them raised through Require().
 */
#include "tools/baker/annotation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include <fmt/core.h>
#include <glib.h>

#include "tools/baker/parallel.h"

namespace quoffles::baker {
namespace {

using Attributes = std::map<std::string, std::string>;

// Text without any element gives an empty map.
Attributes RootAttributes(std::string_view svg) {
    const GMarkupParser parser{.start_element = [](GMarkupParseContext*, const char*, const char** names,
                                                   const char** values, void* result, GError** error) {
        // GLib's arrays end with a null and last only for the call, so the strings are copied into
        // the map.
        for (; *names; ++names, ++values) static_cast<Attributes*>(result)->emplace(*names, *values);
        // An error set by the callback ends the parsing, so no element after the root adds its
        // attributes.
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "read far enough");
    }};
    Attributes attributes;
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &attributes, nullptr);
    // What is wrong with the rest of the file is for the renderer to say.
    g_markup_parse_context_parse(context, svg.data(), std::ssize(svg), nullptr);
    return attributes;
}

void Require(bool condition, const char* expected) {
    if (!condition) throw std::runtime_error(fmt::format("expected {}", expected));
}

// Takes commas as spaces, so "0,0 64 64" gives four numbers. Empty text gives none, and callers
// check the count.
std::vector<float> Numbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // The loop ends at the first thing that is no number. Only at the end of the text is that all
    // right: "1 2x" stops at the x and throws.
    Require(stream.eof(), "numbers");
    return numbers;
}

Box ParseViewBox(const std::string& text) {
    const std::vector<float> n = Numbers(text);
    // The bound keeps the conversion to int in range, and floats below it hold whole numbers
    // exactly.
    const auto isWhole = [](float number) { return std::abs(number) < 1e6f && number == std::round(number); };
    Require(n.size() == 4 && std::ranges::all_of(n, isWhole) && n[2] > 0 && n[3] > 0,
            "four whole numbers: left, top, width, height");
    return {Vec2i(n[0], n[1]), Vec2i(n[2], n[3])};
}

Vec2 ParsePivot(const std::string& text) {
    const std::vector<float> n = Numbers(text);
    Require(n.size() == 2, "x and y");
    return {n[0], n[1]};
}

std::array<float, 4> ParseBorder(const std::string& text) {
    std::vector<float> n = Numbers(text);
    // A single "5" stands for 5 on all four sides; two or three numbers are refused below.
    if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
    Require(n.size() == 4 && std::ranges::min(n) >= 0, "one width, or four: left, top, right, bottom");
    return {n[0], n[1], n[2], n[3]};
}

// "none" gives an empty list, which still fills the optional and so differs from an absent
// attribute. A semicolon at the very end adds nothing, but two in a row leave an empty polygon,
// which is refused.
std::vector<Polygon> ParseOutline(const std::string& text) {
    std::vector<Polygon> outline;
    std::istringstream stream(text == "none" ? "" : text);
    for (std::string points; std::getline(stream, points, ';');) {
        const std::vector<float> n = Numbers(points);
        Require(n.size() >= 6 && n.size() % 2 == 0, "\"none\", or polygons of three points or more");
        Polygon& polygon = outline.emplace_back();
        for (std::size_t i = 0; i < n.size(); i += 2) polygon.emplace_back(n[i], n[i + 1]);
        // Gives all polygons the same winding, whichever way round they were written.
        if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);
    }
    return outline;
}

glm::bvec2 ParseTile(const std::string& text) {
    Require(text == "x" || text == "y" || text == "xy", "x, y or xy");
    // "x" gives true and false, "y" false and true, "xy" true twice.
    return {text != "y", text != "x"};
}

void Apply(const std::string& name, const std::string& value, Annotation& annotation) {
    if (name == "viewBox") {
        annotation.viewBox = ParseViewBox(value);
    } else if (name == "data-pivot") {
        annotation.pivot = ParsePivot(value);
    } else if (name == "data-border") {
        annotation.border = ParseBorder(value);
    } else if (name == "data-outline") {
        annotation.outline = ParseOutline(value);
    } else if (name == "data-tile") {
        annotation.tile = ParseTile(value);
    } else if (name.starts_with("data-")) {
        // A misspelt annotation is refused rather than ignored. Other attributes, such as width,
        // are passed over.
        throw std::runtime_error("there is no such annotation");
    }
}

}  // namespace

Annotation ReadAnnotation(std::string_view svg) {
    const Attributes attributes = RootAttributes(svg);
    Annotation annotation;
    for (const auto& [name, value] : attributes) {
        Blaming(fmt::format("{}=\"{}\"", name, value), [&] { Apply(name, value, annotation); });
    }

    // Waits for the loop to finish, since the map's order brings data-border before viewBox. On a
    // width of 64, borders of 30 and 30 leave 4 to stretch, while 32 and 32 leave nothing and are
    // refused.
    if (annotation.viewBox) {
        const auto [left, top, right, bottom] = annotation.border;
        const Vec2 size = annotation.viewBox->size;
        Require(left + right < size.x && top + bottom < size.y, "a border that leaves a middle to stretch");
    } else {
        // A pivot or an outline may still be given without a viewBox.
        Require(annotation.MayBeTrimmed() && !attributes.contains("width") && !attributes.contains("height"),
                "a viewBox on a picture that has a size, a border or tiles");
    }
    return annotation;
}

}  // namespace quoffles::baker
