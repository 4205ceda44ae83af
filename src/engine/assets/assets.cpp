/*
 * Finds sprites, clips and templates by address in one map, and texts as files below content/. The
 * constructor fills the map from the catalogue; templates join it later through RegisterTemplate.
 * A sprite's slot starts with measures alone, and GetSprite completes it with the texture of its
 * page. The Load methods build on their Get counterparts or the same helper, adding a wait only
 * for decoding a page or reading a text.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/atlas_page.h"
#include "engine/platform/shipped_files.h"
#include "engine/runtime/service.h"
#include "engine/tasks/background.h"

namespace quoffles {
namespace {

/// The asset of that kind, or null.
template <class Asset>
auto* Find(auto& entries, std::string_view address) {
    const auto entry = entries.find(address);
    // Null both for an unknown address and for one of another kind, so a caller that must tell
    // them apart has to ask Has as well.
    return entry == entries.end() ? nullptr : std::get_if<Asset>(&entry->second.asset);
}

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view address) {
    throw AssetError(fmt::format("There is no {} at the address '{}'", kind, address));
}

std::string InContent(std::string_view address) {
    return fmt::format("content/{}", address);
}

bool HasText(const ShippedFiles& files, std::string_view address) {
    // The address is checked before it is made into a path, so one that fails the check counts as
    // absent and the disk is not asked.
    return StaysInsideFolder(address) && files.Exists(InContent(address));
}

std::string ReadText(const ShippedFiles& files, std::string_view address) {
    if (!HasText(files, address)) ThrowUnknown("text", address);
    return files.Read(InContent(address));
}

}  // namespace

Assets::Assets() : m_Files(Service<ShippedFiles>()), m_Catalogue(Catalogue::Read(m_Files)) {
    for (const Catalogue::Page& record : m_Catalogue.pages) {
        // Pages live on the heap, so the pointers in the slots hold while m_Pages grows. The slots
        // also point at sprites inside m_Catalogue, which is const and declared before m_Entries,
        // and so outlives them.
        AtlasPage* page = m_Pages.emplace_back(std::make_unique<AtlasPage>(record, m_Files)).get();
        for (const Sprite& sprite : record.sprites) {
            m_Entries.emplace(sprite.name, Entry{SpriteSlot{page, &sprite}, record.labels});
        }
    }
    for (const auto& [label, clip] : m_Catalogue.sounds) {
        m_Entries.emplace(clip.name, Entry{std::make_shared<const AudioClip>(clip), {label}});
    }
}

// Defined here because the unique_ptrs in m_Pages need AtlasPage to be a complete type, and the
// header only declares it.
Assets::~Assets() = default;

bool Assets::Has(std::string_view address) const {
    return m_Entries.contains(address) || HasText(m_Files, address);
}

bool Assets::HasSprite(std::string_view address) const {
    return Find<SpriteSlot>(m_Entries, address) != nullptr;
}

std::vector<std::string> Assets::WithLabel(std::string_view label) const {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : m_Entries) {
        if (std::ranges::count(entry.labels, label) > 0) addresses.push_back(address);
    }
    // Texts have no entry, so their folder serves as the label: "lang/en" gives
    // "lang/en/crops.json". An empty label would give addresses that begin with a slash.
    if (!label.empty() && StaysInsideFolder(label)) {
        for (const std::string& file : m_Files.List(InContent(label))) {
            addresses.push_back(fmt::format("{}/{}", label, file));
        }
    }
    std::ranges::sort(addresses);
    return addresses;
}

SpritePtr Assets::GetSprite(std::string_view address) {
    SpriteSlot* slot = Find<SpriteSlot>(m_Entries, address);
    if (!slot) ThrowUnknown("sprite", address);
    if (!slot->loaded) {
        // A copy, because the catalogue's sprite is const and has no texture. The slot keeps it,
        // so later calls share the same sprite until ReleaseUnused drops it.
        auto sprite = std::make_shared<Sprite>(*slot->measures);
        sprite->texture = slot->page->GetTexture();
        slot->loaded = std::move(sprite);
    }
    return slot->loaded;
}

AudioClipPtr Assets::GetClip(std::string_view address) const {
    const AudioClipPtr* clip = Find<AudioClipPtr>(m_Entries, address);
    if (!clip) ThrowUnknown("sound", address);
    return *clip;
}

std::string Assets::GetText(std::string_view address) const {
    return ReadText(m_Files, address);
}

NodeTemplate Assets::GetTemplate(std::string_view address) const {
    const NodeTemplate* build = Find<NodeTemplate>(m_Entries, address);
    if (!build) ThrowUnknown("template", address);
    return *build;
}

Task<SpritePtr> Assets::LoadSprite(std::string address) {
    // Throws for an unknown address, so the Find below cannot give null. Holding the sprite during
    // the wait also keeps its use count above one, and ReleaseUnused leaves it.
    const SpritePtr sprite = GetSprite(address);
    if (m_DecodingAhead) co_await Find<SpriteSlot>(m_Entries, address)->page->Prepare();
    co_return sprite;
}

Task<AudioClipPtr> Assets::LoadClip(std::string address) const {
    co_return GetClip(address);
}

Task<std::string> Assets::LoadText(std::string address) const {
    // The worker gets its own copy of the address. A missing text is noticed there, and ReadText
    // throws from the background work.
    co_return co_await InBackground([&files = m_Files, address] { return ReadText(files, address); });
}

Task<NodeTemplate> Assets::LoadTemplate(std::string address) const {
    co_return GetTemplate(address);
}

Routine Assets::LoadLabel(std::string label) {
    // Only sprites have anything to get ready. All are started first, so that pages decode side by side.
    TaskGroup owner;
    std::vector<Task<SpritePtr>> loads;
    for (const std::string& address : WithLabel(label)) {
        if (HasSprite(address)) loads.push_back(owner.Start(LoadSprite(address)));
    }
    std::exception_ptr failure;
    for (const Task<SpritePtr>& load : loads) {
        try {
            co_await load;
        } catch (const AssetError&) {
            // The remaining loads are still awaited before anything is thrown. If several fail,
            // the last failure is the one that is reported.
            failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void Assets::RegisterTemplate(const std::string& address, NodeTemplate build,
                              std::vector<std::string> labels) {
    // Has also covers text files, so a template cannot hide a text. Only an address that already
    // holds a template may be used again.
    if (Has(address) && !Find<NodeTemplate>(m_Entries, address)) {
        throw AssetError(fmt::format("The address '{}' is taken", address));
    }
    m_Entries.insert_or_assign(address, Entry{std::move(build), std::move(labels)});
}

void Assets::SetQuality(Quality quality) {
    m_Quality = quality;
    // Pages without a living texture are told too, since they use the quality when they next make
    // one.
    for (const auto& page : m_Pages) page->SetQuality(quality);
}

void Assets::ReleaseUnused() {
    for (auto& [address, entry] : m_Entries) {
        auto* slot = std::get_if<SpriteSlot>(&entry.asset);
        // A count of one means that only the slot holds the sprite; an empty slot counts zero. The
        // next GetSprite fills the slot again.
        if (slot && slot->loaded.use_count() == 1) slot->loaded.reset();
    }
}

}  // namespace quoffles
