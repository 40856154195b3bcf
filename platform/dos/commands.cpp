/*
 * Copies a file within this process or starts another program as a child and waits for it. Success
 * of a program means that it exited by itself with status 0.
 */
#include "platform/dos/commands.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"

namespace dos {
namespace {

bool copy(std::string_view from, std::string_view to) {
    // The source is read whole before the target is opened, so an unreadable source leaves the
    // target alone.
    const std::optional<Bytes> bytes = loadFile(from);
    return bytes && saveFile(to, *bytes);
}

std::optional<Place> findProgram(const std::string& name) {
    for (const char* extension : {"", ".COM", ".EXE"}) {
        std::optional<Place> place = locate(name + extension);
        // The name as given is tried first, and a folder of that name does not end the search.
        if (place && nodeAt(place->host) == Node::File) return place;
    }
    return std::nullopt;
}

bool startAndWait(std::vector<std::string> words) {
    const std::optional<Place> program = findProgram(words.front());
    const std::optional<Place> folder = locate(".");
    if (!program || !folder) return false;
    std::vector<char*> arguments;
    // The pointers lead into `words`, which must stay unchanged until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes folder; this process stays where it is.
    posix_spawn_file_actions_addchdir_np(&actions, folder->host.c_str());
    pid_t child = 0;
    const int error =
        posix_spawn(&child, program->host.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool runCommand(const std::vector<std::string>& words) {
    if (words.empty()) return false;
    if (equalNoCase(words[0], "COPY")) return words.size() == 3 && copy(words[1], words[2]);
    return startAndWait(words);
}

}  // namespace dos
