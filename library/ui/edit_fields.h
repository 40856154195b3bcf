// One-line edit fields (Stre). At most one is active and gets the keys first.
#pragma once

#include <string>
#include <string_view>

// The text of the field that was finished or committed last.
extern std::string g_eventString;

int xGetStreIndex(int id);  // -1 when absent

// A text is cut to the 59 characters that a field holds. An absent field reads as empty.
void xSetStre(int id, std::string_view text);
std::string xGetStre(int id);
void xSetStreMaxChars(int id, int count);

// Only an enabled field is activated by a click.
void xEnableStre(int id);
void xDisableStre(int id);
int xPointOverStre(int x, int y);  // 0 for none

// Starts editing at the end of the text, after committing the field that was active.
void xActivateStre(int id);
int xGetActiveStre();  // 0 for none

// The same for a box that asks for this text alone. Escape there goes on to the box even when it
// has restored the text, so that one Escape cancels the box.
void xActivateBoxStre(int id);

// Finishes editing and queues `kEventFieldDone`.
void xDeactivateStre();

// Commits: hands `kEventFieldDone` to the event callback at once. The field stays active.
void xForceStre();

// Abandons editing: the text is as it was when activated or last committed.
void xTurnOffStre();

// Whether the active field used the key. Escape restores the text, and goes on to the dialog as
// any other key the field does not use when there was nothing to restore.
bool xProcessStreKey(int key);

// The cursor blink of the system task.
void xUpdateStreCursor();

void xInitStre();
void xMarkStre(int id);
void xMarkAllStre();
void xMarkAreaStre(int x1, int y1, int x2, int y2);
void xRefreshStre();
