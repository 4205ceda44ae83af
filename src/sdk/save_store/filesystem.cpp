/*
 * Finds, reads and writes the device files of a save. At a start, Create scans the main files,
 * then the copies, then the backups, and makes a new file set when none fits. A file is read
 * header first; ParseDataFromFile then checks the payload, decrypts it if flagged and hands the
 * image to the base class. SaveData goes the opposite way, and the flag it sets in the header
 * tells the next reader how the payload was stored.
 */
#include "sdk/save_store/filesystem.h"

#include <limits>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/stack_trace.h"
#include "engine/data/crypto.h"
#include "engine/data/random.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"
#include "sdk/analytics/analytics_log.h"
#include "sdk/facade/corvane.h"
#include "sdk/save_store/crypt.h"
#include "sdk/save_store/storage.h"

namespace quoffles::CVStorage {

namespace {

// Empty while there is no facade; the scan then goes by the device id alone.
std::string KnownSocialId() {
    const Handle<Corvane> facade = Corvane::Instance();
    return facade ? facade->SocialId() : "";
}

// Asking for the folder also creates it, so the path can be written to straight away.
std::string PathIn(std::string_view name) {
    return Filesystem::DirectoryFullPath() + "/" + std::string(name);
}

/// Goes through the files that end in "." + `extension`, in the order in which the folder lists them.
std::unique_ptr<Filesystem> Scan(std::string_view extension, const std::string& deviceId,
                                 const std::string& socialId) {
    Files& files = Service<Files>();
    const std::string suffix = "." + std::string(extension);
    std::unique_ptr<Filesystem> chosen;
    for (const std::string& name : files.List(Filesystem::DirectoryFullPath())) {
        // The suffix includes the dot, so "x.data" is taken and "x.metadata" is not.
        if (!name.ends_with(suffix)) continue;
        const std::string path = PathIn(name);
        try {
            const Bytes bytes = files.Read(path);
            ByteReader reader(bytes);
            // The header alone decides whether a file is a candidate. The payload is parsed only
            // for a candidate, so damage in a file passed over here goes unnoticed.
            FSMeta meta = FSMeta::Read(reader);
            if (!socialId.empty() && socialId == meta.SocialId) {
                // Replaces any device match found earlier, even one with more progress, and ends
                // the scan.
                chosen = std::make_unique<Filesystem>(std::move(meta), reader);
                break;
            }
            // Two empty ids do not count as a match, or files of unknown origin would pass for
            // this device's.
            const bool thisDevice = !deviceId.empty() && deviceId == meta.DeviceId;
            // Files that name another player are skipped when this player is known. Among the rest
            // the highest progress wins: 5, 9 and 7 in turn end with 9, and on a tie the earlier
            // file stays.
            if (thisDevice && (socialId.empty() || meta.SocialId.empty()) &&
                (!chosen || chosen->Progress() < meta.Progress)) {
                chosen = std::make_unique<Filesystem>(std::move(meta), reader);
            }
        } catch (const std::exception& error) {
            // Also reached when a candidate's payload turns out damaged. The assignment has not
            // happened then, so an earlier choice survives and the scan goes on.
            Corvane::ReportError(
                std::current_exception(),
                fmt::format("CVStorage.Filesystem: Error load file {0} - {1}", path, error.what()));
            try {
                files.Remove(path);
            } catch (const FileError& removal) {
                Log::Error("{}", removal.what());
            }
        }
    }
    return chosen;
}

}  // namespace

// The base takes the header first, because parsing looks up the encryption flag in `m_Meta`. The
// reader must stand directly behind the header.
Filesystem::Filesystem(FSMeta meta, ByteReader& afterHeader) : FilesystemServer(std::move(meta)) {
    ParseDataFromFile(afterHeader);
}

std::string Filesystem::DirectoryFullPath() {
    Files& files = Service<Files>();
    std::string folder = files.DataPath(DirectoryName);
    files.CreateFolder(folder);
    return folder;
}

std::string Filesystem::FileName() const {
    return fmt::format("{}.{}", ID(), DataFileExt);
}

std::string Filesystem::FileNameCopy() const {
    return fmt::format("{}.{}", ID(), DataFileCopyExt);
}

std::string Filesystem::FileNameBak() const {
    return fmt::format("{}.{}", ID(), DataFileBakExt);
}

std::string Filesystem::DataFilePath() const {
    return PathIn(FileName());
}

std::string Filesystem::DataFileCopyPath() const {
    return PathIn(FileNameCopy());
}

std::string Filesystem::DataFileBakPath() const {
    return PathIn(FileNameBak());
}

std::unique_ptr<Filesystem> Filesystem::Create() {
    std::unique_ptr<Filesystem> chosen;
    if (SelectFSFromFiles(chosen)) return chosen;
    return std::make_unique<Filesystem>(FSMeta{.Id = Service<Random>().NewGuid(),
                                               .DeviceId = Corvane::DeviceId(),
                                               .SocialId = KnownSocialId(),
                                               .Progress = 0,
                                               .Version = FSMeta::FS_VERSION,
                                               .Flags = 0});
}

std::unique_ptr<Filesystem> Filesystem::TryCreateWithId(std::string_view idText,
                                                        std::int64_t progressToBeat) {
    // The id names a file, so it must not lead out of the folder.
    if (idText.empty() || idText.find('/') != std::string_view::npos || !StaysInsideFolder(idText))
        return nullptr;
    try {
        Files& files = Service<Files>();
        const std::string path = PathIn(fmt::format("{}.{}", idText, DataFileExt));
        if (!files.Exists(path)) return nullptr;
        Log::Info("[Storage] '{}' local save exists", idText);
        const Bytes bytes = files.Read(path);
        ByteReader reader(bytes);
        FSMeta meta = FSMeta::Read(reader);
        // Equal progress is not enough: against 10, a file at 10 is refused and one at 11 is
        // parsed. The header settles this before the payload is read.
        if (meta.Progress <= progressToBeat) return nullptr;
        auto chosen = std::make_unique<Filesystem>(std::move(meta), reader);
        Log::Info("[Storage] selected local save");
        return chosen;
    } catch (const std::exception& error) {
        // Unlike the scan at a start, this leaves a damaged file where it is.
        Log::Error("[Storage] failed to parse local file: {}", error.what());
        return nullptr;
    }
}

bool Filesystem::SelectFSFromFiles(std::unique_ptr<Filesystem>& chosen) {
    const std::string deviceId = Corvane::DeviceId();
    const std::string socialId = KnownSocialId();
    // The kinds of file are tried strictly in turn, so a fitting main file is taken even if a copy
    // has more progress.
    chosen = Scan(DataFileExt, deviceId, socialId);
    if (chosen) {
        try {
            Files& files = Service<Files>();
            // Backed up only now, when the main file has passed its checks. A start from a copy or
            // a backup leaves the existing backup alone, and a failed backup does not stop the
            // start.
            files.WriteAndSync(chosen->DataFileBakPath(), files.Read(chosen->DataFilePath()),
                               WriteMode::Truncate);
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
        return true;
    }
    chosen = Scan(DataFileCopyExt, deviceId, socialId);
    if (chosen) {
        Storage::LogError("FS.Transaction: use a copy of the file", CurrentStackTrace(), false);
        return true;
    }
    chosen = Scan(DataFileBakExt, deviceId, socialId);
    if (chosen) {
        // Straight to the analytics, past the facade's queue: the facade may not have started yet.
        Corvane::AnalyticsInstance().Add({AnalyticsRecord::Type::Event, "BackupFileUsed", {}});
        Storage::LogError("FS.Transaction: use a backup of the file", CurrentStackTrace(), false);
        return true;
    }
    return false;
}

void Filesystem::ParseDataFromFile(ByteReader& reader) {
    const auto length = reader.Read<std::uint32_t>();
    // The stored length marks the end of the payload, as older bytes may follow. If 100 bytes were
    // written over 120 behind the same header, the last 20 old bytes are not read.
    const ByteView stored = reader.ReadBytes(length);
    // The checksum covers the bytes as stored, so damage shows before decryption is tried.
    if (reader.Read<std::uint32_t>() != Crc32(stored)) {
        throw std::invalid_argument("[Filesystem] parse binary data error check crc");
    }
    if (!m_Meta.FullyCrypted()) {
        ParseData(stored);
        return;
    }
    Bytes image;
    try {
        image = Crypt::DecryptStringFromBytes_Aes(stored);
    } catch (const std::exception&) {
        Log::Error("CVStorage.Filesystem failed to decrypt data");
        // Passed on so that the caller treats the file as unreadable.
        throw;
    }
    ParseData(image);
}

void Filesystem::SaveData(const Bytes& image, bool force) {
    // Outside the try block, so an exception from the base class reaches the caller and no file is
    // written.
    FilesystemServer::SaveData(image, force);
    try {
        Bytes payload;
        try {
            payload = Crypt::EncryptStringToBytes_Aes(image);
            m_Meta.Flags |= FSMeta::FlagMask;
        } catch (const std::exception& error) {
            // The flag always tells how the payload was stored.
            Log::Error("CVStorage.Filesystem: failed to crypt: {}", error.what());
            // The complement is computed as an int, so it is cut back to one byte: for a mask of
            // 1, that leaves 0xFE. The other flags keep their values.
            m_Meta.Flags &= static_cast<std::uint8_t>(~FSMeta::FlagMask);
            payload = image;
        }
        // The length field has 32 bits; a payload of 2^32 + 5 bytes would be recorded as 5.
        if (payload.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("the image is too long for a file");
        }
        const std::uint32_t crc = Crc32(payload);
        m_Meta.Version = FSMeta::FS_VERSION;
        // Files are overwritten in place, so an interrupted write can spoil one. The copy is
        // touched only after the main file is complete, which leaves one of them whole.
        if (WriteFile(DataFilePath(), m_Meta, payload, crc))
            WriteFile(DataFileCopyPath(), m_Meta, payload, crc);
    } catch (const std::exception&) {
        Storage::LogError("CVStorage.Filesystem: File write error", CurrentStackTrace(), true);
    }
}

// Writes the fields in the order in which ParseDataFromFile reads them, so the two must change
// together. Failure is returned as false, which is how SaveData knows to leave the copy alone.
bool Filesystem::WriteFile(const std::string& path, const FSMeta& meta, const Bytes& payload,
                           std::uint32_t crc) {
    try {
        ByteWriter writer;
        meta.Write(writer);
        writer.Write<std::uint32_t>(static_cast<std::uint32_t>(payload.size()));
        writer.WriteBytes(payload);
        writer.Write<std::uint32_t>(crc);
        Service<Files>().WriteAndSync(path, writer.Written(), WriteMode::InPlace);
        return true;
    } catch (const std::exception& error) {
        Storage::LogError(
            fmt::format("CVStorage.Filesystem: Error '{}' while writing file {}", error.what(), path),
            CurrentStackTrace(), false);
        return false;
    }
}

}  // namespace quoffles::CVStorage
