#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/save_store/filesystem_server.h"

namespace quoffles::CVStorage {

/// The file set that the store makes: mirrored to the backend, and written to the device as
/// "saves/<id>.data", then "<id>.copy", each encrypted and checksummed; "<id>.bak" is the main file that a
/// start chose. A file is rewritten from its start without being shortened, so old bytes may follow it.
///
///     header | payload length N | N bytes of the image (encrypted when the header's flag says) | CRC-32
class Filesystem final : public FilesystemServer {
public:
    static constexpr std::string_view DirectoryName = "saves";
    static constexpr std::string_view DataFileExt = "data";
    static constexpr std::string_view DataFileCopyExt = "copy";
    static constexpr std::string_view DataFileBakExt = "bak";

    /// A new, empty file set.
    explicit Filesystem(FSMeta meta) : FilesystemServer(std::move(meta)) {}
    /// The file set of a device file whose header has been read. Throws on a damaged file.
    Filesystem(FSMeta meta, ByteReader& afterHeader);
    /// The backend's save. Throws FormatError when its image is malformed.
    explicit Filesystem(const backend::GameSave& save) : FilesystemServer(save) {}

    using FilesystemBase::Create;
    /// The device's file set of this player (SelectFSFromFiles), else a new one of this device and player,
    /// which is written only when its first transaction with changes ends.
    static std::unique_ptr<Filesystem> Create();
    /// The device's main file of that id, only when its progress is above `progressToBeat`.
    static std::unique_ptr<Filesystem> TryCreateWithId(std::string_view idText, std::int64_t progressToBeat);
    /// Looks through the main files, then the copies, then the backups. A file that cannot be read is
    /// reported and removed. A set of this player's social id wins at once; else the furthest of this
    /// device whose header names no other player.
    static bool SelectFSFromFiles(std::unique_ptr<Filesystem>& chosen);

    /// The folder, made when missing.
    static std::string DirectoryFullPath();
    std::string FileName() const;
    std::string FileNameCopy() const;
    std::string FileNameBak() const;
    std::string DataFilePath() const;
    std::string DataFileCopyPath() const;
    std::string DataFileBakPath() const;

    std::string ToString() const override { return "Filesystem " + ID(); }

protected:
    /// Mirrors to the backend first, then writes the main file and, once that has worked, the copy.
    void SaveData(const Bytes& image, bool force) override;

private:
    /// Reads length, payload and checksum, decrypts when flagged, and takes the image's files.
    void ParseDataFromFile(ByteReader& reader);
    bool WriteFile(const std::string& path, const FSMeta& meta, const Bytes& payload, std::uint32_t crc);
};

}  // namespace quoffles::CVStorage
