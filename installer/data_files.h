// Keeps the catalogues in step with what the installer and the librarian have changed.
#pragma once

namespace installer {

extern bool g_doneInstall;
extern bool g_doneLibrary;  // true until the main screen opens, so that "-u" has work to do

enum class Report { Box, Console, None };

// Rebuilds all five, if an installation has run or the librarian has been used. False when one
// of them could not be written.
bool updateDataFiles(Report report);

}  // namespace installer
