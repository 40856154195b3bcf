/*
 * Starts the machine and the library's parts in a fixed order and takes them down again. xInit and
 * xMiniInit share startMachine for interrupt handlers, memory, graphics mode, mouse and clock;
 * xInit then adds the parts whose switches are on. The first step that fails ends the start with
 * its error number and undoes nothing, which leaves that to xClose. The switches and the scratch
 * tag are file state that both ends read.
 */
#include "library/core/startup.h"

#include <cstdio>

#include "library/core/errors.h"
#include "library/core/hooks.h"
#include "library/core/keyboard.h"
#include "library/core/machine.h"
#include "library/core/resources.h"
#include "library/core/text_files.h"
#include "library/core/timer.h"
#include "library/emm/memory.h"
#include "library/files/file.h"
#include "library/files/zip.h"
#include "library/graphics/bitmaps.h"
#include "library/graphics/fonts.h"
#include "library/link/link.h"
#include "library/sound/sound.h"
#include "library/ui/mouse.h"
#include "platform/base/text.h"
#include "platform/kit/kit.h"

bool g_vexa3Active = false;
bool g_mustFixPalette = false;
xPathnameFn g_pathnamefn = nullptr;
xDatabaseFn g_databasefn = nullptr;

namespace {

// The resident program that wants to hear of palette changes, on the multiplex interrupt.
constexpr int kResidentQuery = 0x9800;
constexpr int kResidentSignature = 0x524D;
constexpr int kResidentPaletteQuestion = 0x1E;
constexpr int kResidentPaletteChanged = 0x9804;

bool l_initSound = true;
bool l_initComm = true;
bool l_initRes = true;
int l_oldVideoMode = kTextMode;
char l_scratchTag = '_';

// Both numbers must be there or the sensitivity stays as it is; a missing file counts as an empty
// line.
void readMouseSensitivity() {
    const std::string line = xTextFile("MOUSE.DAT", 0).value_or("");
    int horizontal = 0;
    int vertical = 0;
    if (std::sscanf(line.c_str(), "%d %d", &horizontal, &vertical) == 2) {
        xSetMouseSensitivity(horizontal, vertical);
    }
}

int startMachine() {
    // Read before anything can fail, because xClose sets this mode again even after a start that
    // broke off.
    l_oldVideoMode = fg_getmode();
    initKybdInt();
    initBrkInt();
    initErrInt();
    if (!xInitSVGA()) return kErrSvga;
    if (!emmInit()) return kErrEms;

    if (!fg_testmode(kGraphicsMode, 0)) return kErrVideoMode;
    fg_setmode(kGraphicsMode);
    if (fg_getmode() != kGraphicsMode) return kErrVideoMode;

    if (fg_mouseini() < 0) return kErrMouse;
    fg_mousemov(host::kScreenRect.centre().x, host::kScreenRect.centre().y);
    fg_mousevis(true);
    readMouseSensitivity();

    xInitTimer();
    xInitPcGraphicsSpeed();
    return xInitAlloc();
}

bool residentFixesPalette() {
    const auto ask = [](int question) {
        return dos::interrupt(dos::kMultiplexVector, {.ax = kResidentQuery, .bx = question}).ax;
    };
    // The second question is put only once the signature has matched, and only the low byte of its
    // answer counts: 0x0101 passes, 0x0100 does not.
    return ask(0) == kResidentSignature && (ask(kResidentPaletteQuestion) & 0xFF) == 1;
}

}  // namespace

void xSetInitSound(bool on) {
    l_initSound = on;
    if (!on) g_fMusic = g_fVoice = false;
}

void xSetInitComm(bool on) { l_initComm = on; }

void xSetInitRes(bool on) { l_initRes = on; }

void xRegisterPathnameFn(xPathnameFn fn) { g_pathnamefn = fn; }

void xRegisterDatabaseFn(xDatabaseFn fn) { g_databasefn = fn; }

void xSetScratchTag(char tag) { l_scratchTag = tag; }

std::string xScratchName(char kind, int number) {
    return strf("_SV%c%c%d.TMP", l_scratchTag, kind, number);
}

int xInit() {
    if (const int error = startMachine()) return error;
    if (const int error = l_initRes ? xInitResources() : kNoError) return error;
    if (const int error = xInitPic()) return error;
    if (l_initSound && !xSndInit()) return kErrSound;
    if (const int error = l_initComm ? xInitComm() : kNoError) return error;
    xInitDice();
    g_mustFixPalette = residentFixesPalette();
    // Raised only after the last step that can fail.
    g_vexa3Active = true;
    xCheckFontDrawingMode();
    return kNoError;
}

int xMiniInit() {
    if (const int error = startMachine()) return error;
    if (const int error = xInitPic()) return error;
    g_vexa3Active = true;
    return kNoError;
}

// The switches are read again here, so they must stand as they did at xInit, or a part that was
// started stays open.
int xClose() {
    xFastKeysOff();
    xCloseZip();
    if (l_initComm) xCloseComm();
    if (l_initSound) xSndEnd();
    if (l_initRes) xCloseResources();
    xCloseAlloc();
    emmClose();
    fg_mousefin();
    fg_setmode(l_oldVideoMode);
    fg_reset();
    rmKybdInt();
    rmBrkInt();
    rmErrInt();
    g_vexa3Active = false;
    xDeleteScratchFiles();
    return kNoError;
}

void xDeleteScratchFiles() {
    // With tag T this is _SVT*.TMP. The tag must not change while scratch files exist, or they no
    // longer match.
    const std::string ours = strf("_SV%c*.TMP", l_scratchTag);
    for (const std::string& name : xFileList(ours)) xFileDelete(name);
}

std::string xKindPath(int pathKind, std::string_view fileName) {
    // Nothing is put between folder and name: C:\DATA without its backslash and A.TEX would give
    // C:\DATAA.TEX.
    std::string path = g_pathnamefn && pathKind != 0 ? g_pathnamefn(pathKind, fileName) : "";
    return path.append(fileName);
}

void xNotePaletteChange() {
    if (g_mustFixPalette) dos::interrupt(dos::kMultiplexVector, {.ax = kResidentPaletteChanged});
}
