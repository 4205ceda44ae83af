/*
 * Decides which file set is current and switches between sets. InitializeAsync asks the backend
 * for a save, OnLoaded or OnLoadFailed picks a set from the answer, and the listener is told.
 * Later switches come from OnFsNeedReload and from the admin proxy. All of them go through
 * SetCurrentFS, which keeps an old set alive while it is still in use. A halt sets m_Stop, which
 * blocks a new start and is passed on to each set that becomes current.
 */
#include "sdk/save_store/storage.h"

#include <utility>

#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "sdk/backend/server.h"
#include "sdk/facade/corvane.h"
#include "sdk/facade/guid_ext.h"
#include "sdk/save_store/filesystem.h"
#include "sdk/save_store/filesystem_server.h"

namespace quoffles::CVStorage {

/// The admin's save browser's way in: the current image out, an image of the admin's in.
class Storage::AdminProxy final : public Object, public IAdminSaveLoadProxy {
public:
    explicit AdminProxy(Storage& storage) : m_Storage(storage) {}

    void GetSaveData(std::function<void(Bytes)> callback) override {
        FilesystemBase* fs = m_Storage.CurrentFS();
        if (!fs) {
            Log::Warning("[CVStorage.Storage] no current file set to take a save from");
            return;
        }
        // Handed over at the set's next save only, then never again.
        auto subscription = std::make_shared<Subscribers<const FSMeta&, const Bytes&>::Id>();
        *subscription = fs->OnSave.Subscribe(
            [fs = Handle<FilesystemBase>(fs), subscription, callback](const FSMeta&, const Bytes& image) {
                if (fs) fs->OnSave.Unsubscribe(*subscription);
                if (callback) callback(image);
            });
        // Comes after the subscription, because the listener may run the saving transaction inside
        // this very call.
        if (m_Storage.m_Listener) m_Storage.m_Listener->NeedToSync();
    }

