#pragma once

// What a game that may be killed at any moment writes down of its commits, so that whoever starts it again
// knows what the disk should hold. Each line goes to the file with one write of its own, so a SIGKILL leaves
// every line that was written and no half of one.
//
//     start NAME            a run began (Time::Now() starts at 0 again)
//     beat SECONDS          the frame clock, a few times a second
//     pending DIGEST        a commit begins to write the main file with this
//     commit SECONDS DIGEST a transaction ended, and this is all that the container holds

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/bytes.h"

namespace quoffles::crash {

/// Names the committed contents of every entry, whatever their order.
inline std::string CommitDigest(std::vector<ByteView> contents) {
    std::ranges::sort(contents);
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](ByteView bytes) {
        for (const unsigned char c : bytes) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    };
    for (const ByteView entry : contents) {
        mix(std::to_string(entry.size()) + ":");
        mix(entry);
    }
    return fmt::format("{:016x}-{}", hash, contents.size());
}

class JournalWriter {
public:
    explicit JournalWriter(const std::string& path)
        : m_File(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_File < 0) throw std::runtime_error("Cannot write the journal " + path);
    }
    ~JournalWriter() { close(m_File); }
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    void Start(const std::string& name) { Line("start " + name); }
    void Beat(double seconds) { Line(fmt::format("beat {:.3f}", seconds)); }
    void Pending(const std::string& digest) { Line("pending " + digest); }
    void Commit(double seconds, const std::string& digest) {
        Line(fmt::format("commit {:.3f} {}", seconds, digest));
    }

private:
    void Line(std::string line) {
        line += '\n';
        if (write(m_File, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("The journal cannot be written");
    }

    int m_File;
};

/// What a journal says of the commits.
struct Journal {
    /// Of every run, oldest first.
    std::vector<std::string> digests;
    /// Of the last run: its start, its last beat and its last commit, in its own seconds.
    std::string lastRun;
    double lastBeat = 0;
    std::optional<double> lastRunCommit;
    /// What a commit that has not ended was writing, if one was.
    std::optional<std::string> pending;

    std::optional<std::string> LastDigest() const {
        return digests.empty() ? std::nullopt : std::optional(digests.back());
    }
    /// Whether a commit before the last one had that digest.
    bool HasEarlier(const std::string& digest) const {
        return digests.size() > 1 &&
               std::find(digests.begin(), digests.end() - 1, digest) != digests.end() - 1;
    }
    /// How much play the last run would lose if it ended after its last beat.
    double SecondsSinceCommit() const { return lastBeat - lastRunCommit.value_or(0); }

    static Journal Read(const std::string& path) {
        std::ifstream file(path);
        Journal journal;
        std::string line;
        while (std::getline(file, line)) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            if (word == "start") {
                words >> journal.lastRun;
                journal.lastBeat = 0;
                journal.lastRunCommit.reset();
                journal.pending.reset();
            } else if (word == "pending") {
                words >> journal.pending.emplace();
            } else if (word == "beat") {
                words >> journal.lastBeat;
            } else if (word == "commit") {
                double seconds = 0;
                std::string digest;
                words >> seconds >> digest;
                journal.digests.push_back(digest);
                journal.lastRunCommit = seconds;
                journal.pending.reset();
                journal.lastBeat = std::max(journal.lastBeat, seconds);
            }
        }
        return journal;
    }
};

}  // namespace quoffles::crash
