#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_log.h"
#include "tests/play/boot_test.h"
#include "tests/play/child_process.h"

namespace quoffles {

/// The real game on a data folder of its own, which another process of the driver then opens, with the
/// analytics' errors noted.
class SavedDataPlayTest : public BootTest {
protected:
    SavedDataPlayTest() {
        options.launch.size = {540, 960};
        options.launch.dataDir = folder.Path("data");
        options.prepare = [this] {
            Service<AnalyticsLog>().evAdded.Connect(*this, [this](const AnalyticsRecord& record) {
                if (record.type == AnalyticsRecord::Type::Error) errors.push_back(record.name);
            });
        };
    }

    /// What another run of the driver prints after `script`, on the same data.
    std::string RunAnotherProcess(const std::string& script) const {
        ChildProcess program(
            {"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "-u", "SPDLOG_LEVEL",
             "XDG_DATA_HOME=" + folder.Path("home"), "ASAN_OPTIONS=detect_leaks=0",
             ProgramPath("quoffles-drive"), "--size", "540x960", "--data-dir", folder.Path("data"), "-"},
            script);
        EXPECT_EQ(program.ExitCode(), 0) << program.Errors();
        return program.Output();
    }

    /// The analytics' reports that both processes wrote into the data folder.
    std::string Reports() const {
        std::ifstream log(folder.Path("data/" + std::string(AnalyticsLog::kFileName)));
        return {std::istreambuf_iterator<char>(log), {}};
    }

    /// Neither this process nor the other reported a change of gold that the audit did not hear of.
    void ExpectNoUnloggedGold() const {
        EXPECT_THAT(errors, testing::Not(testing::Contains("UNLOGGED_GOLD")));
        EXPECT_THAT(Reports(), testing::Not(testing::HasSubstr("UNLOGGED_GOLD")));
    }

    std::vector<std::string> errors;

    /// The data folder as a kill would leave it now, copied beside it and noted in `m_Snapshots`. The
    /// stand-in server writes its database there on threads of its own, so a journal may go while the folder
    /// is copied: a file gone by then is left out.
    std::string Snapshot() {
        namespace fs = std::filesystem;
        const fs::path data = folder.Path("data");
        const std::string copy = folder.Path("kill" + std::to_string(m_Snapshots.size()));
        std::error_code error;
        for (auto entry = fs::recursive_directory_iterator(data, error); !error && entry != fs::end(entry);
             entry.increment(error)) {
            const fs::path target = copy / fs::relative(entry->path(), data);
            std::error_code gone;
            if (entry->is_directory(gone)) {
                fs::create_directories(target);
            } else {
                fs::create_directories(target.parent_path());
                fs::copy_file(entry->path(), target, gone);
            }
        }
        EXPECT_FALSE(error) << error.message();
        m_Snapshots.push_back(copy);
        return copy;
    }

    std::vector<std::string> m_Snapshots;
};

}  // namespace quoffles
