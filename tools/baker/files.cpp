/*
 * Reads and writes whole files, and keeps folders of results from which whatever was not claimed
 * can be deleted.
 */
#include "tools/baker/files.h"

#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fmt/core.h>

namespace quoffles::baker {

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    // A read that comes up short sets the fail bit, so a partial text is not returned.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // Two threads may make the same result from identical sources.
    const std::size_t thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    // The draft lies beside the file, so the rename stays within one file system.
    const fs::path draft = fmt::format("{}.{:x}", file.string(), thread);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closed before the test, so that a failed flush is noticed too.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::string Fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

Store::Store(fs::path folder) : m_Folder(std::move(folder)) {
    fs::create_directories(m_Folder);
}

fs::path Store::Claim(const std::string& name) {
    const std::scoped_lock lock(m_Lock);
    m_Claimed.insert(name);
    return m_Folder / name;
}

// Takes no lock, so every thread must have made its claims by now.
void Store::RemoveUnclaimed() const {
    // Listed in full first, since the iterator need not reflect deletions made while it runs.
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(m_Folder), {})) {
        if (!m_Claimed.contains(entry.filename())) fs::remove_all(entry);
    }
}

}  // namespace quoffles::baker
