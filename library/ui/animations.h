// Animations: items that show image cells in turn. They stand still until they are started.
#pragma once

#include "library/ui/records.h"
#include "platform/base/geometry.h"

int xGetAnimIndex(int id);  // -1 when absent

// Replaces the animation of that id, or appends it while there is room.
void xAddAnim(const xANIM& animation);

// Takes an animation off the screen and out of the view at once.
void xDelAnim(int id);

// Starting begins with the first frame; resuming goes on where it was suspended.
void xStartAnim(int id);
void xStartAllAnim();
void xStopAnim(int id);
void xStopAllAnim();
void xSuspendAnim(int id);
void xSuspendAllAnim();
void xResumeAnim(int id);
void xResumeAllAnim();

void xMoveAnim(int id, int x, int y);
void xMoveRelAnim(int id, int dx, int dy);
Point xWhereIsAnim(int id);  // -1, -1 when absent

// The animation step of the system task. No frame is ever skipped.
void xUpdateAnim();

void xInitAnim();
void xMarkAnim(int id);
void xMarkAllAnim();
void xMarkAreaAnim(int x1, int y1, int x2, int y2);
void xRefreshAnim();
