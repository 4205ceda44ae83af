#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/base/object.h"

namespace quoffles {

/// A block of a texture's pixels, counted from its upper left corner.
struct PixelRect {
    Vec2i corner;
    Vec2i size;

    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels to draw from. It knows no renderer: a renderer keeps its own copy for as long as a Handle to
/// the texture is filled, and brings that up to date when it draws and the version has moved on:
///
///     if (copy.version != texture.Version()) {
///         Upload(texture.Pixels(), texture.TakeChanged());  // all of it, if the copy is new or resized
///         texture.DropPixels();
///     }
class Texture final : public Object {
public:
    /// Makes the pixels whenever they are wanted and not in memory.
    using Source = std::function<Bitmap()>;
    /// Where a source may run.
    enum class SourceThread {
        Main,
        /// Any thread, as a decoder of a shipped file may, so that the pixels can be made again without
        /// holding up a frame.
        Any,
    };

    /// Keeps its pixels, which may be written to.
    explicit Texture(Bitmap pixels);
    /// Stays undecoded until somebody asks for its pixels, so a run that rasterises nothing pays nothing.
    Texture(Vec2i size, Source source, SourceThread thread = SourceThread::Main);

    Vec2i Size() const { return m_Size; }
    /// Never 0, and different after every change of the pixels or the size.
    std::uint32_t Version() const { return m_Version; }

    /// Always of Size(). A source that fails is logged, and its pixels are transparent.
    const Bitmap& Pixels();
    bool HasPixels() const { return !m_Pixels.IsEmpty(); }
    /// Frees the pixels if the source can make them again.
    void DropPixels();
    /// Whether WorkerSource() can make the pixels again.
    bool RemakesOnWorker() const { return m_Source && m_SourceThread == SourceThread::Any; }
    /// The source, to run on a worker thread; empty unless RemakesOnWorker().
    Source WorkerSource() const { return RemakesOnWorker() ? m_Source : Source(); }

    /// Whether painting it would have to run the source first.
    bool AwaitsPixels() const { return !HasPixels() && !m_Changed.IsEmpty(); }
    /// Hands over what the source would make, if that is still awaited.
    void Offer(Bitmap pixels);

    /// Copies `block` in, and keeps the pixels from then on. Throws unless it fits.
    void Write(Vec2i corner, const Bitmap& block);
    /// Swaps the whole picture, as for another quality. Texture coordinates are fractions and still hold.
    void Replace(Vec2i size, Source source, SourceThread thread = SourceThread::Main);

    /// The smallest block around all that changed since the last call; at first the whole texture.
    PixelRect TakeChanged();

private:
    Vec2i m_Size;
    Bitmap m_Pixels;
    Source m_Source;
    SourceThread m_SourceThread = SourceThread::Main;
    PixelRect m_Changed;
    std::uint32_t m_Version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace quoffles
