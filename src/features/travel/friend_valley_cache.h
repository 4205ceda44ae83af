#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace quoffles {

/// The valleys fetched ahead of a journey, oldest first, each kept as the server sent it in a file of its
/// own, named by its id, in a folder of the data folder, so that they outlast a restart. An entry's file is
/// written only while the entry is listed, and removing an entry deletes its file, so a valley that has
/// been taken or replaced never comes back from the disk.
class FriendValleyCache {
public:
    struct Entry {
        std::string id;
        Task<std::string> task;  ///< The valley's JSON; done at once for one read from the disk.
    };

    /// `folder` is a whole path. It is made if it is not there; otherwise each of its files is an entry.
    explicit FriendValleyCache(std::string folder);

    std::size_t Count() const { return m_Entries.size(); }
    bool Contains(std::string_view id) const;

    /// The oldest entry, which leaves the cache and the disk. Throws std::out_of_range when there is none.
    Entry TakeEntry();
    /// Lists `download` under `id` at the end, in place of any entry of that id, and writes its text once it
    /// arrives, if the entry is still listed then. A failed download or write unlists it. Only an id that
    /// is one plain file name is cached; any other is logged and left out.
    void AddEntry(std::string id, Task<std::string> download);
    void RemoveEntry(std::string_view id);
    std::string CachePathForEntry(std::string_view id) const;

    /// Whether a valley's id can name its file: not empty, not "." or "..", and without "/", "\" or NUL.
    static bool IsPlainFileName(std::string_view id);

private:
    Task<> WriteWhenFetched(std::string id, Task<std::string> download);

    std::string m_Folder;
    std::list<Entry> m_Entries;
    TaskGroup m_Writes;
};

}  // namespace quoffles
