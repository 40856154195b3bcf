// Primitives: the lines, outlines, boxes and bevels that decorate a view.
#pragma once

int xGetPrimIndex(int id);  // -1 when absent

void xInitPrim();
void xMarkPrim(int id);
void xMarkAllPrim();
void xMarkAreaPrim(int x1, int y1, int x2, int y2);
void xRefreshPrim();
void xDrawPrimInd(int index);
