// The way into and out of a program, which is the same for all five:
//
//     int run(const Arguments& arguments) {
//         return xRunProgram({.name = "QKTERR", .tag = 'T', .title = "Terrain Editor",
//                             .usage = kUsage, .obeysVesaMarker = true, .configure = configure,
//                             .work = [] { xRunScreen(initMain); }},
//                            arguments);
//     }
//
//     int main(int argc, char** argv) { return terrain::run({argv + 1, argv + argc}); }
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The command line without the program's name.
using Arguments = std::vector<std::string>;

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;

// "ERROR:%d\n*** %s ***\n" with the number and its text.
std::string xErrorReport(int error);

// The error's text, also when the error file is missing.
std::string xErrorText(int error);

// Prints a report and, when input is a terminal, waits for a key.
void xShowReport(std::string_view report);

// `xShowReport` of the error's report.
void xReportError(int error);

// An option beside those that every program has: -? and /? for the usage text, and -v, -vesa, /v
// and /vesa. Case is ignored.
struct xOPTION {
    std::vector<std::string_view> spellings;
    bool* given = nullptr;       // set when the option is met
    int (*instead)() = nullptr;  // runs at once in place of the program and gives its exit status
};

struct xPROGRAM {
    // One copy of a program runs in a game folder at a time: the name claims it.
    std::string_view name;
    char tag = '_';          // of its temporary files (`xSetScratchTag`)
    std::string_view title;  // of the window, behind the game's name
    std::string_view usage;
    std::string_view beforeInvalid;  // printed in front of "Invalid parameter"
    std::vector<xOPTION> options;
    bool obeysVesaMarker = false;  // INST\VESA.DAT forces VESA mode

    // Runs before `xInit`, with the drives mounted. False ends the program as a failure.
    bool (*configure)() = nullptr;

    // Runs after `xInit` has failed and the library has been closed.
    void (*reportError)(int error) = xReportError;

    // Runs between `xInit` and `xClose`. Closing the window unwinds it from any depth.
    void (*work)() = nullptr;
};

// Returns the exit status: a failure for malformed drives, an invalid parameter, a copy of the
// program already running in the game folder or a failed start-up, and otherwise success unless
// the work called `xFailProgram`. After an invalid parameter no option runs `instead`.
int xRunProgram(const xPROGRAM& program, const Arguments& arguments);

// For work that cannot go on: once the library is closed the error is reported like one of `xInit`.
void xFailProgram(int error);

// The work of a program with a main screen. `open` opens it and returns 0 or an error number; then
// the events are flushed, the main loop runs and the screen is closed.
void xRunScreen(int (*open)());
