#include "tests/play/child_process.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/disk_files.h"

namespace quoffles {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
    const std::string streams[] = {m_Streams.Put("in", input), m_Streams.Put("out", ""),
                                   m_Streams.Put("err", "")};
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    m_Id = fork();
    if (m_Id < 0) throw std::runtime_error("Cannot start a process");
    if (m_Id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A shell has what it runs in the background ignore this one.
    std::signal(SIGINT, SIG_DFL);
    for (int stream = 0; stream < 3; ++stream) {
        // A child without its streams would talk to the test's own.
        const int file = open(streams[stream].c_str(), O_RDWR | O_CLOEXEC);
        if (file < 0 || dup2(file, stream) < 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
}

ChildProcess::~ChildProcess() {
    // Gently first, so that an X server removes its socket.
    Signal(SIGTERM);
    if (Eventually([this] { return !IsRunning(); })) return;
    Signal(SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

int ChildProcess::ExitCode() {
    if (!Eventually([this] { return !IsRunning(); })) throw std::runtime_error("The program does not end");
    return *m_ExitCode;
}

bool ChildProcess::IsRunning() {
    if (int status = 0; !m_ExitCode && waitpid(m_Id, &status, WNOHANG) == m_Id) {
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !m_ExitCode;
}

void ChildProcess::Signal(int signal) {
    if (IsRunning()) kill(m_Id, signal);
}

std::string ChildProcess::Output() const {
    return ReadDiskFile(m_Streams.Path("out"));
}

std::string ChildProcess::Errors() const {
    return ReadDiskFile(m_Streams.Path("err"));
}

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // A device under the sanitizers plays a few minutes of the game in as many minutes of the clock.
    const auto deadline = std::chrono::steady_clock::now() + 600s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace quoffles
