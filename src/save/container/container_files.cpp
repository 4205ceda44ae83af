#include "save/container/container_files.h"

#include <algorithm>
#include <array>

#include "engine/platform/files.h"
#include "engine/runtime/service.h"
#include "save/container/errors.h"
#include "sdk/facade/corvane.h"

namespace quoffles::FS {
namespace {

Files& Disk() {
    return Service<Files>();
}

std::string GetFullPath(std::string_view fileName) {
    return Disk().DataPath(fileName);
}

std::string WriteFailure(const std::exception& error, std::string_view fileName) {
    return fmt::format("FS.Transaction: Error '{}' while writing file {}", error.what(),
                       GetFullPath(fileName));
}

/// What came of reading one file.
struct Reading {
    std::optional<StatusCode> status;  ///< None when there is no such file.
    Entries entries;
    Bytes image;
    bool unread = false;  ///< It failed before its bytes were seen, so nothing is known against them.

    bool IsSound() const { return status == StatusCode::Ok; }
};

Reading ReadFile(std::string_view fileName) {
    const std::string path = GetFullPath(fileName);
    std::optional<Bytes> bytes;
    try {
        bytes = Disk().ReadIfExists(path);
        if (!bytes) return {};
        auto [entries, size] = DecodeImage(*bytes);
        bytes->resize(size);
        return {StatusCode::Ok, std::move(entries), std::move(*bytes)};
    } catch (const ChecksumError&) {
        ReportAndGoOn("FS.Transaction: Error load file " + path + ", crc error");
        return {StatusCode::CRCError};
    } catch (const std::exception& error) {
        ReportAndGoOn("FS.Transaction: Error load file " + path, error.what());
        return {.status = StatusCode::IOError, .unread = !bytes};
    }
}

/// A failure keeps the older backup, and is no reason to keep the player from a sound save.
void BackUp(ByteView image) {
    try {
        // A run that was killed may have left it readable, but not yet on the disk.
        Disk().Sync(GetFullPath(kFileName));
        Disk().Replace(GetFullPath(kFileNameBak), image);
    } catch (const FileError& error) {
        ReportAndGoOn(WriteFailure(error, kFileNameBak));
    }
}

/// Moves a file that did not load out of the way of the next commit: it may be the player's only save,
/// and unreadable only for the moment.
bool SetAside(std::string_view fileName) {
    const std::string path = GetFullPath(fileName);
    try {
        Disk().SetAside(path);
        return true;
    } catch (const FileError& error) {
        ReportAndGoOn("FS.Transaction: Error setting aside file " + path, error.what());
        return false;
    }
}

bool AnyFileExists() {
    return std::ranges::any_of(std::array{kFileName, kFileNameCopy, kFileNameBak},
                               [](std::string_view name) { return Disk().Exists(GetFullPath(name)); });
}

bool WriteFile(std::string_view fileName, ByteView image) {
    try {
        Disk().WriteAndSync(GetFullPath(fileName), image, WriteMode::InPlace);
        return true;
    } catch (const FileError& error) {
        ReportAndStop(WriteFailure(error, fileName));
        return false;
    }
}

}  // namespace

std::string_view ToString(StatusCode status) {
    constexpr std::array kNames = {"Halt", "ActionError", "SaveNotFound", "IOError", "CRCError", "Ok"};
    return kNames[static_cast<std::size_t>(status)];
}

StatusCode ContainerFiles::Load(Entries& entries) {
    const auto adopt = [&](Reading& reading) {
        entries = std::move(reading.entries);
        m_OwnsSave = true;
        return StatusCode::Ok;
    };

    Reading data = ReadFile(kFileName);
    if (data.IsSound()) {
        BackUp(data.image);
        m_LoadedImage = std::move(data.image);
        return adopt(data);
    }

    Reading copy = ReadFile(kFileNameCopy);
    if (copy.IsSound()) {
        if (data.unread) SetAside(kFileName);  // It may be a commit ahead of the mirror.
        ReportAndGoOn("FS.Transaction: use a copy of the file");
        m_LoadedImage = std::move(copy.image);
        return adopt(copy);
    }

    Reading backup = ReadFile(kFileNameBak);
    if (backup.status && !backup.IsSound()) {
        Corvane::SendEvent("BackupFileLoadFailed");
        ReportAndGoOn(fmt::format("FS.Transaction: Error loading backup file {}", ToString(*backup.status)));
        return StatusCode::SaveNotFound;
    }

    // The mirror goes first: if only one is left for the next run to try, let it be the newer.
    if (copy.status && !SetAside(kFileNameCopy)) return StatusCode::IOError;
    if (data.status && !SetAside(kFileName)) return StatusCode::IOError;
    if (backup.IsSound()) {
        Corvane::SendEvent("BackupFileUsed");
        ReportAndGoOn("FS.Transaction: use a backup of the file");
    }
    return adopt(backup);  // Without a backup that is empty: a new game.
}

void ContainerFiles::Save(const Entries& entries) {
    Bytes image;
    try {
        image = EncodeImage(entries);
    } catch (const std::exception& error) {
        return ReportAndStop("FS.Transaction: Error creating data for recording", error.what());
    }

    try {
        if (!m_OwnsSave && AnyFileExists()) {
            return ReportAndStop("FS.Transaction: The save would be overwritten without having been loaded");
        }
        m_OwnsSave = true;
        SecureFallback();
        if (!WriteFile(kFileName, image)) return ReportAndStop("FS.Transaction: Write error");
        WriteFile(kFileNameCopy, image);
    } catch (const std::exception& error) {
        ReportAndStop("FS.Transaction: File write error", error.what());
    }
}

// A run that died in a commit leaves the mirror behind the main file, torn, or not yet on the disk. A
// second crash would then fall back further than the last commit.
void ContainerFiles::SecureFallback() {
    if (!m_LoadedImage) return;
    const std::string mirror = GetFullPath(kFileNameCopy);
    if (!Disk().ReadIfExists(mirror).value_or("").starts_with(*m_LoadedImage)) {
        Disk().Sync(GetFullPath(kFileName));
        Disk().Write(mirror, *m_LoadedImage, WriteMode::InPlace);
    }
    Disk().Sync(mirror);
    Disk().Sync(Disk().DataFolder());
    m_LoadedImage.reset();
}

}  // namespace quoffles::FS
