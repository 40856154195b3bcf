// The show's moving pictures. The tale: the last king dies, beacons carry the news across the
// realm, the last fire wakes a dragon, and the eight sides gather against it and each other.
#pragma once

#include <functional>

#include "content/show/painting.h"

namespace content {

constexpr int kSceneWidth = 320;
constexpr int kSceneHeight = 200;

// The first scene waits in the hall's window, dimmed to this, while the title is written, and
// brightens from there when it begins.
constexpr double kWaitingLight = 0.3;

struct Scene {
    int frames;
    std::function<Painting(int frame)> paint;
    bool fadesOut = false;     // otherwise its last frame stays up for a while
    double fadesInFrom = 0.0;  // the brightness of its first frame
};

Scene ostmereScene();
Scene iceScene();
Scene isleScene();
Scene baneScene();
Scene quenmarkScene();
Scene creditsScene();

}  // namespace content
