/*
 * Plugs in the system synthesiser, then runs the installer with the arguments after the program's
 * name.
 */
#include "installer/installer.h"
#include "platform/sound/synthesiser.h"

int main(int argc, char** argv) {
    plugInSynthesiser(makeSystemSynthesiser);
    return installer::run({argv + 1, argv + argc});
}
