/*
 * Writes and reads one whole save file through the Files service, turning exceptions into calls of
 * onFail.
 */
#include "sdk/save_store/save_provider.h"

#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/runtime/service.h"

namespace quoffles::CVStorage {

std::string FileSaveProvider::Path() const {
    if (m_FileName.empty() || !StaysInsideFolder(m_FileName)) {
        throw std::invalid_argument("bad save file name '" + m_FileName + "'");
    }
    return Service<Files>().DataPath(m_FileName);
}

void FileSaveProvider::Save(const Bytes& data, std::int64_t /*version*/, SavedCallback onSave,
                            FailedCallback onFail) {
    try {
        // Path throws on a bad name inside the try, so that too reaches onFail.
        Service<Files>().WriteAndSync(Path(), data, WriteMode::Truncate);
    } catch (const std::exception& error) {
        if (onFail) onFail(error.what());
        return;
    }
    // Called outside the try, so an exception from the callback is not reported as a failed save.
    if (onSave) onSave(*this);
}

void FileSaveProvider::Load(LoadedCallback onLoad, FailedCallback onFail) {
    SaveMeta save;
    try {
        Files& files = Service<Files>();
        const std::string path = Path();
        save.Data = files.Read(path);
        save.DateTime = files.LastWriteTime(path);
    } catch (const std::exception& error) {
        if (onFail) onFail(error.what());
        return;
    }
    if (onLoad) onLoad(save);
}

}  // namespace quoffles::CVStorage
