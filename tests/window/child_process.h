#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zubble {

/// Another program, which outlives neither this object nor this process.
class ChildProcess {
public:
    /// `command` is looked up in PATH. Each of `environment` is "NAME=value", and adds to this process's own.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// None while it runs. As in a shell, a signal counts as 128 plus its number.
    std::optional<int> exitCode();

    /// So far, over all cores.
    double processorSeconds() const;
    /// The most that was ever resident.
    double peakMebibytes() const;

private:
    pid_t _id;
    std::optional<int> _exitCode;
};

} // namespace zubble
