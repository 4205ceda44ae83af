/*
 * Keeps one texture per page that lives only as long as someone outside holds it, and decodes its
 * picture in the quality that is set. Decoder supplies the source both for the texture itself and
 * for the background decoding that Prepare starts and its callers share.
 */
#include "engine/assets/atlas_page.h"

#include <fmt/core.h>

#include "engine/platform/shipped_files.h"
#include "engine/tasks/background.h"

namespace quoffles {

TexturePtr AtlasPage::GetTexture() {
    // The page keeps only a weak pointer; the strong one here carries a new texture until the
    // caller has it.
    TexturePtr texture = m_Texture.lock();
    if (!texture)
        m_Texture = texture =
            std::make_shared<Texture>(m_Page.For(m_Quality).size, Decoder(), Texture::SourceThread::Any);
    return texture;
}

void AtlasPage::SetQuality(Quality quality) {
    // The new quality is stored before Decoder reads it below. Replacing within the same texture
    // lets its holders keep their pointers.
    if (std::exchange(m_Quality, quality) == quality) return;
    if (const TexturePtr texture = m_Texture.lock())
        texture->Replace(m_Page.For(quality).size, Decoder(), Texture::SourceThread::Any);
}

Routine AtlasPage::Prepare() {
    const TexturePtr texture = GetTexture();
    if (!texture->AwaitsPixels()) co_return;
    // The page owns the decoding, so that it does not stop with the first of those who wait for it.
    if (!m_Decoding.IsRunning()) m_Decoding = m_Tasks.Start(Decode(texture));
    co_await m_Decoding;
}

Texture::Source AtlasPage::Decoder() const {
    // The version is copied, so a later change of quality does not affect a source already handed
    // out.
    return [&files = m_Files, version = m_Page.For(m_Quality)] {
        try {
            Bitmap pixels = Bitmap::Decode(files.Read(version.file));
            if (pixels.Size() != version.size) throw std::runtime_error("The picture has an unexpected size");
            return pixels;
        } catch (const std::runtime_error& error) {
            throw AssetError(fmt::format("{}: {}", version.file, error.what()));
        }
    };
}

Routine AtlasPage::Decode(TexturePtr texture) {
    // Noted before the wait, so that pixels decoded for a replaced source can be recognised and
    // dropped.
    const std::uint32_t version = texture->Version();
    Bitmap pixels = co_await InBackground(Decoder());
    // Meanwhile the quality may have changed.
    if (texture->Version() == version) texture->Offer(std::move(pixels));
}

}  // namespace quoffles
