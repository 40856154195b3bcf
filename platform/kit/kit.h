// The graphics kit: the library's only way to the screen, palette, mouse, keyboard and clock.
// Coordinates are screen pixels and corners are inclusive. Every operation clips.
#pragma once

#include <span>
#include <string_view>

#include "platform/host/host.h"
#include "platform/kit/formats.h"
#include "platform/kit/surface.h"

// --- Mode and machine ---

constexpr int kTextMode = 3;
constexpr int kGraphicsMode = 25;  // 640 x 480 in 256 colours: the window is open

int fg_getmode();
bool fg_testmode(int mode, int pages);
void fg_setmode(int mode);
void fg_reset();

constexpr int kAnyMethod = 0;
constexpr int kVesaMethod = 1;  // the VESA interface alone

// The chipset number, 0 without a display.
int fg_svgainit(int method);
int fg_memory();
int fg_detvga();
int fg_memavail();

// --- Drawing in the current colour ---

void fg_setcolor(int colour);
int fg_getcolor();
void fg_point(int x, int y);
int fg_getpixel(int x, int y);  // 0 outside the screen

// Lines start at the graphics position and leave it at their end. The x forms draw by XOR.
void fg_move(int x, int y);
int fg_getxpos();
int fg_getypos();
void fg_draw(int x, int y);
void fg_drawrel(int dx, int dy);
void fg_drawx(int x, int y);
void fg_drawrelx(int dx, int dy);

void fg_box(int x1, int x2, int y1, int y2);
void fg_rect(int x1, int x2, int y1, int y2);

// --- Blits. The trans forms leave out colour 0 of the source. ---

// Between `area` of a surface and the screen, with the graphics position as top-left corner.
void fg_blitms(Surface source, Rect area);
void fg_transms(Surface source, Rect area);
void fg_blitsm(Surface target, Rect area);

// Memory to memory. `fg_blitmmd` writes only where the target is not colour 0.
void fg_blitmm(Surface source, Rect area, Surface target, Point to);
void fg_transmm(Surface source, Rect area, Surface target, Point to);
void fg_blitmmd(Surface source, Rect area, Surface target, Point to);

// A whole image, with the graphics position as its bottom-left corner.
void fg_getimage(Surface image);
void fg_putimage(Surface image);

// --- Palette ---

void fg_setrgb(int index, Rgb colour);
Rgb fg_getrgb(int index);
void fg_setdacs(int first, std::span<const Rgb> colours);
void fg_getdacs(int first, std::span<Rgb> colours);

// --- Glyphs ---

// Paints a text in the current colour from a font resource. Only a main pass obeys colour escapes.
void fg_drawfont(int x, int y, std::string_view text, ByteView font, bool mainPass);
void fg_drawmfnt(Surface target, int x, int y, std::string_view text, ByteView font, bool mainPass);

// --- PCX files, by DOS path. A call that fails has changed no pixel. ---

constexpr int kPcxDone = 0;
constexpr int kPcxNotOpened = 1;  // or not written
constexpr int kPcxNotPcx = 2;     // or cut short, or too large for its target

// Options of `fg_showpcx` and `fg_display`.
constexpr int kPcxKeepPalette = 1;
constexpr int kPcxAtPosition = 2;  // at the graphics position, not offset by the header's origin

// While set, showing a picture leaves the screen as it is under colour 0.
extern bool g_pcxtrans;

int fg_loadpcx(std::string_view path, Surface target);
int fg_showpcx(std::string_view path, int options);
int fg_display(std::string_view member, int options, int container);
int fg_makepcx(int x1, int x2, int y1, int y2, std::string_view path);
int fg_makepcxbm(int x1, int x2, int y1, int y2, std::string_view path, Surface source);
int fg_pcxhead(std::string_view path, xPCXHEADER& header);  // the answers above, negated

// --- Containers ---

int fg_open(std::string_view path);  // 0 on failure

// The member's size, with the container standing at its data; negative when absent or cut short.
int fg_filesize(std::string_view member, int container);
bool fg_readnext(ByteSpan buffer, int container);  // whether the buffer was filled
void fg_close(int container);

// --- Input ---

// Stands for the mouse and keyboard interrupts: takes the one input that has waited longest and
// lets the calls below see it. False when none waits. No other call but `fg_waitkey` takes input,
// so the caller decides how far input runs ahead of its handling.
bool fg_takeinput();

// The pointer's position as of the last input taken.
extern int g_mouseX;
extern int g_mouseY;

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

int fg_mouseini();  // negative without a driver
void fg_mousefin();
void fg_mousevis(bool visible);
void fg_mousemov(int x, int y);
void fg_mousepos(int& x, int& y, int& buttons);

// Presses of a button since the last call, or releases for the negated button, and the last place.
void fg_mousebut(int button, int& count, int& x, int& y);

// Whether buttons have been let go without a release since the last call, as when the window lost
// the focus during a press. Such a press was never finished, so it must not count as a click.
bool fg_mouselost();
void fg_mouseptr(const host::PointerMask& mask, int hotX, int hotY);
void fg_mousespd(int xRatio, int yRatio);

// The fast handler follows which keys are down and keeps all of them from the key buffer.
void fg_kbinit(bool fast);
bool fg_kbtest(int scan);

// The next key of the buffer: its character, or 0 and its scan code; both 0 when there is none.
void fg_intkey(int& ascii, int& aux);

// Waits in the window, or on the console once the window is closed.
void fg_waitkey();

// --- Time ---

int fg_getclock();  // BIOS ticks
int fg_measure();   // stall units a tick
void fg_stall(int units);
void fg_waitfor(int ticks);
