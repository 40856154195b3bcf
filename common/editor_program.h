// What the terrain editor and the geomorph editor have in common as programs.
#pragma once

#include "common/dialog_ids.h"
#include "library/core/program.h"
#include "library/core/startup.h"

namespace common {

struct Editor {
    std::string_view name;
    char tag;
    std::string_view title;
    std::string_view usage;  // the lines that are its own
    std::string_view resourceFile;
    std::string_view workFolder;
    SharedDialogs dialogs;
    xPathnameFn pathnameFn;
    int (*initMain)();  // opens the main screen: 0 or an error number
};

// `initMain` runs with the CD looked for and the work folder made. However the program is left,
// the terrain catalogue is rebuilt. Returns the exit status.
int runEditor(const Editor& editor, const Arguments& arguments);

// Moves a scroll bar's thumb unless it shows the value already.
void showOnScrollbar(int id, int value);
void allowScrollbar(int id, bool allowed);

// Hands the text being typed to the Event callback and leaves the field. Opening a dialog or
// setting the field would drop it.
void commitField();

}  // namespace common
