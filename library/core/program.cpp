#include "library/core/program.h"

#include <cstdio>

#include "library/core/errors.h"
#include "library/core/machine.h"
#include "library/core/startup.h"
#include "library/core/text_files.h"
#include "library/files/file.h"
#include "library/ui/layers.h"
#include "platform/base/text.h"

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

// The exit status, when the command line is all that the program has to answer.
std::optional<int> readCommandLine(const xPROGRAM& program, const Arguments& arguments) {
    bool usage = false;
    bool vesa = program.obeysVesaMarker && xFileExists("INST\\VESA.DAT");
    std::vector<xOPTION> options = program.options;
    options.push_back({{"-?", "/?"}, &usage});
    options.push_back({{"-v", "-vesa", "/v", "/vesa"}, &vesa});

    int status = kExitSuccess;
    for (const std::string& argument : arguments) {
        const xOPTION* option = findOption(options, argument);
        if (!option) {
            print(strf("%sInvalid parameter: %s\n\n", program.beforeInvalid, argument));
            usage = true;
            status = kExitFailure;
            continue;
        }
        if (option->given) *option->given = true;
        if (option->instead) return std::max(status, option->instead());
    }
    if (usage) {
        print(program.usage);
        return status;
    }
    if (vesa) xForceVESA();
    return std::nullopt;
}

int startAndWork(const xPROGRAM& program) {
    l_workError = kNoError;
    try {
        if (const int error = xInit()) return error;
        program.work();
    } catch (const host::CloseRequest&) {
        // Open dialogs stay as they are: closing them would commit fields and call their owners.
    }
    return l_workError;
}

}  // namespace

std::string xErrorText(int error) {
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
    if (const std::optional<std::string> problem = dos::mountFromEnvironment()) {
        print(*problem + '\n');
        return kExitFailure;
    }
    if (const std::optional<int> status = readCommandLine(program, arguments)) return *status;

    host::setWindowTitle(strf("Vuriviziv uv Plurex - %s", program.title));
    if (program.configure && !program.configure()) return kExitFailure;

    const int error = startAndWork(program);
    xClose();
    if (error == kNoError) return kExitSuccess;
    program.reportError(error);
    return kExitFailure;
}

void xFailProgram(int error) { l_workError = error; }

void xRunScreen(int (*open)()) {
    if (const int error = open()) return xFailProgram(error);
    xFlushEvents();
    xMainLoop();
    xCloseScreen();
}
