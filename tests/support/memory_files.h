#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/platform/files.h"

namespace quoffles {

/// A file system in memory that can fail on demand and knows what a power cut would leave of it.
///
/// A crash sweep runs a save with `StopAfter(n)` for each n until `HasFailed()` stays false, and after
/// each run calls `CutPower` with each kind of damage and loads.
class MemoryFiles final : public Files {
public:
    /// What a power cut does to whatever was not synced.
    enum class Damage {
        None,  ///< It all got there. This is also what killing the process does.
        Lost,  ///< Contents and names are back as they were last synced.
        Torn,  ///< Names got there, but only the first half of each change to a file's contents.
    };

    /// The data folder is there, and empty.
    explicit MemoryFiles(std::string dataFolder = "/data");

    bool Exists(const std::string& path) override;
    std::uint64_t Size(const std::string& path) override;
    /// The simulated device's wall clock at the last write, when there is a device.
    Timestamp LastWriteTime(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void CreateFolder(const std::string& folder) override;
    void Write(const std::string& path, ByteView bytes, WriteMode mode) override;
    void Sync(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    // The test's own way in, by a name in the data folder. It never fails and counts as no operation.
    /// Plants a synced file, with its folders.
    void Put(std::string_view name, ByteView bytes);
    std::optional<Bytes> Peek(std::string_view name) const;

    /// Lets `count` more operations through and fails the one after them. A failing write gets halfway.
    void FailAfter(int count);
    /// Likewise, but from then on every operation fails and has no effect, as if the process had died.
    void StopAfter(int count);
    /// Reading and writing that file of the data folder fail, though it is seen to exist.
    void Deny(std::string_view name);
    /// Whether an operation has failed for one of those reasons since the last Heal.
    bool HasFailed() const { return m_HasFailed; }
    /// Ends all failures.
    void Heal();
    /// Heals, and leaves the files as the next boot would find them.
    void CutPower(Damage damage);

    /// Every operation so far, as in "write /data/save.data" or "sync /data".
    std::vector<std::string> operations;

private:
    struct File {
        Bytes contents;
        Bytes synced;
        Timestamp written;
    };
    using Names = std::map<std::string, std::shared_ptr<File>>;

    /// Notes an operation. Returns whether it is the one that was meant to fail; throws for later ones.
    bool Begin(std::string_view verb, const std::string& path);
    void BeginOrFail(std::string_view verb, const std::string& path);
    File& Open(std::string_view verb, const std::string& path);
    void AddFolder(const std::string& folder);

    Names m_Names;
    Names m_SyncedNames;
    std::set<std::string> m_Folders;
    std::set<std::string> m_Denied;
    std::optional<int> m_Countdown;
    bool m_StopsForGood = false;
    bool m_HasFailed = false;
};

}  // namespace quoffles
