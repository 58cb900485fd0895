/*
 * Starts a program with fork and exec, polls it without blocking, and ends it when the object goes
 * away. The exit code is collected once and kept; the readings of time and memory come from the
 * system by process id, so they must be taken before that.
 */
#include "window/child_process.h"

#include <fmt/core.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace zubble {
namespace {

using namespace std::chrono_literals;

constexpr int NOT_FOUND = 127;
constexpr int KILLED = 128;
constexpr auto GRACE = 5s;

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    environment.insert(environment.begin(), "env");
    // Yields "env NAME=value program arguments", which leaves it to `env` to add the variables and
    // find the program.
    command.insert(command.begin(), environment.begin(), environment.end());
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // `execvp` needs the closing null. The pointers lead into the strings of `command`, which must
    // not change from here on.
    arguments.push_back(nullptr);

    _id = fork();
    if (_id < 0) {
        throw std::runtime_error("cannot start another process");
    }
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(arguments[0], arguments.data());
        // Ends the child without running exit handlers or flushing buffers copied from the parent.
        _exit(NOT_FOUND);
    }
}

ChildProcess::~ChildProcess() {
    const auto deadline = std::chrono::steady_clock::now() + GRACE;
    while (!exitCode()) {
        // Asks every 50 milliseconds for five seconds, then kills. The id is signalled only while
        // the process is uncollected, so it cannot have passed to another one.
        kill(_id, std::chrono::steady_clock::now() < deadline ? SIGTERM : SIGKILL);
        std::this_thread::sleep_for(50ms);
    }
}

std::optional<int> ChildProcess::exitCode() {
    int status = 0;
    // `waitpid` gives 0 while the program runs and hands out the status only once, hence the
    // stored copy. Death by signal 9 gives 137.
    if (!_exitCode && waitpid(_id, &status, WNOHANG) != 0) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : KILLED + WTERMSIG(status);
    }
    return _exitCode;
}

double ChildProcess::processorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(_id, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program's processor time cannot be read");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ChildProcess::peakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", _id));
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> kibibytes) {
            // The kernel reports kibibytes, so 204800 becomes 200.
            return kibibytes / 1024;
        }
    }
    throw std::runtime_error("the program's memory cannot be read");
}

} // namespace zubble
