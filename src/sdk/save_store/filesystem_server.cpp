/*
 * Queues the images of committed transactions and sends them one after another. SaveData fills the
 * queue, SendFirst hands its front to Corvane::Server, and the reply either removes that entry or
 * schedules another try. Once DropPendingSaves has set m_Detached, new saves and late replies are
 * ignored.
 */
#include "sdk/save_store/filesystem_server.h"

#include "engine/base/log.h"

namespace quoffles::CVStorage {

namespace {

FSMeta MetaOf(const backend::GameSave& save) {
    return {.Id = save._id,
            .DeviceId = save.device_id,
            .SocialId = save.social_id,
            .Progress = save.progress,
            .Version = save.version,
            .Flags = 0};
}

FSMeta AdminMeta() {
    return {.Id = Guid(),
            .DeviceId = std::string(FilesystemAdmin::kFakeDeviceId),
            .SocialId = "",
            .Progress = 0,
            .Version = FSMeta::FS_VERSION,
            .Flags = 0};
}

}  // namespace

FilesystemServer::FilesystemServer(const backend::GameSave& save) : FilesystemBase(MetaOf(save)) {
    // Zero bytes hold no file count for ParseData to read, so a save without data simply gives a
    // set without files.
    if (save.data && !save.data->bytes.empty()) ParseData(save.data->bytes);
}

void FilesystemServer::DropPendingSaves() {
    // A request already handed to the server can still answer; this flag makes its callbacks
    // return early.
    m_Detached = true;
    m_DataToSave.clear();
}

void FilesystemServer::SaveData(const Bytes& image, bool force) {
    if (m_Detached) return;
    PendingSave save{m_Meta, image, force};
    // The front may be in flight and is not replaced here. With A in front and a forced B waiting,
    // an unforced C is added behind them, and an unforced D then replaces C, leaving A, B, D.
    if (m_DataToSave.empty()) {
        m_DataToSave.push_back(std::move(save));
        SendFirst();
    } else if (m_DataToSave.size() == 1 || (!force && m_DataToSave.back().force)) {
        m_DataToSave.push_back(std::move(save));
    } else {
        m_DataToSave.back() = std::move(save);
    }
}

void FilesystemServer::SendFirst() {
    const Handle<Corvane::Server>& server = Corvane::Server::Instance();
    if (!server || m_DataToSave.empty()) return;
    const PendingSave& first = m_DataToSave.front();
    const Handle<FilesystemServer> self(this);
    server->SaveGame(
        first.meta.Id, first.meta.Progress, first.meta.Version, first.image,
        [self](const std::optional<backend::GameSave>& game) {
            if (self) self->OnServerSaved(game);
        },
        [self](Corvane::Server::ServerError kind, const std::optional<std::string>&) {
            return self ? self->OnServerSaveError(kind) : false;
        },
        first.force);
}

void FilesystemServer::OnServerSaved(const std::optional<backend::GameSave>& game) {
    if (m_Detached) return;
    if (!m_DataToSave.empty()) m_DataToSave.pop_front();
    // The rest of the queue is not sent: Storage answers this event by switching sets and dropping
    // what waits.
    if (game) {
        // The store switches to the backend's save.
        const CallingOut calling(*this);
        OnNeedReload.Raise(*game);
        return;
    }
    SendFirst();
}

bool FilesystemServer::OnServerSaveError(Corvane::Server::ServerError kind) {
    if (m_Detached || m_DataToSave.empty()) return false;
    // A protocol error gives this save up and moves on to the next; other errors leave it at the
    // front for a later try.
    if (kind == Corvane::Server::ServerError::ProtocolError) {
        m_DataToSave.pop_front();
        SendFirst();
    } else if (const Handle<Corvane::Server>& server = Corvane::Server::Instance()) {
        const Handle<FilesystemServer> self(this);
        server->TryLater(
            [self] {
                if (self && !self->m_Detached) self->SendFirst();
            },
            nullptr);
    }
    return false;
}

FilesystemAdmin::FilesystemAdmin(ByteView image) : FilesystemBase(AdminMeta()) {
    ParseData(image);
}

}  // namespace quoffles::CVStorage
