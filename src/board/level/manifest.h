#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quoffles {

class JsonMembers;

/// Which records of the shipped valley the player has changed or removed. A changed record, and every
/// record of an object that the player added, lies in "objects/<id>.json" beside it.
///
/// Saved as {"modified": [ids], "removed": [ids]}.
class Manifest {
public:
    using Ids = std::set<std::string, std::less<>>;

    Manifest() = default;
    /// Dirty, since it has not been saved.
    Manifest(Ids modified, Ids removed)
        : m_Modified(std::move(modified)), m_Removed(std::move(removed)), m_Dirty(true) {}

    const Ids& Modified() const { return m_Modified; }
    const Ids& Removed() const { return m_Removed; }
    bool IsDirty() const { return m_Dirty; }

    void RegisterModified(std::string_view id);
    /// It is no longer modified, if it was.
    void RegisterRemoved(std::string_view id);
    bool IsModified(std::string_view id) const { return m_Modified.contains(id); }
    bool IsRemoved(std::string_view id) const { return m_Removed.contains(id); }
    /// Leaves the dirty mark as it is.
    void Clear();
    /// Drops from `modified` what is removed, and from `removed` what is not in `keep`: records that only
    /// the player ever had need no mark once they are gone.
    void Cleanup(const std::set<std::string, std::less<>>& keep);

    /// Null when there is no such text, or it cannot be read. Ids that cannot name a file are left out,
    /// with a warning.
    static std::optional<Manifest> Load(std::string_view path);
    /// Writes it only when dirty, and then it is not.
    static void Save(Manifest& m, std::string_view path);

    void Members(JsonMembers& m);

private:
    Ids m_Modified;
    Ids m_Removed;
    bool m_Dirty = false;
};

}  // namespace quoffles
