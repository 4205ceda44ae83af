#pragma once

#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/object.h"

namespace quoffles::CVStorage {

/// One file of a file set: what was committed, and what the open transaction has staged for it. Staged
/// content becomes the committed one when the transaction ends (FilesystemBase::End).
///
/// Two misuses halt the store: reading Data while new content is staged, and overwriting loaded content
/// that nobody has read (FilesystemBase::Load marks it as read).
class File final : public Object {
public:
    explicit File(std::string path) : m_Path(std::move(path)) {}
    /// A file as an image held it: its content counts as committed, and as not yet read.
    File(std::string path, Bytes committed) : m_Path(std::move(path)), m_Data(std::move(committed)) {}

    const std::string& Path() const { return m_Path; }

    /// The committed content; none for a file that has never had any.
    const std::optional<Bytes>& Data() const;
    /// Stages `bytes`. Passing the committed content itself (that very buffer) stages nothing.
    void Write(const Bytes& bytes);
    /// Stages the file's removal; the transaction's end takes it out of its set.
    void Delete() { m_Deleted = true; }
    bool IsDeleted() const { return m_Deleted; }

    /// The committed content was handed out by a Load, or was written in this process.
    bool IsUsed = false;

    /// Commits what was staged, and tells whether anything was.
    bool ApplyNewData();
    /// Forgets what was staged, the removal included.
    void ResetNewData();

private:
    std::string m_Path;
    std::optional<Bytes> m_Data;
    std::optional<Bytes> m_NewData;
    std::optional<Bytes> m_DroppedData;  ///< What a write over a staged removal replaced, until the end.
    bool m_Deleted = false;
};

}  // namespace quoffles::CVStorage
