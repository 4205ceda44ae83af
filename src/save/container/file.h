#pragma once

#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/object.h"

namespace quoffles::FS {

/// One entry of the save container: its committed contents, and what the open transaction has in mind
/// for it. Breaking a rule below is a stop error; see Transaction.
class File final : public Object {
public:
    explicit File(std::string path, std::optional<Bytes> data = std::nullopt)
        : m_Path(std::move(path)), m_Data(std::move(data)) {}

    const std::string& Path() const { return m_Path; }
    bool IsDeleted() const { return m_Deleted; }
    /// It has been read or committed in this run.
    bool IsUsed() const { return m_Used; }

    /// The committed contents; none for a new entry. Must not be asked while bytes are staged.
    const std::optional<Bytes>& Data() const;

    /// Whether a read at the end of the transaction would find something: staged bytes, or committed ones
    /// that are neither replaced nor deleted. Safe to ask at any time.
    bool HoldsData() const { return !m_Deleted && (m_NewData || m_Data); }

    /// Stages `bytes` and lifts a deletion. Saved contents must have been read or deleted first, so
    /// that a feature which never loaded its state cannot write its defaults over it.
    void Write(const Bytes& bytes);
    /// Marks the entry for removal when the transaction ends.
    void Delete() { m_Deleted = true; }

    /// Makes the staged bytes the committed ones. False when there are none.
    bool ApplyNewData();
    /// Undoes every Write and Delete since the last commit.
    void ResetNewData();

private:
    friend class Transaction;

    std::string m_Path;
    std::optional<Bytes> m_Data;
    std::optional<Bytes> m_NewData;
    std::optional<Bytes> m_DroppedData;  ///< What a Write after a Delete took away, until that is final.
    bool m_Deleted = false;
    bool m_Used = false;
};

}  // namespace quoffles::FS
