#pragma once

#include <string_view>

namespace installer {

// Offers the sizes of installation that the source folder has scripts for, and installs the chosen
// one. Over an earlier installation it asks first.
void doInstall(bool installedBefore, std::string_view source);

}  // namespace installer
