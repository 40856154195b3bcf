/*
 * Shows progress for two kinds of work: running an installation script, and an unpacking function
 * supplied by the caller. Both open the same dialog and share l_percent and l_working, which its
 * callbacks read to draw the bar and to set the OK button. Callers therefore change these values
 * first and refresh afterwards.
 */
#include "installer/dialogs/install_progress.h"

#include "installer/data_files.h"
#include "installer/dialogs/dialog.h"
#include "installer/files/installation.h"

namespace installer {
namespace {

using namespace ids::progress;

constexpr int kAllDone = 100;

int l_percent = 0;
bool l_working = false;

constexpr int kItemWidth = 340;  // of the destination, after "to "

void dlginstLegal() {
    common::allowButton(ids::kOk, !l_working);
    xRefresh();
}

// The bitmap holds the filled bar with the empty one beneath it. The left part is taken from the
// first and the rest from the second, so a bar 200 pixels wide at 25 percent would show 50 filled
// and 150 empty. A part with no width is skipped.
void dlginstDraw(int) {
    const Point at = xWhereIsImage(kBar);
    const int full = l_percent * kBarWidth / kAllDone;
    if (full > 0) xTransScr(kBarBitmap, 0, 0, full, kBarHeight, at.x, at.y);
    if (full < kBarWidth) {
        xTransScr(kBarBitmap, full, kBarHeight, kBarWidth - full, kBarHeight, at.x + full, at.y);
    }
}

void drawIt(std::string_view item) {
    xSetStrv(kItem, item);
    xSetStrvf(kPercent, "%d%%", l_percent);
    xMarkImage(kBar);
    xRefresh();
}

// Whether every file has been copied and verified.
bool installIt(const Script& script, std::string_view source) {
    xSetStrv(kTitle, script.title);
    drawIt("");
    bool installOK = true;
    int done = 0;
    for (const ScriptStep& step : script.steps) {
        // Set before the step runs, so the display shows the percentage that the step will reach.
        l_percent = script.percentAfter(++done);
        // A failed step is remembered, but the remaining steps are still carried out.
        if (!installStep(step, source, drawIt)) installOK = false;
    }
    return installOK;
}

// Whether the marker has been written.
bool finishInstallation() {
    l_percent = kAllDone;
    drawIt("");
    // Set before the marker is written, so the catalogues are rebuilt even if that write fails.
    g_doneInstall = true;
    return xFileSave(kInstalledMarker, textBytes("1"));
}

void installError() {
    xCloseDialog();
    common::sendMessage("Installation Error", "An error has been encountered",
                        "The installation is aborting");
}

// The dialog is first seen with its heading, however long the work before the first step takes.
bool openProgress(std::string_view heading) {
    l_percent = 0;
    l_working = true;
    const host::Drawing drawing;
    if (!common::openDialog(kDialog, closeOnlyEvent, dlginstLegal, dlginstDraw)) return false;
    xSetStrv(kHeading, heading);
    xRefresh();
    showBusy();
    return true;
}

}  // namespace

// A short unpacking is over before its dialog could be read, so the dialog waits to be needed, and
// once up it shows the end before it goes.
Outcome unpackShowingProgress(std::string_view file, std::string_view dest,
                              const std::function<Outcome(const Progress&)>& unpack) {
    using namespace std::chrono_literals;
    constexpr host::Time kShowAfter = 300ms;
    constexpr int kEndShown = 5;  // ticks
    const host::Time start = host::now();
    const std::string item = "to " + common::fitPath(dest, kItemWidth);
    enum class Dialog { Waiting, Open, NotOpened } dialog = Dialog::Waiting;
    Outcome outcome = unpack([&](int percent) {
        // Tested at each report of progress. A report after 200 ms opens nothing; one after 310 ms
        // at 40 percent opens the dialog and draws 40 at once. A report of 100 never opens it, as
        // the work is then over.
        if (dialog == Dialog::Waiting && percent < kAllDone && host::now() - start >= kShowAfter) {
            // A dialog that failed to open is not tried again, and the unpacking goes on without
            // one.
            dialog = openProgress("Unpacking") ? Dialog::Open : Dialog::NotOpened;
            if (dialog == Dialog::Open) xSetStrv(kTitle, upperCase(file));
        } else if (dialog != Dialog::Open || percent == l_percent) {
            // With no dialog, or no change in the percentage, there is nothing to redraw.
            return host::presentIfDue();
        }
        l_percent = percent;
        drawIt(item);
    });
    if (dialog != Dialog::Open) return outcome;
    l_working = false;
    // Only a success is shown as full; after a failure the dialog closes at once.
    if (!outcome.failed()) {
        l_percent = kAllDone;
        drawIt(item);
        xWait(kEndShown);
    }
    xCloseDialog();
    return outcome;
}

void installFile(std::string_view scriptPath, std::string_view source) {
    if (!openProgress("Installation")) return;

    bool installOK = false;
    if (const std::optional<Script> script = readScript(scriptPath)) {
        const bool copied = installIt(*script, source);
        // An incomplete script ends here, after the steps that it did yield, without the installed
        // marker.
        if (!script->complete) return installError();
        // The call comes first so that the marker is written even when a copy has failed; the
        // failure still leads to the warning.
        installOK = finishInstallation() && copied;
    }
    // Ending the work enables the OK button, and the dialog stays up until the user closes it.
    l_working = false;
    xLegalButtons();
    if (!installOK) {
        common::sendMessage("Warning!", "A file may have been corrupted",
                            "Use INSPROB.BAT on the CD to install");
    }
}

}  // namespace installer
