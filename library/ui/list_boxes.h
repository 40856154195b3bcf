// List boxes: scrolling lists of texts with one selected entry.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

constexpr int kMaxListEntries = 1000;

int xGetListboxIndex(int id);  // -1 when absent

// --- Entries. A text is cut to the box's width; the first one added is selected. ---

void xResetListboxData(int id);

// In characters, 32 at first. Changing it empties the box.
void xSetListboxWidth(int id, int width);

// All but the first bring the linked scroll bar up to date; without a text that is all it does.
void xAddListboxData_NoUpdate(int id, std::string_view text);
void xAddListboxData(int id, std::optional<std::string_view> text);
void xAddListboxDataList(int id, std::span<const std::string> texts);

// An entry that does not exist is not set, and reads as empty.
void xSetListboxData(int id, int index, std::string_view text);
std::string xGetListboxData(int id, int index);

// Sorts `count` entries by their bytes; a negative count reaches to the end. Marks nothing.
void xSortListbox(int id, int first, int count);

// --- Selection and scrolling ---

// Selects an entry without scrolling; a negative index selects none.
void xSetListbox(int id, int index);
void xMoveListbox(int id, int top);

// Scrolls an entry that is out of sight to the bottom row.
void xShowListbox(int id, int index);
int xGetListboxTop(int id);

// Takes a press: whether it hit a row, which is then selected and reported.
bool xProcessListboxEvents(int x, int y);

// Scrolls the box that is linked to a scroll bar, at once.
void xListboxScrollbarEvent(int sbarId, int value);

// The view's boxes hold memory blocks from the first of these calls to the second.
void xInitListbox();
void xEndListbox();

void xMarkListbox(int id);
void xMarkAllListbox();
void xMarkAreaListbox(int x1, int y1, int x2, int y2);
void xRefreshListbox();
