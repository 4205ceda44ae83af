#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/tasks/task.h"

namespace quoffles {

class AtlasPage;
class Node;

/// Builds the components and children of a fresh node: `parent.AddChild(name, nodeTemplate)`.
using NodeTemplate = std::function<void(Node&)>;

/// Everything that is found by an address. A Service.
///
/// | Kind     | Address                                          | Labels                         |
/// |----------|--------------------------------------------------|--------------------------------|
/// | sprite   | its name: "coins"                                | its atlas, and that one's own  |
/// | clip     | its folder and name: "SFX/button_click"          | its folder                     |
/// | text     | its path below content/: "lang/en/crops.json"    | its folder                     |
/// | template | as registered                                    | as registered                  |
///
/// Get gives an asset at once. Load first does the slow part of the work beside the main thread, and
/// does not wait at all when there is none. Both throw AssetError for an address that has no such asset.
class Assets final : public Object {
public:
    /// Throws AssetError when the baked files are missing or their catalogue is damaged.
    Assets();
    ~Assets() override;

    // These load nothing.
    bool Has(std::string_view address) const;
    bool HasSprite(std::string_view address) const;
    /// The addresses, sorted; none for an unknown label.
    std::vector<std::string> WithLabel(std::string_view label) const;

    /// Cheap: the texture is decoded when it is first painted.
    SpritePtr GetSprite(std::string_view address);
    AudioClipPtr GetClip(std::string_view address) const;
    std::string GetText(std::string_view address) const;
    NodeTemplate GetTemplate(std::string_view address) const;

    Task<SpritePtr> LoadSprite(std::string address);
    Task<AudioClipPtr> LoadClip(std::string address) const;
    Task<std::string> LoadText(std::string address) const;
    Task<NodeTemplate> LoadTemplate(std::string address) const;
    /// Loads all that carries the label, so that showing it costs no frame.
    Routine LoadLabel(std::string label);

    /// In place of an earlier template. Throws AssetError if the address is that of another kind of asset.
    void RegisterTemplate(const std::string& address, NodeTemplate build,
                          std::vector<std::string> labels = {});

    /// Sprites that are in use follow.
    void SetQuality(Quality quality);
    Quality GetQuality() const { return m_Quality; }

    /// For a host that paints every frame. Without it, loading a sprite leaves its texture undecoded.
    void SetDecodingAhead(bool ahead) { m_DecodingAhead = ahead; }

    /// Lets go of the sprites that nobody else holds, and so of textures that have none left.
    void ReleaseUnused();

private:
    struct SpriteSlot {
        AtlasPage* page;
        const Sprite* measures;
        SpritePtr loaded;
    };

    struct Entry {
        std::variant<SpriteSlot, AudioClipPtr, NodeTemplate> asset;
        std::vector<std::string> labels;
    };

    const ShippedFiles& m_Files;
    const Catalogue m_Catalogue;
    std::vector<std::unique_ptr<AtlasPage>> m_Pages;
    std::map<std::string, Entry, std::less<>> m_Entries;
    Quality m_Quality = Quality::High;
    bool m_DecodingAhead = false;
};

}  // namespace quoffles
