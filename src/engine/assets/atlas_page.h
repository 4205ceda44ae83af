#pragma once

#include <memory>

#include "engine/assets/catalogue.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// The texture that the sprites of one page share, for as long as any of them is alive. Internal to Assets.
class AtlasPage final : public Object {
public:
    AtlasPage(const Catalogue::Page& page, const ShippedFiles& files) : m_Page(page), m_Files(files) {}

    TexturePtr GetTexture();
    void SetQuality(Quality quality);

    /// Decodes the texture on a worker unless that has been done. Any number may wait for one decoding.
    Routine Prepare();

private:
    Texture::Source Decoder() const;
    Routine Decode(TexturePtr texture);

    const Catalogue::Page& m_Page;
    const ShippedFiles& m_Files;
    Quality m_Quality = Quality::High;
    std::weak_ptr<Texture> m_Texture;
    Routine m_Decoding;
    TaskGroup m_Tasks;
};

}  // namespace quoffles
