/*
 * Passes a single turn back and forth between the test's thread and the program's with two
 * semaphores. The program gives its turn back from inside a wait, or by ending.
 */
#include "tests/support/lock_step.h"

#include <stdexcept>

namespace rig {

using host::headless::Wait;

LockStep::LockStep(std::function<int()> program)
    : thread_([this, program = std::move(program)] {
          programsTurn_.acquire();
          exitStatus_ = program();
          testsTurn_.release();
      }) {
    host::headless::setWaitHandler(
        [this](Wait wait, host::Time deadline) { onWait(wait, deadline); });
}

LockStep::~LockStep() {
    if (!exitStatus_) host::headless::requestClose();
    settle();
    thread_.join();
    host::headless::setWaitHandler(nullptr);
}

void LockStep::settle() { giveTurn(std::nullopt); }

void LockStep::advance(host::Time duration) { giveTurn(host::now() + duration); }

void LockStep::giveTurn(std::optional<host::Time> until) {
    if (exitStatus_) return;
    until_ = until;
    programHasTurn_ = true;
    programsTurn_.release();
    testsTurn_.acquire();
    programHasTurn_ = false;
}

void LockStep::onWait(Wait wait, host::Time deadline) {
    if (!programHasTurn_) {
        // The test has called into the library itself, and nobody else can end this wait.
        if (deadline == host::kNever) throw std::logic_error("the test waits for input");
        host::headless::advanceTo(deadline);
    } else if (until_ ? host::now() < *until_ : wait == Wait::ForClock) {
        // The clock moves no further than the limit: at 100, with a deadline of 180 and a limit of
        // 150, it stops at 150, and a further wait hands back the turn.
        host::headless::advanceTo(std::min(deadline, until_.value_or(deadline)));
    } else {
        testsTurn_.release();
        programsTurn_.acquire();
    }
}

}  // namespace rig
