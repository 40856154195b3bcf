/*
 * Lets the user pick an installation size and starts it. doInstall stores the source and, over an
 * earlier installation, waits for a yes before the dialog opens. The free space and the script
 * summaries are read first, because the button states depend on both. OK passes the chosen script
 * to installFile.
 */
#include "installer/dialogs/install_options.h"

#include "installer/dialogs/dialog.h"
#include "installer/dialogs/install_progress.h"
#include "installer/files/install_script.h"

namespace installer {
namespace {

using namespace ids::install_options;
using ids::kCancel;
using ids::kOk;

constexpr int kMegabyte = 1024 * 1024;

std::string l_source;
std::array<ScriptSummary, kScriptCount> l_scripts;
int l_avail = 0;  // megabytes
int l_opt = 0;

// The comparison is strict: a script of 40 megabytes needs at least 41 whole megabytes free.
bool fits(int script) { return l_scripts[script].megabytes < l_avail; }

void instoptLegal() {
    common::allowButton(kOk, fits(l_opt));
    common::enableButtons({kCancel});
    for (int i = 0; i < kScriptCount; ++i) {
        const int state = !fits(i) ? kButtonDisabled : i == l_opt ? kButtonChosen : kButtonUp;
        xSetButton(kScriptButtons[i], state);
    }
    if (fits(l_opt)) xSetStrv(kDescription, l_scripts[l_opt].description);
    xRefresh();
}

int instoptEvent(const xEVENT& event) {
    if (event.what != kEventButton) return 0;
    // A click on a size only changes the choice; the buttons and the description then follow it.
    if (common::takeChoice(kScriptButtons, event.message, l_opt)) {
        xLegalButtons();
        return 0;
    }
    // Closed first, since the installation opens a dialog of its own.
    xCloseDialog();
    if (event.message == kOk) installFile(installFileName(l_source, l_opt), l_source);
    return 0;
}

void initInstallOptions() {
    l_opt = 0;
    // Rounds down, so 52,000,000 free bytes count as 49 megabytes. If the disk cannot be queried,
    // the empty record stands in for it.
    l_avail = xDiskInfo(xCurrentFolder()).value_or(xDISKINFO{}).freeBytes / kMegabyte;
    for (int i = 0; i < kScriptCount; ++i) {
        l_scripts[i] = readScriptSummary(installFileName(l_source, i));
    }
    if (!common::openDialog(kDialog, instoptEvent, instoptLegal)) return;
    for (int i = 0; i < kScriptCount; ++i) {
        xSetStrv(kNames[i], l_scripts[i].name);
        xSetStrv(kSizes[i], l_scripts[i].size);
        if (fits(i)) continue;
        // Sizes that do not fit have their name and size recoloured to match their disabled
        // button.
        for (const int id : {kNames[i], kSizes[i]}) {
            xSetStrvColor(id, ids::kPanelColour, ids::kInkColour, 0);
        }
    }
    xRefresh();
}

void doReinstall(bool yes) {
    if (yes) initInstallOptions();
}

}  // namespace

void doInstall(bool installedBefore, std::string_view source) {
    // Kept as a copy, because the answer to the question arrives after this function has returned
    // and the caller's text may be gone.
    l_source = source;
    if (!installedBefore) return initInstallOptions();
    common::openYesNoDialog("Re-Install", "This will install Vuriviziv UV",
                            "Plurex over a previously installed", "version.", doReinstall);
}

}  // namespace installer
