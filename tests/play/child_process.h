#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace quoffles {

/// A program run by a test. It is killed when this goes, or when the test's own process does.
class ChildProcess {
public:
    /// `command` is as for env(1), so it may begin with "-u NAME" and "NAME=value".
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = {});
    ~ChildProcess();

    /// Waits for the end. A signal's number is added to 128. Throws when the program does not end.
    int ExitCode();
    bool IsRunning();
    void Signal(int signal);

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder m_Streams;
    int m_Id;
    std::optional<int> m_ExitCode;
};

/// Where the build has put one of the project's programs.
std::string ProgramPath(const std::string& name);

/// Asks until `condition` holds. False once it has failed to for longer than any busy machine would take.
bool Eventually(const std::function<bool()>& condition);

}  // namespace quoffles
