// A program that a signal ends says so on its terminal first, so that no end goes unexplained.
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/host/host.h"

namespace host {
namespace {

constexpr std::array kEnding{SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGABRT, SIGBUS,  SIGFPE, SIGUSR1,
                             SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGSYS, SIGPWR};
constexpr int kLongestLine = 96;

// Made before any signal comes, since the handler may only write them.
struct Saying {
    std::array<char, kLongestLine> ends{};
    std::array<char, kLongestLine> closes{};
    struct sigaction before {};
};
std::array<Saying, NSIG> l_sayings;
std::atomic<void (*)(int)> l_close{nullptr};

bool asksToClose(int number) { return number == SIGTERM || number == SIGINT || number == SIGHUP; }

void say(const std::array<char, kLongestLine>& line) {
    // Nothing can be done about a terminal that takes no more.
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, line.data(), std::strlen(line.data()));
}

void install(int number);

void onSignal(int number, siginfo_t* info, void*) {
    const int kept = errno;
    const Saying& saying = l_sayings[number];
    if (void (*close)(int) = l_close.load(); close && asksToClose(number)) {
        say(saying.closes);
        close(SIGTERM);
        // The window's own handler puts itself back in the place of this one.
        install(number);
        install(SIGTERM);
        errno = kept;
        return;
    }
    say(saying.ends);
    sigaction(number, &saying.before, nullptr);
    // A fault that the processor raised comes again when the handler returns.
    if (info == nullptr || info->si_code <= 0) raise(number);
    errno = kept;
}

void install(int number) {
    struct sigaction ours {};
    ours.sa_sigaction = onSignal;
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&ours.sa_mask);
    sigaction(number, &ours, nullptr);
}

}  // namespace

void sayWhyOnSignals() {
    for (const int number : kEnding) {
        Saying& saying = l_sayings[number];
        struct sigaction before {};
        sigaction(number, nullptr, &before);
        // One that was ignored when the program started, as under nohup, stays ignored.
        if (before.sa_handler == SIG_IGN) continue;
        if (before.sa_sigaction != onSignal) saying.before = before;
        const char* name = sigabbrev_np(number);
        const char* description = sigdescr_np(number);
        std::snprintf(saying.ends.data(), saying.ends.size(), "Ended by signal SIG%s (%s).\n",
                      name ? name : "?", description ? description : "?");
        std::snprintf(saying.closes.data(), saying.closes.size(), "Closing on signal SIG%s (%s).\n",
                      name ? name : "?", description ? description : "?");
        install(number);
    }
}

void closeOnSignals(void (*close)(int)) {
    l_close = close;
    if (close == nullptr) return;
    // The window's own handler took the place of this one.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        sigaction(number, nullptr, &now);
        if (now.sa_handler != SIG_IGN && now.sa_sigaction != onSignal) install(number);
    }
}

}  // namespace host
