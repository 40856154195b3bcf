// Bringing the machine up and taking it down again.
#pragma once

#include <string>
#include <string_view>

struct xFRAME;

// The folder, with its trailing backslash, in which a file of a path kind is to be looked for.
using xPathnameFn = std::string (*)(int pathKind, std::string_view fileName);

// Receives the link's application frames, this machine's own included.
using xDatabaseFn = void (*)(const xFRAME& frame);

extern bool g_vexa3Active;
extern bool g_mustFixPalette;  // a resident program wants to hear of every palette change
extern xPathnameFn g_pathnamefn;
extern xDatabaseFn g_databasefn;

// --- Before `xInit`. Sound, link and resources are all on until switched off. ---

void xSetInitSound(bool on);
void xSetInitComm(bool on);
void xSetInitRes(bool on);
void xRegisterPathnameFn(xPathnameFn fn);
void xRegisterDatabaseFn(xDatabaseFn fn);

// One letter for the program, which its temporary files carry so that the programs of the suite
// can run side by side in one folder without touching each other's. '_' until it is set.
void xSetScratchTag(char tag);

// The name of one of this program's temporary files in the current folder: "_SV" and the tag, then
// `kind` and `number`, as in "_SVTV2.TMP". `xClose` deletes all of them and no others.
std::string xScratchName(char kind, int number);

// Deletes this program's temporary files: at the end, and at the start those that a killed copy
// of it left.
void xDeleteScratchFiles();

// 0, or the error number of the first step that failed. Either way `xClose` must follow.
int xInit();

// The same without resources, sound, link, dice, palette check and font mode.
int xMiniInit();

// Undoes as much as was started and deletes the library's temporary files. Returns 0.
int xClose();

// The file's name behind the program's folder for it; the bare name for path kind 0 or without a
// path callback.
std::string xKindPath(int pathKind, std::string_view fileName);

// Tells the resident program, if there is one, that the palette has changed.
void xNotePaletteChange();
