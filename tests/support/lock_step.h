// Runs a program on the headless host so that only it or its test is ever running.
#pragma once

#include <functional>
#include <optional>
#include <semaphore>
#include <thread>

#include "platform/host/headless.h"

namespace rig {

class LockStep {
public:
    // The program does not begin before it is given its first turn.
    explicit LockStep(std::function<int()> program);

    // Closes the window of a program that is still running.
    ~LockStep();
    LockStep(const LockStep&) = delete;
    LockStep& operator=(const LockStep&) = delete;

    // Lets the program run until it waits for the user. Its timed waits pass at once.
    void settle();

    // Lets the program run until the clock has moved on by `duration`, whatever it waits for then.
    void advance(host::Time duration);

    // Nothing until the program has ended.
    std::optional<int> exitStatus() const { return exitStatus_; }

private:
    void giveTurn(std::optional<host::Time> until);
    void onWait(host::headless::Wait wait, host::Time deadline);

    std::binary_semaphore programsTurn_{0};
    std::binary_semaphore testsTurn_{0};
    bool programHasTurn_ = false;
    std::optional<host::Time> until_;
    std::optional<int> exitStatus_;
    std::thread thread_;
};

}  // namespace rig
