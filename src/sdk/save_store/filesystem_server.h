#pragma once

#include <deque>

#include "sdk/backend/packets.h"
#include "sdk/backend/server.h"
#include "sdk/save_store/filesystem_base.h"

namespace quoffles::CVStorage {

/// A file set that sends each saved image to the SDK's backend, one save in flight at a time. A save that
/// waits is replaced by a newer one, but an unforced save never replaces a forced one. When the backend
/// answers with a save of its own, the set sends nothing more and raises OnNeedReload: the store then
/// switches to that save.
class FilesystemServer : public FilesystemBase {
public:
    explicit FilesystemServer(FSMeta meta) : FilesystemBase(std::move(meta)) {}
    /// The header of the backend's save and the files of its image, which the backend keeps plain.
    /// Throws FormatError when the image is malformed.
    explicit FilesystemServer(const backend::GameSave& save);

    Subscribers<const backend::GameSave&> OnNeedReload;

    /// Saves that are sent or wait to be, the one in flight first.
    std::size_t PendingSaves() const { return m_DataToSave.size(); }
    /// For a set that is no longer current: what waits is never sent, and a late reply changes nothing.
    void DropPendingSaves();

protected:
    void SaveData(const Bytes& image, bool force) override;

private:
    struct PendingSave {
        FSMeta meta;
        Bytes image;
        bool force = false;
    };

    void SendFirst();
    void OnServerSaved(const std::optional<backend::GameSave>& game);
    bool OnServerSaveError(Corvane::Server::ServerError kind);

    std::deque<PendingSave> m_DataToSave;
    bool m_Detached = false;
};

/// A read-only file set made from an image that an administrator loaded: its transactions commit in
/// memory and run OnSave, but nothing is written or sent.
class FilesystemAdmin final : public FilesystemBase {
public:
    /// Throws FormatError when the image is malformed.
    explicit FilesystemAdmin(ByteView image);

    static constexpr std::string_view kFakeDeviceId = "<fake device id>";

    std::string ToString() const override { return "FilesystemAdmin " + ID(); }

protected:
    void SaveData(const Bytes&, bool) override {}
};

}  // namespace quoffles::CVStorage
