// Real processes for tests. None outlives its scope.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

#include "tests/support/folders.h"

namespace rig {

// Polls until the condition holds; false if it still does not after a very generous time.
bool eventually(const std::function<bool()>& condition);

class Process {
public:
    // `environment` holds "NAME=value" to set and "NAME" to remove. Input is empty and no terminal.
    explicit Process(std::vector<std::string> command, const std::filesystem::path& folder = ".",
                     const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    void signal(int number) const;

    // Waits for the end: the exit status, 128 + a fatal signal, or nothing if it keeps running.
    std::optional<int> finish();

    // Whether it has ended, without waiting.
    bool ended();

    // What it has written so far.
    std::string output() const;
    std::string errors() const;

    // Whether it is blocked in the kernel, as opposed to working or polling.
    bool asleep() const;

    // Whether it is soon caught asleep time after time, as a program that polls hardly ever is.
    bool rests() const;

private:
    TemporaryFolder logs_;
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace rig