    void LoadSaveData(Bytes data) override {
        std::unique_ptr<FilesystemBase> fs;
        try {
            fs = std::make_unique<FilesystemAdmin>(data);
        } catch (const FormatError& error) {
            // The current save stays as it is.
            Log::Error("[CVStorage.Storage] the admin's save cannot be read: {}", error.what());
            return;
        }
        m_Storage.SetCurrentFS(std::move(fs));
        m_Storage.TellChanged();
    }

private:
    Storage& m_Storage;
};

Storage::Storage() {
    Log::Stream().Connect(*this, [this](const LogEntry& entry) { HandleException(entry); });
    Port<SaveStorePort>::Provide(*this);
}

Storage::~Storage() = default;

Storage& Storage::Instance() {
    return Service<Storage>();
}

void Storage::LogError(const std::string& message, const std::string& /*stackTrace*/, bool halt) {
    Log::Error(">>> {}", message);
    if (!halt) return;
    // Fetched only for a halt, so that logging a plain error does not create the store.
    Storage& storage = Instance();
    storage.m_Stop = true;
    if (storage.m_CurrentFS) storage.m_CurrentFS->SetStop(true);
}

bool Storage::Halted() {
    // Looks the store up without creating it; no store counts as not halted.
    const Storage* storage = FindService<Storage>();
    return storage && storage->m_Stop;
}

void Storage::InitializeAsync(Handle<IStorageListener> listener) {
    if (m_Stop) {
        if (listener) listener->InitializationFailed(IStorageListener::ErrorCode::Halt);
        return;
    }
    m_Listener = std::move(listener);
    // A repeated start keeps the proxy that was provided the first time.
    if (!m_AdminProxy) {
        m_AdminProxy = std::make_unique<AdminProxy>(*this);
        Port<IAdminSaveLoadProxy>::Provide(*m_AdminProxy);
    }
    const Handle<Storage> self(this);
    Corvane::Server::LoadGame(
        [self](const std::optional<backend::GameSave>& game) {
            if (self) self->OnLoaded(game);
        },
        [self](Corvane::Server::ServerError, const std::optional<std::string>&) {
            return self ? self->OnLoadFailed() : false;
        });
}

void Storage::OnLoaded(const std::optional<backend::GameSave>& game) {
    std::unique_ptr<FilesystemBase> chosen;
    if (game) {
        const std::string id = GuidExt::Stringify(game->_id);
        Log::Info("game loaded from server success: {}", id);
        // When the backend's data cannot be read, the error is reported and chosen stays empty, so
        // the fallback below applies as if the backend had no save.
        try {
            // The device's copy of the same set wins only when it has come further.
            std::unique_ptr<Filesystem> local = Filesystem::TryCreateWithId(id, game->progress);
            chosen = local ? std::move(local) : std::make_unique<Filesystem>(*game);
        } catch (const std::exception&) {
            Corvane::ReportError(std::current_exception(), "[Filesystem] invalid data from server");
        }
    } else {
        Log::Info("game loaded from server success: ");
    }
    if (!chosen) chosen = Filesystem::Create();
    SetCurrentFS(std::move(chosen));
    Initialized();
}

// A failed load still ends in InitializationSuccess, because the set from Filesystem::Create takes
// the place of the backend's save.
bool Storage::OnLoadFailed() {
    Log::Info("failed to load data from server");
    SetCurrentFS(Filesystem::Create());
    Initialized();
    return false;
}

void Storage::Initialized() {
    if (m_Listener) m_Listener->InitializationSuccess();
}

void Storage::TellChanged() {
    if (m_Listener) m_Listener->CurrentFSChanged();
}

void Storage::SetCurrentFS(std::unique_ptr<FilesystemBase> fs, bool dropWaitingSaves) {
    // A set that was current lives on while a call of its own is under way, or while a save of it still
    // waits for the backend.
    const auto stillNeeded = [](const FilesystemBase& set) {
        const auto* server = dynamic_cast<const FilesystemServer*>(&set);
        return set.IsBusy() || (server && server->PendingSaves() > 0);
    };
    // Retired sets are swept only here, so one whose last save has been answered stays in memory
    // until the next switch.
    std::erase_if(m_Retired, [&](const auto& retired) { return !stillNeeded(*retired); });
    // Unsubscribing keeps a late reply to the old set from switching the store again. Dropping the
    // saves must come before the stillNeeded check below, which would otherwise count them and
    // retire the set for their sake.
    if (auto* old = dynamic_cast<FilesystemServer*>(m_CurrentFS.get())) {
        old->OnNeedReload.Unsubscribe(m_ReloadSubscription);
        if (dropWaitingSaves) old->DropPendingSaves();
    }
    if (m_CurrentFS) {
        // In a switch from OnFsNeedReload the old set is still inside OnServerSaved, so it is busy
        // and moves to m_Retired; resetting it would destroy the object whose method is running.
        if (stillNeeded(*m_CurrentFS)) {
            m_Retired.push_back(std::move(m_CurrentFS));
        } else {
            m_CurrentFS.reset();
        }
    }
    m_CurrentFS = std::move(fs);
    if (auto* current = dynamic_cast<FilesystemServer*>(m_CurrentFS.get())) {
        m_ReloadSubscription =
            current->OnNeedReload.Subscribe([this](const backend::GameSave& game) { OnFsNeedReload(game); });
    }
    if (m_CurrentFS) {
        // A new set starts with its own stop flag clear, so an earlier halt has to be handed to
        // it.
        if (m_Stop) m_CurrentFS->SetStop(true);
        Log::Info("[CVStorage.Storage] set current fs to {}", m_CurrentFS->ToString());
    }
}

void Storage::OnFsNeedReload(const backend::GameSave& game) {
    Log::Info("[CVStorage.Storage] onFsNeedReload");
    std::unique_ptr<FilesystemBase> fs;
    try {
        // Built before the switch, so when this throws the current set is still in place.
        fs = std::make_unique<Filesystem>(game);
    } catch (const std::exception& error) {
        Log::Error("[CVStorage.Storage] the backend's save cannot be read: {}", error.what());
        throw;
    }
    // The backend's save replaces what the old set still had to send.
    SetCurrentFS(std::move(fs), /*dropWaitingSaves=*/true);
    TellChanged();
}

void Storage::ResetCurrentFS() {
    // Begin(true) already marks the save as forced, so End needs no progress or forceSave to store
    // the emptied set.
    if (m_CurrentFS && m_CurrentFS->Begin(true)) m_CurrentFS->End(std::nullopt, false);
    TellChanged();
}

void Storage::HandleException(const LogEntry& entry) {
    // LogError below writes to the log too; entries that are not exceptions return here, so the
    // hook does not set itself off again.
    if (entry.type != LogType::Exception) return;
    const bool wasOpen = m_CurrentFS && m_CurrentFS->HandleException();
    LogError("FS.Transaction: Global Exception", "", false);
    // Reopened only if a transaction was open, so that code which still counts on it can go on
    // with Create and End, but without the changes staged before the failure.
    if (wasOpen && m_CurrentFS) m_CurrentFS->Begin(false);
}

std::string Storage::CurrentFileSetId() const {
    return m_CurrentFS ? m_CurrentFS->ID() : "";
}

}  // namespace quoffles::CVStorage
