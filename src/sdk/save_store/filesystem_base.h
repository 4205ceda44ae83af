#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/object.h"
#include "sdk/save_store/fs_meta.h"
#include "sdk/save_store/store_file.h"

namespace quoffles::CVStorage {

/// Callbacks that any thread may add and remove while another raises them.
template <class... Args>
class Subscribers {
public:
    using Id = std::uint64_t;

    Id Subscribe(std::function<void(Args...)> callback) {
        const std::scoped_lock lock(m_Lock);
        m_Callbacks.emplace_back(++m_LastId, std::move(callback));
        return m_LastId;
    }

    void Unsubscribe(Id id) {
        const std::scoped_lock lock(m_Lock);
        std::erase_if(m_Callbacks, [id](const auto& entry) { return entry.first == id; });
    }

    /// Calls those subscribed beforehand that are still subscribed, in the order subscribed.
    void Raise(Args... args) {
        for (const Id id : Ids()) {
            if (std::function<void(Args...)> callback = Find(id)) callback(args...);
        }
    }

private:
    std::vector<Id> Ids() {
        const std::scoped_lock lock(m_Lock);
        std::vector<Id> ids;
        ids.reserve(m_Callbacks.size());
        for (const auto& entry : m_Callbacks) ids.push_back(entry.first);
        return ids;
    }

    std::function<void(Args...)> Find(Id id) {
        const std::scoped_lock lock(m_Lock);
        for (const auto& entry : m_Callbacks) {
            if (entry.first == id) return entry.second;
        }
        return nullptr;
    }

    std::mutex m_Lock;
    std::vector<std::pair<Id, std::function<void(Args...)>>> m_Callbacks;
    Id m_LastId = 0;
};

/// A file set of the SDK's save store: byte files by path, changed only in transactions, and saved as one
/// image whenever a transaction that changed something ends. What a save does is the kind's own: send it
/// to the backend (FilesystemServer), also write the device's files (Filesystem), or nothing
/// (FilesystemAdmin).
///
/// A misuse that could lose or mix up data halts the store (Storage::LogError): from then on only Load
/// works, and nothing is saved again in this process. One lock, shared by every file set, guards the
/// transactions. Main thread only, but for subscribing to OnSave.
///
///     if (fs.Begin()) {
///         if (const Handle<File> file = fs.Create("player")) file->Write(text);
///         fs.End(progress);
///     }
class FilesystemBase : public Object {
public:
    explicit FilesystemBase(FSMeta meta) : m_Meta(std::move(meta)) {}
    ~FilesystemBase() override = default;

    /// Opens a transaction. With `resetProgress` the set starts from no files and progress 0, and its end
    /// saves even when nothing else changed. A transaction that is open already is cancelled instead, and
    /// then none is open.
    bool Begin(bool resetProgress = false);
    /// Commits what was staged and saves when anything changed, or when `progress` grew or `forceSave` asks.
    /// A `progress` below the set's leaves the transaction open and fails; so does a save that halted.
    bool End(std::optional<std::int64_t> progress = std::nullopt, bool forceSave = false);
    /// Drops what was staged and closes the transaction.
    void Cancel();

    /// The file under `path`, marked as read, or empty. Works with or without a transaction, also halted.
    Handle<File> Load(std::string_view path);
    /// The file to write to, new if need be. Needs an open transaction.
    Handle<File> Create(std::string_view path);
    /// Stages the removal of the file under `path`.
    void Delete(std::string_view path);
    /// Whether the set knows `path` (always true once halted); `exists` whether it has live content.
    bool Exists(std::string_view path, bool& exists);

    /// Cancels the open transaction after an uncaught failure, and tells whether one was open.
    bool HandleException();

    /// The header's id as GuidExt writes it, worked out once.
    const std::string& ID() const;
    std::int64_t Progress() const { return m_Meta.Progress; }
    const FSMeta& meta() const { return m_Meta; }
    bool Open() const { return m_Open; }
    /// A transaction is open and the store is not halted.
    bool IsOpen() const { return m_Open && !IsHalted(); }
    bool Stop() const { return m_Stop; }
    void SetStop(bool stop) { m_Stop = stop; }
    std::size_t FileCount() const;

    /// Runs after every save of the set, with the header and the image.
    Subscribers<const FSMeta&, const Bytes&> OnSave;

    /// Adds the files of an image; a path that it holds twice keeps the later file. Throws FormatError.
    void ParseData(ByteView image);

    virtual std::string ToString() const;

    /// A call out of this set to its subscribers is under way, so the set must outlive a switch away from it.
    bool IsBusy() const { return m_CallsOut > 0; }

protected:
    /// Counts a call out to subscribers for as long as it lives.
    class CallingOut {
    public:
        explicit CallingOut(FilesystemBase& fs) : m_Fs(fs) { ++m_Fs.m_CallsOut; }
        ~CallingOut() { --m_Fs.m_CallsOut; }
        CallingOut(const CallingOut&) = delete;
        CallingOut& operator=(const CallingOut&) = delete;

    private:
        FilesystemBase& m_Fs;
    };

    /// Hands the image of a transaction that changed something to where the kind keeps it.
    virtual void SaveData(const Bytes& image, bool force) = 0;

    FSMeta m_Meta;

private:
    using FileMap = std::map<std::string, File, std::less<>>;

    /// This set, or the whole store, has halted.
    bool IsHalted() const;
    File* Find(std::string_view path);
    /// The image: the count of files, then each one's path, length and committed content.
    Bytes BuildImage() const;
    void SaveImage();

    FileMap m_Files;
    bool m_Open = false;
    bool m_ForceSave = false;
    bool m_Stop = false;
    int m_CallsOut = 0;
    mutable std::string m_FileNameBase;
};

/// The lock that every file set shares. Re-entrant, since Begin cancels through it.
std::recursive_mutex& Sync();

}  // namespace quoffles::CVStorage
