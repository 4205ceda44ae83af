/*
 * Models files as names that point to shared File records, with a second map holding the names
 * that are durable. Each record likewise holds its current and its synced contents. Operations of
 * the Files interface pass through Begin, which logs them and counts down to a planned failure,
 * and most then reach the record through Open. CutPower combines the two states into what survives
 * and makes that the new durable state.
 */
#include "tests/support/memory_files.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

std::string Normal(const std::string& path) {
    // Makes different spellings of a path share one map key: "/data/./a/" becomes "/data/a". The
    // root keeps its slash.
    std::string normal = std::filesystem::path(path).lexically_normal();
    if (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
    return normal;
}

[[noreturn]] void Fail(std::string_view verb, const std::string& path, std::string_view reason) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path, reason));
}

constexpr std::string_view kMissing = "No such file or directory";
constexpr std::string_view kFull = "No space left on device";

/// `before`, overwritten halfway from its first difference from `after`.
Bytes Tear(const Bytes& before, const Bytes& after) {
    // With "abcd" before and "abXYZW" after, 2 bytes agree and half of the other 4 get written,
    // which leaves "abXY". The final cut applies the new length when the file shrinks.
    const std::size_t same = std::ranges::mismatch(before, after).in2 - after.begin();
    const std::size_t written = same + (after.size() - same) / 2;
    return Bytes(before).replace(0, written, after, 0, written).substr(0, after.size());
}

}  // namespace

MemoryFiles::MemoryFiles(std::string dataFolder) : Files(std::move(dataFolder)) {
    AddFolder(Normal(DataFolder()));
}

bool MemoryFiles::Exists(const std::string& path) {
    BeginOrFail("look for", path);
    return m_Names.contains(Normal(path));
}

std::uint64_t MemoryFiles::Size(const std::string& path) {
    BeginOrFail("measure", path);
    return Open("measure", path).contents.size();
}

Timestamp MemoryFiles::LastWriteTime(const std::string& path) {
    BeginOrFail("date", path);
    return Open("date", path).written;
}

Bytes MemoryFiles::Read(const std::string& path) {
    BeginOrFail("read", path);
    return Open("read", path).contents;
}

