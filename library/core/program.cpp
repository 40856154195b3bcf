/*
 * Takes a program from its command line to its exit status. `xRunProgram` mounts the drives, reads
 * the options, claims the game folder and clears old scratch files before it lets an `instead`
 * function or the program itself run. An error from `xInit` and one left by `xFailProgram` come
 * back the same way through `startAndWork`, and are reported only after `xClose`.
 */
#include "library/core/program.h"

#include <cstdio>

#include "library/core/errors.h"
#include "library/core/machine.h"
#include "library/core/startup.h"
#include "library/core/text_files.h"
#include "library/files/file.h"
#include "library/ui/layers.h"
#include "platform/base/text.h"
#include "platform/dos/claim.h"

namespace {

int l_workError = kNoError;

void print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

const xOPTION* findOption(const std::vector<xOPTION>& options, std::string_view argument) {
    for (const xOPTION& option : options) {
        for (const std::string_view spelling : option.spellings) {
            if (equalNoCase(spelling, argument)) return &option;
        }
    }
    return nullptr;
}

// What the command line asks for.
struct Request {
    bool usage = false;
    int status = kExitSuccess;
    int (*instead)() = nullptr;
    bool vesa = false;
};

Request readCommandLine(const xPROGRAM& program, const Arguments& arguments) {
    Request request{.vesa = program.obeysVesaMarker && xFileExists("INST\\VESA.DAT")};
    std::vector<xOPTION> options = program.options;
    // The common options go behind the program's own, and `findOption` returns the first match, so
    // a program can give one of these spellings its own meaning.
    options.push_back({{"-?", "/?"}, &request.usage});
    options.push_back({{"-v", "-vesa", "/v", "/vesa"}, &request.vesa});

    for (const std::string& argument : arguments) {
        const xOPTION* option = findOption(options, argument);
        if (!option) {
            print(strf("%sInvalid parameter: %s\n\n", program.beforeInvalid, argument));
            request.usage = true;
            request.status = kExitFailure;
            // Reading goes on, so that further invalid parameters are printed too.
            continue;
        }
        if (option->given) *option->given = true;
        // The program ends after an invalid parameter: nothing runs in its place either.
        if (option->instead && request.status == kExitSuccess) {
            request.instead = option->instead;
            return request;
        }
    }
    return request;
}

// A second copy in the same game folder could undo the first one's work, so it does not start.
int refuseSecondCopy(const xPROGRAM& program) {
    print(
        strf("The %s is already running in this game folder.\n"
             "Go on in its window, or close it and start again.\n",
             program.title));
    return kExitFailure;
}

int startAndWork(const xPROGRAM& program) {
    l_workError = kNoError;
    try {
        if (const int error = xInit()) return error;
        program.work();
    } catch (const host::CloseRequest&) {
        // Open dialogs stay as they are: closing them would commit fields and call their owners.
    }
    // Closing the window counts as success, unless `xFailProgram` had stored an error before.
    return l_workError;
}

}  // namespace

std::string xErrorText(int error) {
    // An error without a text and one with an empty text both end in the hint about the game
    // folder.
    const std::string text = xVexaError(error).value_or("");
    return text.empty() ? "No text in VEXA3.ERR. Is this the game folder?" : text;
}

std::string xErrorReport(int error) {
    return strf("ERROR:%d\n*** %s ***\n", error, xErrorText(error));
}

void xShowReport(std::string_view report) {
    print(report);
    host::waitForConsoleKey();
}

void xReportError(int error) { xShowReport(xErrorReport(error)); }

int xRunProgram(const xPROGRAM& program, const Arguments& arguments) {
    host::sayWhyOnSignals();
    if (const std::optional<std::string> problem = dos::mountFromEnvironment()) {
        print(*problem + '\n');
        return kExitFailure;
    }
    const Request request = readCommandLine(program, arguments);
    // An `instead` option wins over a usage request in front of it. After an invalid parameter
    // `instead` is still null, so the usage text appears with the failure status.
    if (request.usage && !request.instead) {
        print(program.usage);
        return request.status;
    }
    const dos::FolderClaim claim(program.name, program.tag);
    // The claim has to come before the scratch files are deleted: a second copy has the same tag
    // and would delete those that the first is still using.
    if (!claim.held()) return refuseSecondCopy(program);
    // Those of a program that was killed, and of this one.
    dos::forIdlePrograms([](char tag) {
        xSetScratchTag(tag);
        xDeleteScratchFiles();
    });
    // The loop above can leave another program's tag set. This program's own must be back before
    // it deletes or makes scratch files.
    xSetScratchTag(program.tag);
    xDeleteScratchFiles();
    if (request.instead) return request.instead();

    if (request.vesa) xForceVESA();
    host::setWindowTitle(strf("Vuriviziv uv Plurex - %s", program.title));
    if (program.configure && !program.configure()) return kExitFailure;

    const int error = startAndWork(program);
    xClose();
    if (error == kNoError) return kExitSuccess;
    program.reportError(error);
    return kExitFailure;
}

// Only stores the number. The work does not stop here and has to return by itself.
void xFailProgram(int error) { l_workError = error; }

void xRunScreen(int (*open)()) {
    // A screen that did not open is not closed either; the error goes straight to the exit path.
    if (const int error = open()) return xFailProgram(error);
    xFlushEvents();
    xMainLoop();
    xCloseScreen();
}
