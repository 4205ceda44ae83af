/*
 * Turns SVG files into trimmed PNG files with a record of their shape. BakePictures runs Bake for
 * every source in parallel, and Bake calls Render only if the workspace lacks a result for the
 * same key. Render settles the view, draws it at high density, cuts away the empty margin and
 * works out the shape. Sizes and shapes are in art pixels, while rasters have kHighDensity pixels
 * to each of them.
 */
#include "tools/baker/picture.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <librsvg/rsvg.h>

#include "tools/baker/annotation.h"
#include "tools/baker/cairo_canvas.h"
#include "tools/baker/parallel.h"
#include "tools/baker/records.h"

namespace quoffles::baker {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void Fail(GError* error) {
    // Copied out first, because g_clear_error frees the message.
    const std::string message = error ? g_strchomp(error->message) : "the SVG cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Document Parse(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) Fail(error);
    return {handle, &g_object_unref};
}

/// A view that shows all of a drawing that has none of its own.
Box FitView(const std::string& svg) {
    // The renderer measures shapes, but not how far a blur spreads them.
    constexpr int kSpare = 12;
    const RsvgRectangle anywhere{0, 0, kLargestPicture, kLargestPicture};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(Parse(svg).get(), nullptr, &anywhere, &ink, nullptr, &error)) {
        Fail(error);
    }
    // Ink that starts at -3.5 and is 40.2 wide gives a view from -4 - 12 = -16 with a width of 40
    // + 24 = 64.
    return {Vec2i(glm::floor(Vec2(ink.x, ink.y))) - kSpare, Vec2i(ink.width, ink.height) + 2 * kSpare};
}

std::string WithViewBox(std::string svg, Box view) {
    constexpr std::string_view kTag = "<svg";
    return svg.insert(svg.find(kTag) + kTag.size(), fmt::format(" viewBox=\"{} {} {} {}\"", view.corner.x,
                                                                view.corner.y, view.size.x, view.size.y));
}

Raster Draw(const std::string& svg, Vec2i size) {
    // Checked before the surface is made, which is kHighDensity times as large each way.
    if (size.x > kLargestPicture || size.y > kLargestPicture) {
        throw std::runtime_error(
            fmt::format("the picture is {}x{}, and the limit is {}", size.x, size.y, kLargestPicture));
    }
    const Vec2i pixels = size * kHighDensity;
    const CairoCanvas canvas(pixels);
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(Parse(svg).get(), canvas.Context(), &viewport, &error)) Fail(error);
    return canvas.ToRaster();
}

/// The whole art pixels around `ink`, and a transparent one more for the edge to fade into.
Box Trim(Box ink, Vec2i size) {
    // Rounds the start down and the end up. At a density of 4, say, ink from 10 to 21 touches the
    // art pixels 2 to 5, so `from` is 2 - 1 = 1 and `to` is 6 + 1 = 7, unless the edge of the view
    // comes first.
    const Vec2i from = glm::max(ink.corner / kHighDensity - 1, 0);
    const Vec2i to = glm::min((ink.corner + ink.size + kHighDensity - 1) / kHighDensity + 1, size);
    return {from, to - from};
}

std::vector<Polygon> Shifted(std::vector<Polygon> outline, Vec2 by) {
    for (Polygon& polygon : outline) {
        for (Vec2& point : polygon) point += by;
    }
    return outline;
}

std::pair<PictureShape, Raster> Render(const std::string& svg) {
    const Annotation notes = ReadAnnotation(svg);
    const Box view = notes.viewBox ? *notes.viewBox : FitView(svg);
    const Raster drawn = Draw(notes.viewBox ? svg : WithViewBox(svg, view), view.size);

    const Box ink = drawn.Ink();
    // Without ink there would be nothing for Trim to go by.
    if (ink.size.x == 0) throw std::runtime_error("the picture is empty");
    const Box kept = notes.MayBeTrimmed() ? Trim(ink, view.size) : Box{{}, view.size};
    Raster pixels = drawn.Cropped({kept.corner * kHighDensity, kept.size * kHighDensity});

    // Both in the coordinates of the file.
    const Box content{view.corner + kept.corner, kept.size};
    // With a view box, the frame is the whole view and trimming only moves the content inside it.
    // Without one, the frame is the trimmed content itself, so the spare room from FitView does
    // not count.
    const Box frame = notes.viewBox ? view : content;
    // The centre of the view box, or else the origin of the file. A view box at (10, 10) of size
    // 40x40 gives (30, 30), which is stored as (20, 20) from the frame's corner.
    const Vec2 usualPivot = notes.viewBox ? Vec2(view.corner) + Vec2(view.size) / 2.0f : Vec2(0);

    PictureShape shape{.size = frame.size,
                       .content = {content.corner - frame.corner, content.size},
                       .pivot = notes.pivot.value_or(usualPivot) - Vec2(frame.corner),
                       .border = notes.border,
                       .tile = notes.tile};
    // An outline from the notes is in the file's coordinates, whereas a traced one starts from the
    // corner of the kept pixels. Each needs its own shift to be measured from the frame.
    shape.outline = notes.outline ? Shifted(*notes.outline, -frame.corner)
                                  : Shifted(TraceOutline(pixels.Halved()), shape.content.corner);
    return {std::move(shape), std::move(pixels)};
}

Picture Bake(const Source& source, Workspace& workspace) {
    const std::string svg = ReadFile(source.file);
    const std::string key = workspace.KeyFor(svg);
    // Claimed even when the files exist, or they would count as leftovers.
    const fs::path png = workspace.pictures.Claim(key + ".png");
    const fs::path record = workspace.pictures.Claim(key + ".json");
    // Both are needed, as a bake may have stopped between the two writes.
    if (!fs::exists(png) || !fs::exists(record)) {
        const auto [shape, pixels] = Render(svg);
        WriteFile(png, pixels.ToPng());
        WriteFile(record, ShapeToJson(shape));
        ++workspace.redone.pictures;
    }
    // The shape is read back even when it was just made, so a fresh bake and a cached one give the
    // same values.
    return {source, key, ShapeFromJson(ReadFile(record)), png};
}

}  // namespace

std::vector<Picture> BakePictures(const fs::path& root, Workspace& workspace) {
    const std::vector<Source> sources = CollectSources(root, ".svg", workspace);
    CheckNames(sources, [](const Source& source) { return source.name; });

    // Sized beforehand, so that each thread fills its own element and the pictures keep the order
    // of the sources.
    std::vector<Picture> pictures(sources.size());
    InParallel(sources.size(), [&](std::size_t i) {
        pictures[i] = Blaming(sources[i].origin, [&] { return Bake(sources[i], workspace); });
    });
    return pictures;
}

}  // namespace quoffles::baker
