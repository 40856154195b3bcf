// Carries out the steps of an install script, from a source folder into the current one.
#pragma once

#include <functional>

#include "installer/files/install_script.h"

namespace installer {

// Is told what is being worked on.
using ProgressFn = std::function<void(std::string_view item)>;

// Whether both files open and have the same length and bytes.
bool fileVerify(std::string_view a, std::string_view b);

// Copies and verifies up to five times, and then once more with the system's copy command.
bool safeCopy(const std::string& from, const std::string& to, std::string_view label,
              const ProgressFn& progress);

// False when a folder could not be made or a file copied. The step's other files are still tried.
bool installStep(const ScriptStep& step, std::string_view source, const ProgressFn& progress);

}  // namespace installer
