/*
 * Keeps a set of files in memory by path and turns each committed transaction into one binary
 * image. Begin opens the transaction, Create and Delete stage changes, and End applies them to the
 * map, builds the image and passes it first to the virtual SaveData and then to the OnSave
 * subscribers. Cancel drops what is staged and saves nothing. Misuse goes through Fail to
 * Storage::LogError, which only logs or also halts the store; after a halt, Begin, End, Create and
 * Delete return without effect.
 */
#include "sdk/save_store/filesystem_base.h"

#include <limits>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/stack_trace.h"
#include "engine/runtime/service.h"
#include "sdk/facade/guid_ext.h"
#include "sdk/save_store/storage.h"

namespace quoffles::CVStorage {

namespace {

struct SyncLock {
    std::recursive_mutex lock;
};

void Fail(const std::string& message, bool halt) {
    Storage::LogError(message, CurrentStackTrace(), halt);
}

}  // namespace

std::recursive_mutex& Sync() {
    return Service<SyncLock>().lock;
}

bool FilesystemBase::IsHalted() const {
    return m_Stop || Storage::Halted();
}

File* FilesystemBase::Find(std::string_view path) {
    const auto found = m_Files.find(path);
    return found == m_Files.end() ? nullptr : &found->second;
}

bool FilesystemBase::Begin(bool resetProgress) {
    const std::scoped_lock lock(Sync());
    if (IsHalted()) return false;
    if (m_Open) {
        Fail("FS.Transaction.Begin: Cancel the last transaction", false);
        Cancel();
        return false;
    }
    m_Open = true;
    m_ForceSave = resetProgress;
    // The reset clears the live map and progress right here instead of staging it. An emptied map
    // holds nothing that End could see as changed, so m_ForceSave is what gets it saved.
    if (resetProgress) {
        m_Meta.Progress = 0;
        m_Files.clear();
    }
    return true;
}

bool FilesystemBase::End(std::optional<std::int64_t> progress, bool forceSave) {
    const std::scoped_lock lock(Sync());
    if (IsHalted()) return false;
    if (!m_Open) {
        Fail("CVStorage.Filesystem: Transaction not open", false);
        return false;
    }
    // Kept in the member because SaveImage hands it on to SaveData. It also survives a refused
    // End, so a later End still forces the save.
    m_ForceSave = m_ForceSave || forceSave;
    bool changed = m_ForceSave;
    if (progress) {
        // Checked before any staged data is applied, so the caller can end again with a valid
        // value. With progress 5 stored, End(4) fails, End(5) saves only for another reason, and
        // End(6) saves.
        if (*progress < m_Meta.Progress) {
            Fail(fmt::format("CVStorage.Filesystem progress is less when current {0} < {1}", *progress,
                             m_Meta.Progress),
                 false);
            return false;
        }
        if (*progress > m_Meta.Progress) {
            m_Meta.Progress = *progress;
            changed = true;
        }
    }
    changed |= std::erase_if(m_Files, [](const auto& entry) { return entry.second.IsDeleted(); }) > 0;
    // The |= runs ApplyNewData on every file; a short-circuiting || would leave files uncommitted
    // after the first change.
    for (auto& [path, file] : m_Files) changed |= file.ApplyNewData();
    if (changed) SaveImage();
    m_Open = false;
    // Cleared only after SaveImage, which reads it.
    m_ForceSave = false;
    // A save that halted the store did not reach where it should.
    return !IsHalted();
}

void FilesystemBase::Cancel() {
    const std::scoped_lock lock(Sync());
    // Returns silently when nothing is open, so HandleException can call this without checking
    // first.
    if (IsHalted() || !m_Open) return;
    Fail("FS.Transaction: Cancel current transaction", false);
    for (auto& [path, file] : m_Files) file.ResetNewData();
    // A file that the transaction created, and that has no content of before, goes with it.
    std::erase_if(m_Files, [](const auto& entry) { return !entry.second.Data(); });
    m_Open = false;
    m_ForceSave = false;
}

Handle<File> FilesystemBase::Load(std::string_view path) {
    const std::scoped_lock lock(Sync());
    File* file = Find(path);
    if (!file) return nullptr;
    // A file staged for removal stays in the map until End erases it, so Find can still return it.
    if (file->IsDeleted()) {
        Fail(fmt::format("FS.Transaction: Attempt to upload deleted file {}", path), true);
        return nullptr;
    }
    file->IsUsed = true;
    return *file;
}

Handle<File> FilesystemBase::Create(std::string_view path) {
    const std::scoped_lock lock(Sync());
    if (IsHalted()) return nullptr;
    if (!m_Open) {
        Fail("FS.Transaction.Create: Transaction not open", true);
        return nullptr;
    }
    if (File* file = Find(path)) return *file;
    return m_Files.try_emplace(std::string(path), std::string(path)).first->second;
}

void FilesystemBase::Delete(std::string_view path) {
    const std::scoped_lock lock(Sync());
    if (IsHalted()) return;
    if (File* file = Find(path)) {
        file->Delete();
    } else {
        Fail(fmt::format("FS.Transaction.Delete: File {} does not exist", path), false);
    }
}

bool FilesystemBase::Exists(std::string_view path, bool& exists) {
    const std::scoped_lock lock(Sync());
    exists = false;
    if (IsHalted()) return true;
    File* file = Find(path);
    if (!file) return false;
    // A file without committed content, such as one created in this transaction, is known to the
    // set but does not yet exist for the caller.
    if (file->Data()) exists = !file->IsDeleted();
    return true;
}

bool FilesystemBase::HandleException() {
    const std::scoped_lock lock(Sync());
    // Read before Cancel clears it; Storage uses the answer to decide whether to open a new
    // transaction.
    const bool wasOpen = m_Open;
    Cancel();
    return wasOpen;
}

const std::string& FilesystemBase::ID() const {
    // An empty string means not worked out yet, so a change of m_Meta.Id after the first call
    // would not show here.
    if (m_FileNameBase.empty()) m_FileNameBase = GuidExt::Stringify(m_Meta.Id);
    return m_FileNameBase;
}

std::size_t FilesystemBase::FileCount() const {
    const std::scoped_lock lock(Sync());
    return m_Files.size();
}

std::string FilesystemBase::ToString() const {
    return "FilesystemBase " + ID();
}

// Must read exactly the order that BuildImage writes. A failure half way leaves the earlier files
// in the map, but in the constructors of FilesystemServer and FilesystemAdmin the exception also
// ends the construction.
void FilesystemBase::ParseData(ByteView image) {
    ByteReader reader(image);
    const auto count = reader.Read<std::uint32_t>();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string path(reader.ReadText());
        const auto length = reader.Read<std::uint32_t>();
        Bytes data(reader.ReadBytes(length));
        // try_emplace keeps an existing entry, so without this erase the earlier of two equal
        // paths would win.
        m_Files.erase(path);
        m_Files.try_emplace(path, path, std::move(data));
    }
}

