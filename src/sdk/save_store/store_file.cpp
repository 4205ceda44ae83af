/*
 * Keeps one file's content through a transaction. Write stages bytes beside the committed ones,
 * ApplyNewData moves them over, and ResetNewData drops them, clears a staged removal and restores
 * what a write over a removal had set aside.
 */
#include "sdk/save_store/store_file.h"

#include <utility>

#include "engine/base/stack_trace.h"
#include "sdk/save_store/storage.h"

namespace quoffles::CVStorage {

const std::optional<Bytes>& File::Data() const {
    if (m_NewData) {
        Storage::LogError("FS.Transaction.File.Get: For '" + m_Path + "' there is unsaved data",
                          CurrentStackTrace(), true);
    }
    return m_Data;
}

void File::Write(const Bytes& bytes) {
    // Writing cancels the staged removal and skips the unread check below, since whoever removed
    // the file has already given up its content.
    if (std::exchange(m_Deleted, false)) {
        // The old content is only set aside: a cancelled transaction puts it back.
        m_NewData = bytes;  // First, since `bytes` may be the committed ones.
        // After a second removal and write in the same transaction m_Data is already empty, so the
        // check keeps the content set aside first.
        if (m_Data) m_DroppedData = std::exchange(m_Data, std::nullopt);
    } else if (m_Data && !m_Data->empty() && !IsUsed) {
        Storage::LogError("FS.Transaction.File.Write: _data in '" + m_Path + "' isn't empty and not read",
                          CurrentStackTrace(), true);
    } else if (!m_Data || &bytes != &*m_Data) {
        m_NewData = bytes;
    }
}

bool File::ApplyNewData() {
    if (!m_NewData) return false;
    if (m_Deleted) {
        Storage::LogError("FS.Transaction.File.ApplyNewData: '" + m_Path + "' attempt to apply deleted data",
                          CurrentStackTrace(), true);
        return true;
    }
    m_Data = std::exchange(m_NewData, std::nullopt);
    m_DroppedData.reset();
    IsUsed = true;
    return true;
}

void File::ResetNewData() {
    if (m_DroppedData) m_Data = std::exchange(m_DroppedData, std::nullopt);
    m_NewData.reset();
    m_Deleted = false;
}

}  // namespace quoffles::CVStorage
