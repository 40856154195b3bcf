// The popups that stay while the right mouse button is held.
#pragma once

namespace builder {

// Over a square in view: its terrain, port, signpost, ruin or city.
void showSquareInfo(int x, int y);

// At a point of the screen: the city nearest to a square.
void showNearestCityInfo(int x, int y, int px, int py);

}  // namespace builder