Bytes FilesystemBase::BuildImage() const {
    // The count and the lengths take 32 bits in the image. A larger size would be cut by the casts
    // below and make the image unreadable, so it throws, and SaveImage then halts the store.
    constexpr std::size_t kMaxLength = std::numeric_limits<std::uint32_t>::max();
    if (m_Files.size() > kMaxLength) throw std::length_error("too many files for an image");
    ByteWriter writer;
    writer.Write<std::uint32_t>(static_cast<std::uint32_t>(m_Files.size()));
    for (const auto& [path, file] : m_Files) {
        static const Bytes kNone;
        const Bytes& data = file.Data() ? *file.Data() : kNone;
        if (data.size() > kMaxLength) throw std::length_error("file '" + path + "' is too long for an image");
        writer.WriteText(path);
        writer.Write<std::uint32_t>(static_cast<std::uint32_t>(data.size()));
        writer.WriteBytes(data);
    }
    return std::move(writer).Take();
}

void FilesystemBase::SaveImage() {
    Bytes image;
    try {
        image = BuildImage();
    } catch (const std::exception&) {
        Fail("CVStorage.FilesystemBase: Error creating data for recording", true);
        return;
    }
    SaveData(image, m_ForceSave);
    // A subscriber may make the store switch to another set. IsBusy stays true while the callbacks
    // run, so this set is not destroyed in the middle of Raise.
    const CallingOut calling(*this);
    OnSave.Raise(m_Meta, image);
}

}  // namespace quoffles::CVStorage