std::vector<std::string> MemoryFiles::List(const std::string& folder) {
    BeginOrFail("list", folder);
    std::vector<std::string> names;
    for (const auto& [path, file] : m_Names) {
        // Finds direct children only. Folders are kept in a set of their own and so do not appear,
        // and an unknown folder gives an empty list.
        if (FolderOf(path) == Normal(folder)) names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

void MemoryFiles::CreateFolder(const std::string& folder) {
    BeginOrFail("create", folder);
    AddFolder(Normal(folder));
}

void MemoryFiles::Write(const std::string& path, ByteView bytes, WriteMode mode) {
    // Calls Begin rather than BeginOrFail, because a failing write must still store its first half
    // before it throws.
    const bool fails = Begin("write", path);
    const std::string name = Normal(path);
    if (!m_Folders.contains(FolderOf(name))) Fail("write", path, kMissing);
    // A denied name is not created here, so a refused write leaves no empty file behind; Open then
    // throws.
    if (!m_Names.contains(name) && !m_Denied.contains(name)) m_Names[name] = std::make_shared<File>();

    File& file = Open("write", path);
    if (const Device* device = FindService<Device>()) file.written = device->WallClock();
    Bytes& contents = file.contents;
    if (fails) bytes = bytes.substr(0, bytes.size() / 2);
    if (mode == WriteMode::Truncate) contents.clear();
    // Without Append the bytes land at the start, and unless the file was truncated its tail
    // stays: "XY" over "abcdef" gives "XYcdef".
    contents.replace(mode == WriteMode::Append ? contents.size() : 0, bytes.size(), bytes);
    if (fails) Fail("write", path, kFull);
}

void MemoryFiles::Sync(const std::string& path) {
    BeginOrFail("sync", path);
    const std::string name = Normal(path);
    // Syncing a file keeps its contents, and syncing a folder keeps its names. A new file needs
    // both to outlast Damage::Lost.
    if (!m_Folders.contains(name)) {
        File& file = Open("sync", path);
        file.synced = file.contents;
        return;
    }
    const auto isInFolder = [&](const auto& entry) { return FolderOf(entry.first) == name; };
    // Old entries go first, so that removals and renames in this folder become durable too.
    std::erase_if(m_SyncedNames, isInFolder);
    std::ranges::copy_if(m_Names, std::inserter(m_SyncedNames, m_SyncedNames.end()), isInFolder);
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
    BeginOrFail("rename", from);
    if (!m_Names.contains(Normal(from)) || !m_Folders.contains(FolderOf(Normal(to)))) {
        Fail("rename", from, kMissing);
    }
    // Moves the record itself, with its synced contents. The durable names still show the state
    // before the rename until the folders concerned are synced.
    const auto entry = m_Names.extract(Normal(from));
    m_Names[Normal(to)] = entry.mapped();
}

void MemoryFiles::Remove(const std::string& path) {
    BeginOrFail("remove", path);
    m_Names.erase(Normal(path));
}

void MemoryFiles::Put(std::string_view name, ByteView bytes) {
    const std::string path = Normal(DataPath(name));
    AddFolder(FolderOf(path));
    // Both maps get the same record, as later writes must be visible through either name.
    m_SyncedNames[path] = m_Names[path] = std::make_shared<File>(Bytes(bytes), Bytes(bytes));
}

std::optional<Bytes> MemoryFiles::Peek(std::string_view name) const {
    const auto entry = m_Names.find(Normal(DataPath(name)));
    if (entry == m_Names.end()) return std::nullopt;
    return entry->second->contents;
}

void MemoryFiles::FailAfter(int count) {
    m_Countdown = count;
    m_StopsForGood = false;
}

void MemoryFiles::StopAfter(int count) {
    m_Countdown = count;
    m_StopsForGood = true;
}

void MemoryFiles::Deny(std::string_view name) {
    m_Denied.insert(Normal(DataPath(name)));
}

void MemoryFiles::Heal() {
    m_Countdown.reset();
    m_Denied.clear();
    m_HasFailed = false;
}

void MemoryFiles::CutPower(Damage damage) {
    Heal();
    // Names are restored before the loop, so that it also reaches records whose removal or
    // replacement was never synced.
    if (damage == Damage::Lost) m_Names = m_SyncedNames;
    for (const auto& [path, file] : m_Names) {
        if (damage == Damage::Lost) file->contents = file->synced;
        if (damage == Damage::Torn) file->contents = Tear(file->synced, file->contents);
        file->synced = file->contents;
    }
    m_SyncedNames = m_Names;
}

bool MemoryFiles::Begin(std::string_view verb, const std::string& path) {
    operations.push_back(fmt::format("{} {}", verb, path));
    if (!m_Countdown) return false;
    // With a count of 2, successive operations see 2, 1, 0 and then negative numbers. Zero is the
    // planned failure; below zero, operations fail only after StopAfter.
    const int left = (*m_Countdown)--;
    if (left < 0 && m_StopsForGood) Fail(verb, path, kFull);
    if (left == 0) m_HasFailed = true;
    return left == 0;
}

void MemoryFiles::BeginOrFail(std::string_view verb, const std::string& path) {
    if (Begin(verb, path)) Fail(verb, path, kFull);
}

MemoryFiles::File& MemoryFiles::Open(std::string_view verb, const std::string& path) {
    if (m_Denied.contains(Normal(path))) {
        m_HasFailed = true;
        Fail(verb, path, "Permission denied");
    }
    const auto entry = m_Names.find(Normal(path));
    if (entry == m_Names.end()) Fail(verb, path, kMissing);
    return *entry->second;
}

void MemoryFiles::AddFolder(const std::string& folder) {
    // Adds parents until one is already known, which also ends the recursion.
    if (m_Folders.insert(folder).second) AddFolder(FolderOf(folder));
}

}  // namespace quoffles
