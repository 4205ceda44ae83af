/*
 * Keeps the ids of modified and removed records in two sets, together with a mark that says
 * whether they differ from what was saved. Registering an id sets the mark only if a set really
 * changes, and Save does nothing without it. A removal outweighs a modification of the same id.
 */
#include "board/level/manifest.h"

#include "core/level/level_object.h"
#include "engine/base/log.h"
#include "engine/data/json_members.h"
#include "save/texts/file_crypt.h"

namespace quoffles {
namespace {

/// An id that could lead out of the save's folder is never used.
void DropUnusableIds(Manifest::Ids& ids, std::string_view path) {
    std::erase_if(ids, [path](const std::string& id) {
        if (IsUsableLevelObjectId(id)) return false;
        Log::Warning("bad id='{}' in {}: it is left out", id, path);
        return true;
    });
}

}  // namespace

void Manifest::RegisterModified(std::string_view id) {
    if (m_Modified.emplace(id).second) m_Dirty = true;
}

void Manifest::RegisterRemoved(std::string_view id) {
    if (const auto found = m_Modified.find(id); found != m_Modified.end()) {
        m_Modified.erase(found);
        m_Dirty = true;
    }
    if (m_Removed.emplace(id).second) m_Dirty = true;
}

void Manifest::Clear() {
    m_Modified.clear();
    m_Removed.clear();
}

void Manifest::Cleanup(const std::set<std::string, std::less<>>& keep) {
    // Both sets are small beside the level: they hold only what the player has touched.
    const std::size_t before = m_Modified.size() + m_Removed.size();
    // The order matters. If x, added by the player, is in both sets, it leaves `modified` here and
    // `removed` in the next step. The other way round, x would leave `removed` first and stay in
    // `modified` for good.
    for (const std::string& id : m_Removed) m_Modified.erase(id);
    std::erase_if(m_Removed, [&](const std::string& id) { return !keep.contains(id); });
    // Both steps only erase, so an equal total proves that nothing changed.
    if (m_Modified.size() + m_Removed.size() != before) m_Dirty = true;
}

std::optional<Manifest> Manifest::Load(std::string_view path) {
    if (!FileCrypt::Exists(path)) return std::nullopt;
    const std::string text = FileCrypt::ReadAllText(path);
    try {
        Manifest manifest = FromJsonText<Manifest>(text);
        DropUnusableIds(manifest.m_Modified, path);
        DropUnusableIds(manifest.m_Removed, path);
        manifest.m_Dirty = false;
        return manifest;
    } catch (const std::exception& error) {
        // The caller can treat this like a missing manifest, as both give null.
        Log::Warning("The level's manifest {} cannot be read: {}", path, error.what());
        return std::nullopt;
    }
}

void Manifest::Save(Manifest& m, std::string_view path) {
    if (!m.m_Dirty) return;
    m.m_Dirty = false;
    FileCrypt::WriteAllText(path, ToJsonText(m));
}

void Manifest::Members(JsonMembers& m) {
    m("modified", m_Modified);
    m("removed", m_Removed);
}

}  // namespace quoffles
