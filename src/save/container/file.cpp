/*
 * Holds staged bytes beside the committed ones until ApplyNewData makes them final or ResetNewData
 * drops them.
 */
#include "save/container/file.h"

#include <utility>

#include "save/container/errors.h"

namespace quoffles::FS {

const std::optional<Bytes>& File::Data() const {
    if (m_NewData) ReportAndStop("FS.Transaction.File.Get: For '" + m_Path + "' there is unsaved data");
    return m_Data;
}

void File::Write(const Bytes& bytes) {
    if (std::exchange(m_Deleted, false)) {
        m_NewData = bytes;  // First, since `bytes` may be the committed ones.
        // After a second Delete and Write m_Data is already empty, and what the first put by must
        // survive for ResetNewData.
        if (m_Data) m_DroppedData = std::exchange(m_Data, std::nullopt);
    } else if (m_Data && !m_Data->empty() && !m_Used) {
        ReportAndStop("FS.Transaction.File.Write: _data in '" + m_Path + "' isn't empty and not read");
    } else if (!m_Data || &bytes != &*m_Data) {
        // Not reached when an entry is handed its own committed bytes: nothing has changed.
        m_NewData = bytes;
    }
}

bool File::ApplyNewData() {
    if (!m_NewData) return false;
    // ApplyChanges erases deleted entries first, so it brings none here.
    if (m_Deleted) {
        ReportAndStop("FS.Transaction.File.ApplyNewData: '" + m_Path + "' attempt to apply deleted data");
        return true;
    }
    m_Data = std::exchange(m_NewData, std::nullopt);
    m_DroppedData.reset();
    m_Used = true;
    return true;
}

void File::ResetNewData() {
    if (m_DroppedData) m_Data = std::exchange(m_DroppedData, std::nullopt);
    m_NewData.reset();
    m_Deleted = false;
}

}  // namespace quoffles::FS
