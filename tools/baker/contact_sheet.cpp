/*
 * Draws an atlas's pictures on captioned sheets and writes them as PNG files. WriteContactSheets
 * deletes the earlier sheets and picks the pictures, LayOut places them in rows, and Draw paints
 * one sheet at a time through DrawCell. Cells only point to the pictures, whose baked PNG files
 * are read again for drawing, so both must still exist. Layout is in sheet pixels and shapes are
 * in art pixels; DrawCell sets the matrix that leads from one to the other.
 */
#include "tools/baker/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "tools/baker/cairo_canvas.h"

namespace quoffles::baker {
namespace {

constexpr Vec2 kSheetSize(1600, 1200);
constexpr float kGap = 20;
constexpr float kFontSize = 14;
constexpr float kCaptionHeight = 22;
constexpr float kLetterWidth = 8.5f;
/// Pictures are shown at the high density unless that makes them larger than this.
constexpr float kLargestShown = 760;

struct Cell {
    const Picture* picture;
    Vec2 corner;
    float scale;
};

struct Sheet {
    std::vector<Cell> cells;
    float height = 0;
};

std::vector<Sheet> LayOut(const std::vector<const Picture*>& pictures) {
    std::vector<Sheet> sheets;
    Vec2 cursor(kGap);
    for (const Picture* picture : pictures) {
        const Vec2 size = picture->shape.size;
        // For a picture 1520 art pixels long the second limit is 760 / 1520 = 0.5.
        const float scale = std::min<float>(kHighDensity, kLargestShown / std::max(size.x, size.y));
        const Vec2 room(
            std::max(size.x * scale, kLetterWidth * static_cast<float>(picture->source.name.size())),
            size.y * scale + kCaptionHeight);

        // The sheet's height already includes a gap below its tallest cell, so the next row can
        // start right there. Two cells 760 wide fit in a row, as 800 + 760 + 20 = 1580, and a
        // third wraps.
        if (!sheets.empty() && cursor.x + room.x + kGap > kSheetSize.x) cursor = {kGap, sheets.back().height};
        // Tested after the wrap, since it is the new row that may run off the foot of the sheet.
        // The first picture gets its sheet here too.
        if (sheets.empty() || cursor.y + room.y + kGap > kSheetSize.y) {
            sheets.emplace_back();
            cursor = Vec2(kGap);
        }
        sheets.back().cells.push_back({picture, cursor, scale});
        sheets.back().height = std::max(sheets.back().height, cursor.y + room.y + kGap);
        // Rounding up keeps the columns on whole pixels; DrawCell rounds the rows.
        cursor.x += std::ceil(room.x) + kGap;
    }
    return sheets;
}

void DrawGuides(cairo_t* cairo, const PictureShape& shape) {
    const auto [left, top, right, bottom] = shape.border;
    const Vec2 size = shape.size;
    cairo_set_line_width(cairo, 0.5);
    cairo_set_source_rgb(cairo, 0, 0.3, 1);
    // The two rectangles show the frame as well as the border. With a border of 4 all round a
    // 32x32 picture, this one spans x from 4 to 28 at full height, and the next spans y from 4 to
    // 28 at full width.
    cairo_rectangle(cairo, left, 0, size.x - left - right, size.y);
    cairo_rectangle(cairo, 0, top, size.x, size.y - top - bottom);
    cairo_stroke(cairo);

    cairo_set_source_rgb(cairo, 1, 0, 0.8);
    for (const Polygon& polygon : shape.outline) {
        // Otherwise a line would join the previous polygon to this one.
        cairo_new_sub_path(cairo);
        for (const Vec2 point : polygon) cairo_line_to(cairo, point.x, point.y);
        cairo_close_path(cairo);
    }
    cairo_stroke(cairo);
    cairo_arc(cairo, shape.pivot.x, shape.pivot.y, 2, 0, 2 * std::numbers::pi);
    cairo_fill(cairo);
}

void DrawCell(cairo_t* cairo, const Cell& cell, bool guides) {
    const PictureShape& shape = cell.picture->shape;
    // Drops the matrix that the previous cell left behind.
    cairo_identity_matrix(cairo);
    cairo_translate(cairo, cell.corner.x, std::round(cell.corner.y));
    cairo_set_source_rgb(cairo, 0.15, 0.1, 0.05);
    cairo_move_to(cairo, 0, kFontSize);
    cairo_show_text(cairo, cell.picture->source.name.c_str());
    cairo_new_path(cairo);

    cairo_translate(cairo, 0, kCaptionHeight);
    // The PNG has kHighDensity pixels to an art pixel, so an art pixel now takes `scale` pixels of
    // the sheet.
    cairo_scale(cairo, cell.scale / kHighDensity, cell.scale / kHighDensity);
    // The PNG holds only the content, which may start some way inside the frame.
    const Vec2 corner = shape.content.corner * kHighDensity;
    cairo_surface_t* pixels = cairo_image_surface_create_from_png(cell.picture->png.c_str());
    cairo_set_source_surface(cairo, pixels, corner.x, corner.y);
    cairo_paint(cairo);
    cairo_surface_destroy(pixels);

    cairo_scale(cairo, kHighDensity, kHighDensity);
    if (guides) DrawGuides(cairo, shape);
}

Raster Draw(const Sheet& sheet, bool guides) {
    const CairoCanvas canvas(Vec2i(kSheetSize.x, sheet.height));
    cairo_t* cairo = canvas.Context();
    cairo_set_source_rgb(cairo, 0.61, 0.81, 0.36);  // The meadow, which most things are seen against.
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, kFontSize);
    for (const Cell& cell : sheet.cells) DrawCell(cairo, cell, guides);
    return canvas.ToRaster();
}

}  // namespace

std::vector<fs::path> WriteContactSheets(const Atlas& atlas, const SheetOptions& options) {
    const auto fileOf = [&](std::size_t index) {
        return options.folder / fmt::format("{}-{}.png", atlas.name, index + 1);
    };
    fs::create_directories(options.folder);
    // There may be fewer sheets this time. The loop ends at the first missing number, so the
    // numbering must have no gaps.
    for (std::size_t index = 0; fs::exists(fileOf(index)); ++index) fs::remove(fileOf(index));

    std::vector<const Picture*> pictures = atlas.pictures;
    std::erase_if(pictures, [&](const Picture* picture) {
        return picture->source.origin.find(options.only) == std::string::npos;
    });
    std::vector<fs::path> files;
    for (const Sheet& sheet : LayOut(pictures)) {
        files.push_back(fileOf(files.size()));
        WriteFile(files.back(), Draw(sheet, options.guides).ToPng());
    }
    return files;
}

}  // namespace quoffles::baker
