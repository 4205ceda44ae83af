/*
 * Answers every file query as an empty disk would and drops every change, so the benchmarks that
 * provide it as `Files` time the work done in memory.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace quoffles {

/// Takes everything and keeps nothing, so that a benchmark of saving measures no disk.
class NoDisk final : public Files {
public:
    // The base class gets this path; no override below looks at one.
    NoDisk() : Files("/data") {}

    // Stays false even after a `Write` to the same path, in step with the zero size and empty list
    // below.
    bool Exists(const std::string&) override { return false; }
    std::uint64_t Size(const std::string&) override { return 0; }
    Timestamp LastWriteTime(const std::string&) override { return {}; }
    Bytes Read(const std::string&) override { return {}; }
    std::vector<std::string> List(const std::string&) override { return {}; }
    void CreateFolder(const std::string&) override {}
    void Write(const std::string&, ByteView, WriteMode) override {}
    void Sync(const std::string&) override {}
    void Rename(const std::string&, const std::string&) override {}
    void Remove(const std::string&) override {}
};

}  // namespace quoffles
