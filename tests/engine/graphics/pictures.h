#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/rasterizer.h"

// Tiny pictures written as rows of letters, top row first: R, G, B, Y, W for full colours, '.' for
// black, ' ' for transparent, and '?' for anything else.

namespace quoffles {

using Rows = std::vector<std::string>;

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0};
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

inline const std::map<char, Pixel> kLetters{
    {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}}, {'B', {0, 0, 255, 255}}, {'Y', {255, 255, 0, 255}},
    {'W', {255, 255, 255, 255}}, {'.', {0, 0, 0, 255}},   {' ', {0, 0, 0, 0}}};

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << +pixel.r << ',' << +pixel.g << ',' << +pixel.b << ',' << +pixel.a;
}

inline Bitmap BitmapOf(const Rows& rows) {
    Bitmap bitmap(Vec2i(rows.front().size(), rows.size()));
    Pixel* pixel = bitmap.Data();
    for (const std::string& row : rows) {
        for (const char letter : row) *pixel++ = kLetters.at(letter);
    }
    return bitmap;
}

inline TexturePtr TextureOf(const Rows& rows) {
    return std::make_shared<Texture>(BitmapOf(rows));
}

/// One world unit to the letter, standing on its lower left corner.
inline SpritePtr SpriteOf(const Rows& rows) {
    const TexturePtr texture = TextureOf(rows);
    return std::make_shared<Sprite>(Sprite{.texture = texture, .size = texture->Size(), .pivot = {0, 0}});
}

inline Rows RowsOf(const Bitmap& bitmap) {
    Rows rows(bitmap.Size().y, std::string(bitmap.Size().x, '?'));
    for (int y = 0; y < bitmap.Size().y; ++y) {
        for (int x = 0; x < bitmap.Size().x; ++x) {
            for (const auto& [letter, pixel] : kLetters) {
                if (pixel == bitmap.At(x, y)) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

inline Rows RowsOf(const DrawList& frame) {
    return RowsOf(Rasterize(frame));
}

}  // namespace quoffles
