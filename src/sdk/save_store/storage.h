#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "sdk/backend/packets.h"
#include "sdk/facade/ports.h"
#include "sdk/save_store/filesystem_base.h"

namespace quoffles::CVStorage {

/// What a game that starts the store hears from it. Main thread.
class IStorageListener {
public:
    enum class ErrorCode { Halt = 0, Conflict = 1 };

    /// A file set is current: the game loads its state from Storage::CurrentFS.
    virtual void InitializationSuccess() = 0;
    /// The store had halted, so there is no file set to work on.
    virtual void InitializationFailed(ErrorCode code) = 0;
    /// The admin's save browser waits for an image: run a transaction that ends with a save, such as
    /// Begin() and End(std::nullopt, true).
    virtual void NeedToSync() = 0;
    /// Another file set is current, or the current one was emptied: reload the game's state from it.
    virtual void CurrentFSChanged() = 0;

protected:
    ~IStorageListener() = default;
};

/// The SDK's own save store, for a game that keeps its state in file sets (filesystem_base.h) rather than in
/// a container of its own. InitializeAsync fetches the player's save from the backend and keeps it, unless
/// the device holds the same file set with more progress; without one it takes the device's
/// (Filesystem::Create). Later the backend may answer a save with another one, and an admin may load one: the
/// store switches and tells the listener.
///
/// Made on first use, it lasts the run. From then on an uncaught failure anywhere cancels the current set's
/// open transaction and opens a fresh one, so that no half-made change is committed. Main thread only.
///
///     Storage::Instance().InitializeAsync(Handle<IStorageListener>(*this, *this));
///     ... InitializationSuccess: FilesystemBase* fs = Storage::Instance().CurrentFS();
class Storage final : public Object, public SaveStorePort {
public:
    Storage();
    ~Storage() override;

    static Storage& Instance();

    /// Writes ">>> " + `message` as an error. With `halt` the store, and its current set, stop for the rest
    /// of the run. The stack trace is not written.
    static void LogError(const std::string& message, const std::string& stackTrace, bool halt);
    static bool Halted();

    void InitializeAsync(Handle<IStorageListener> listener);

    /// None until a start has chosen one.
    FilesystemBase* CurrentFS() const { return m_CurrentFS.get(); }
    /// The old set's saves that wait for the backend are still sent, unless `dropWaitingSaves`, as when the
    /// backend itself has answered with the save to switch to.
    void SetCurrentFS(std::unique_ptr<FilesystemBase> fs, bool dropWaitingSaves = false);
    /// Empties the current set and saves it so, on the device and on the backend.
    void ResetCurrentFS();

    /// The hook on the log stream: only an entry of an uncaught failure counts.
    void HandleException(const LogEntry& entry);

    std::string CurrentFileSetId() const override;

private:
    class AdminProxy;

    void OnLoaded(const std::optional<backend::GameSave>& game);
    bool OnLoadFailed();
    void OnFsNeedReload(const backend::GameSave& game);
    void Initialized();
    void TellChanged();

    bool m_Stop = false;
    std::unique_ptr<FilesystemBase> m_CurrentFS;
    /// Sets that were current, kept until no call of theirs is under way and no save of theirs waits.
    std::vector<std::unique_ptr<FilesystemBase>> m_Retired;
    Subscribers<const backend::GameSave&>::Id m_ReloadSubscription = 0;
    Handle<IStorageListener> m_Listener;
    std::unique_ptr<AdminProxy> m_AdminProxy;
};

}  // namespace quoffles::CVStorage
