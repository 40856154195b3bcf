// When the host shows a frame. The clock of the headless host stands still while the program works,
// so each case moves it as the work would.
#include <gtest/gtest.h>

#include "platform/host/headless.h"

namespace host {
namespace {

using namespace std::chrono_literals;

class Frames : public testing::Test {
protected:
    Frames() {
        // The handler holds this, so the destructor has to take it out before the fixture goes.
        headless::setPresentHandler([this](const Display&) { ++shown_; });
        sleepUntil(now() + 1ms);  // as after any wait
    }
    ~Frames() override { headless::setPresentHandler(nullptr); }

    // How many frames it shows.
    int frames(const std::function<void()>& work) {
        // Zeroed here, so whatever was shown between cases, such as during a sleep, does not
        // count.
        shown_ = 0;
        work();
        return shown_;
    }

    static void draw() { display().changed = true; }
    static void drawWhole() {
        const Drawing drawing;
        draw();
    }
    static void work(Time time) { headless::advanceTo(now() + time); }

    static void answer(int inputsBehind) {
        // Injects one input more than asked, because takeInput() below removes one: answer(0)
        // leaves none waiting, answer(1) leaves one.
        for (int input = 0; input <= inputsBehind; ++input) headless::inject({});
        awaitInput();
        takeInput();
    }

    int shown_ = 0;
};

TEST_F(Frames, LongWorkShowsWhatItDrawsAtIntervalsButNotInTheMiddleOfADrawing) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"at once", [] { draw(), presentIfDue(); }},
        {"after the interval", [] { draw(), work(40ms), presentIfDue(); }},
        {"twice in one interval",
         [] { draw(), work(40ms), presentIfDue(), draw(), presentIfDue(); }},
        {"inside a drawing, whole at its end",
         [] {
             // Ends with the lambda, still inside frames(), so the one frame expected is shown at
             // that point and not at presentIfDue().
             const Drawing drawing;
             draw(), work(40ms), presentIfDue(), draw();
         }},
    };
    // Matched to cases by position, so both lists must grow together.
    const int expected[] = {0, 1, 1, 1};
    for (int index = 0; const auto& [name, steps] : cases) {
        sleepUntil(now() + 1ms);
        EXPECT_EQ(frames(steps), expected[index++]) << name;
    }
}

TEST_F(Frames, ADrawingThatEndsWhileInputWaitsIsLeftToTheWaitUnlessTheAnswerTakesLong) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"nothing behind", [] { answer(0), drawWhole(); }},
        {"input behind", [] { answer(1), drawWhole(); }},
        {"input behind, a long answer", [] { answer(1), work(60ms), drawWhole(); }},
        {"input behind, at its wait", [] { answer(1), draw(), awaitInput(); }},
        {"input behind, the next wait later", [] { answer(1), draw(), work(20ms), awaitInput(); }},
    };
    // With input behind, an immediate end or wait shows nothing, while 60ms of work before the
    // end, or 20ms before the wait, brings the frame.
    const int expected[] = {1, 0, 1, 0, 1};
    for (int index = 0; const auto& [name, steps] : cases) {
        // Removes the input that answer(1) left in the previous case, which would otherwise add to
        // the number behind in this one.
        while (takeInput()) {
        }
        sleepUntil(now() + 1s);
        EXPECT_EQ(frames(steps), expected[index++]) << name;
    }
}

}  // namespace
}  // namespace host
