// A program that a signal ends says so on its terminal first, so that no end goes unexplained.
#include <fcntl.h>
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
std::array<char, kLongestLine> l_errorFile{};
std::atomic<void (*)(int)> l_close{nullptr};

bool asksToClose(int number) { return number == SIGTERM || number == SIGINT || number == SIGHUP; }

// Nothing can be done about a terminal or a disk that takes no more.
void say(const std::array<char, kLongestLine>& line) {
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, line.data(), std::strlen(line.data()));
}

// As a text file of the game's has it, with CR LF.
void note(const std::array<char, kLongestLine>& line) {
    if (l_errorFile.front() == '\0') return;
    const int file = open(l_errorFile.data(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) return;
    [[maybe_unused]] const ssize_t written = write(file, line.data(), std::strlen(line.data()) - 1);
    [[maybe_unused]] const ssize_t ended = write(file, "\r\n", 2);
    close(file);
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
    note(saying.ends);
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

void keepSignalReportsIn(std::string_view errorFile) {
    l_errorFile.fill('\0');
    if (errorFile.size() < l_errorFile.size()) std::ranges::copy(errorFile, l_errorFile.begin());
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
