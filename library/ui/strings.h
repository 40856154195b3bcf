// Constant strings (Strc), whose text is the view's own, and variable ones (Strv).
#pragma once

#include <string_view>

#include "library/ui/records.h"
#include "platform/base/text.h"

int xGetStrcIndex(int id);  // -1 when absent
int xGetStrvIndex(int id);

// A text is cut to the 59 characters that an item holds.
void xSetStrv(int id, std::string_view text);
template <class... Args>
void xSetStrvf(int id, const char* format, const Args&... args) {
    xSetStrv(id, strf(format, args...));
}
void xDelStrv(int id);  // empties it

// Replaces the string of that id, or appends it while there is room.
void xAddStrv(const xSTRV& string);

void xSetStrvColor(int id, int colour, int shadowColour, int thirdColour);

void xInitStrc();
void xMarkStrc(int id);
void xMarkAllStrc();
void xMarkAreaStrc(int x1, int y1, int x2, int y2);
void xRefreshStrc();

void xInitStrv();
void xMarkStrv(int id);
void xMarkAllStrv();
void xMarkAreaStrv(int x1, int y1, int x2, int y2);
void xRefreshStrv();
