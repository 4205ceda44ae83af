/*
 * Keeps a texture's pixels, or the source that can make them, and tracks what a renderer's copy
 * still lacks. Pixels() runs the source on demand, unless Offer() has filled in the result
 * beforehand. Write() and Replace() move the version on and note the changed block, which
 * TakeChanged() hands over and clears.
 */
#include "engine/assets/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace quoffles {
namespace {

PixelRect Around(const PixelRect& a, const PixelRect& b) {
    // An empty block must not count, or its corner at (0, 0) would stretch the result.
    if (a.IsEmpty()) return b;
    const Vec2i corner = glm::min(a.corner, b.corner);
    return {corner, glm::max(a.corner + a.size, b.corner + b.size) - corner};
}

}  // namespace

Texture::Texture(Bitmap pixels) : m_Size(pixels.Size()), m_Pixels(std::move(pixels)), m_Changed{{}, m_Size} {}

Texture::Texture(Vec2i size, Source source, SourceThread thread)
    : m_Size(size), m_Source(std::move(source)), m_SourceThread(thread), m_Changed{{}, size} {}

const Bitmap& Texture::Pixels() {
    if (HasPixels() || !m_Source) return m_Pixels;
    try {
        m_Pixels = m_Source();
        if (m_Pixels.Size() != m_Size) throw std::runtime_error("The picture has an unexpected size");
    } catch (const std::exception& error) {
        Log::Error("Cannot load a texture: {}", error.what());
        // The source stays, so after DropPixels() the next call tries it again.
        m_Pixels = Bitmap(m_Size);
    }
    return m_Pixels;
}

void Texture::DropPixels() {
    if (m_Source) m_Pixels = {};
}

void Texture::Offer(Bitmap pixels) {
    if (AwaitsPixels() && pixels.Size() == m_Size) m_Pixels = std::move(pixels);
}

void Texture::Write(Vec2i corner, const Bitmap& block) {
    // Negative when the block is larger than the texture, so that even a corner of 0 is refused.
    const Vec2i room = m_Size - block.Size();
    if (corner.x < 0 || corner.y < 0 || corner.x > room.x || corner.y > room.y) {
        throw std::out_of_range("The block does not fit into the texture");
    }
    if (block.IsEmpty()) return;

    // The source has to run before it is let go, or the pixels around the block would be lost.
    Pixels();
    m_Source = nullptr;
    for (int y = 0; y < block.Size().y; ++y) {
        std::copy_n(&block.At(0, y), block.Size().x, &m_Pixels.At(corner.x, corner.y + y));
    }
    m_Changed = Around(m_Changed, {corner, block.Size()});
    ++m_Version;
}

void Texture::Replace(Vec2i size, Source source, SourceThread thread) {
    m_Size = size;
    m_Pixels = {};
    m_Source = std::move(source);
    m_SourceThread = thread;
    m_Changed = {{}, size};
    ++m_Version;
}

PixelRect Texture::TakeChanged() {
    return std::exchange(m_Changed, {});
}

}  // namespace quoffles
