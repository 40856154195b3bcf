/*
 * Runs a command in a forked child whose output and errors go to files in a temporary folder,
 * where they can be read during the run and after it. `ended` polls for the exit status and keeps
 * it in `status_`; `finish` repeats that until a deadline, and `signal` does nothing once the
 * status is known.
 */
#include "tests/desktop/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/base/text.h"

namespace rig {
namespace {

void redirect(int stream, const std::filesystem::path& file, int flags) {
    // The copy made by dup2 lacks the close-on-exec flag, so the stream outlives exec while the
    // first descriptor does not.
    dup2(open(file.c_str(), flags | O_CLOEXEC, 0600), stream);
}

void changeEnvironment(const std::string& change) {
    const std::size_t equals = change.find('=');
    if (equals == std::string::npos) {
        unsetenv(change.c_str());
    } else {
        setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
    }
}

std::string readText(const std::filesystem::path& file) {
    return std::string(bytesText(readHostFile(file)));
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The log folder is a member declared before the id, so it exists before the fork and both
// processes use the same path.
Process::Process(std::vector<std::string> command, const std::filesystem::path& folder,
                 const std::vector<std::string>& environment)
    : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);  // a shell starts background jobs with it ignored
    redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    redirect(STDOUT_FILENO, logs_.path() / "output", O_WRONLY | O_CREAT);
    redirect(STDERR_FILENO, logs_.path() / "errors", O_WRONLY | O_CREAT);
    std::ranges::for_each(environment, changeEnvironment);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (chdir(folder.c_str()) == 0) execvp(arguments.front(), arguments.data());
    // Runs no exit handlers inherited from the test process, as exit would.
    _exit(127);
}

Process::~Process() {
    signal(SIGTERM);
    if (finish()) return;
    signal(SIGKILL);
    finish();
}

void Process::signal(int number) const {
    // Once the child is reaped, its id may belong to another process.
    if (!status_) kill(id_, number);
}

std::optional<int> Process::finish() {
    eventually([this] { return ended(); });
    return status_;
}

bool Process::ended() {
    int status = 0;
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_.has_value();
}

std::string Process::output() const { return readText(logs_.path() / "output"); }
std::string Process::errors() const { return readText(logs_.path() / "errors"); }

bool Process::asleep() const {
    std::string line;
    std::getline(std::ifstream(strf("/proc/%d/stat", id_)), line);
    // The state follows the name's closing bracket, as in "71 (sh) S 1"; S is an interruptible
    // sleep.
    return line.find(") S ") != std::string::npos;
}

bool Process::rests() const {
    int naps = 0;
    // A look that finds it awake resets the count, so ten sightings in a row are needed, about 2
    // ms apart.
    return eventually([&] { return (naps = asleep() ? naps + 1 : 0) == 10; });
}

}  // namespace rig
