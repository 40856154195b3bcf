// The command interpreter. It never calls a shell, so no word is ever expanded or split.
#pragma once

#include <string>
#include <vector>

namespace dos {

// "COPY" copies one file to another. Any other first word is the path of an executable file, with
// or without its .COM or .EXE, which runs in the current folder and is waited for.
// False for a command that is unknown or has failed.
bool runCommand(const std::vector<std::string>& words);

}  // namespace dos
