/*
 * Keeps a list of download tasks and mirrors the finished ones as files in one folder. AddEntry
 * lists a task and starts a writer beside it, which saves the text only if that same task is still
 * listed once it finishes. The list is what decides: taking, removing or replacing an entry makes
 * a writer still waiting for it give up without touching the disk.
 */
#include "features/travel/friend_valley_cache.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/bytes.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

/// What Files::Replace leaves behind when it is cut short.
constexpr std::string_view kTemporary = ".tmp";

const char* StatusOf(const Task<std::string>& task) {
    if (!task.IsDone()) return "pending";
    if (task.Succeeded()) return "succeeded";
    try {
        task.Result();
    } catch (const TaskCancelled&) {
        return "canceled";
    } catch (...) {
        return "faulted";
    }
    return "faulted";
}

Task<std::string> Done(std::string text) {
    Promise<std::string> promise;
    promise.Resolve(std::move(text));
    return promise.GetTask();
}

}  // namespace

bool FriendValleyCache::IsPlainFileName(std::string_view id) {
    // The length 3 is given because a view made from the bare literal would end at its NUL, and
    // the NUL would not be searched for.
    return !id.empty() && id != "." && id != ".." &&
           id.find_first_of(std::string_view("/\\\0", 3)) == id.npos;
}

FriendValleyCache::FriendValleyCache(std::string folder) : m_Folder(std::move(folder)) {
    Files& files = Service<Files>();
    files.CreateFolder(m_Folder);
    for (const std::string& name : files.List(m_Folder)) {
        if (name.ends_with(kTemporary)) {
            files.Remove(CachePathForEntry(name));
            continue;
        }
        if (!IsPlainFileName(name)) continue;
        const Bytes bytes = files.Read(CachePathForEntry(name));
        // A resolved task lets whoever takes the entry await it just like one still downloading.
        m_Entries.push_back({name, Done(bytes)});
    }
}

bool FriendValleyCache::Contains(std::string_view id) const {
    return std::ranges::any_of(m_Entries, [id](const Entry& entry) { return entry.id == id; });
}

std::string FriendValleyCache::CachePathForEntry(std::string_view id) const {
    return m_Folder + "/" + std::string(id);
}

FriendValleyCache::Entry FriendValleyCache::TakeEntry() {
    if (m_Entries.empty()) throw std::out_of_range("No entries in cache");
    // Copied, because RemoveEntry erases the listed entry and then still reads the id it was given
    // to build the path. A view of the listed entry's own id would dangle by then.
    Entry entry = m_Entries.front();
    RemoveEntry(entry.id);
    Log::Info("Took cache entry task [{0}] with status: {1}", entry.id, StatusOf(entry.task));
    return entry;
}

void FriendValleyCache::AddEntry(std::string id, Task<std::string> download) {
    if (!IsPlainFileName(id)) {
        Log::Error("A valley id that cannot name a file is not cached: \"{}\"", id);
        return;
    }
    RemoveEntry(id);
    // Listed before the writer starts, since a download that is already done may let the writer
    // look for its entry at once.
    m_Entries.push_back({id, download});
    Log::Info("Added cache entry [{0}] with status {1}", id, StatusOf(download));
    m_Writes.Start(WriteWhenFetched(std::move(id), std::move(download)));
}

void FriendValleyCache::RemoveEntry(std::string_view id) {
    const auto found = std::ranges::find_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    if (found == m_Entries.end()) return;
    m_Entries.erase(found);
    Files& files = Service<Files>();
    const std::string path = CachePathForEntry(id);
    if (files.Exists(path)) files.Remove(path);
}

Task<> FriendValleyCache::WriteWhenFetched(std::string id, Task<std::string> download) {
    // The entry is the same one only while its task is: a later download of the id replaces it.
    const auto listed = [this, &id, &download] {
        return std::ranges::any_of(m_Entries, [&](const Entry& entry) {
            return entry.id == id && entry.task.State() == download.State();
        });
    };
    try {
        std::string text = co_await download;
        // The entry may have been taken during the wait; writing now would bring a used valley
        // back at the next start.
        if (!listed()) co_return;
        Service<Files>().Replace(CachePathForEntry(id), text);
        Log::Info("Cached entry [{}] written to disk", id);
    } catch (const std::exception& error) {
        // A replaced download that fails must not unlist its successor of the same id.
        if (!listed()) co_return;
        std::erase_if(m_Entries, [&](const Entry& entry) { return entry.id == id; });
        Log::Error("Cached entry [{}] failed to fetch data", id);
    }
}

}  // namespace quoffles
