// What the scenes are made of: sky, mountains, rocks, trees, water, fire and creatures.
#pragma once

#include <functional>

#include "content/show/painting.h"

namespace content {

// From the top of the painting down to the horizon.
void paintSky(Painting& painting, int horizon, const Gradient& colours);

// Stars that thin out towards `bottom`. Some twinkle as the frames go by.
void paintStars(Painting& painting, int bottom, int count, int frame = 0);

struct Clouds {
    int seed;
    double size;     // of one cloud, in pixels
    double density;  // from 0 to 1
    Ink shade;
    Ink lit;  // from below
};

// A strip that repeats sideways and thins out at its top and bottom.
Painting cloudStrip(int width, int height, const Clouds& clouds);

struct Mountains {
    int seed;
    int foot;    // the row on which they stand
    Path peaks;  // each summit, with the radius of its foot
    Ink shade;
    Ink lit;
    Ink haze;              // gathers at the foot
    double snowLine = -1;  // the row above which snow lies
    double sunSide = 1;    // 1: lit from the right; -1: from the left
};
void paintMountains(Painting& painting, const Mountains& range);

// The row of a skyline at each column.
using Ridge = std::function<double(double x)>;
Ridge rollingRidge(int seed, double row, double height, double width);

// Ground from the ridge down, which takes the colours over `depth` rows.
void paintGround(Painting& painting, const Ridge& ridge, double depth, const Gradient& colours);

void paintRock(Painting& painting, const Path& outline, Ink shade, Ink lit);

// Stands on the spot and is as tall as its radius.
void paintPine(Painting& painting, Spot foot, Ink shade, Ink lit);
void paintForest(Painting& painting, const Ridge& ridge, int left, int right, double height,
                 Ink shade, Ink lit);

// Turns the rows from `shore` down into water that mirrors what stands above them.
void paintLake(Painting& painting, int shore, Ink depths, int frame);

// A fire that burns on the spot and is as tall as its radius, with its glow and sparks.
void paintFire(Painting& painting, Spot foot, int frame);

// A star of light.
void paintFlare(Painting& painting, Spot centre);

// `beat` counts wing beats. The dragon flies to the left, and its wings reach the spot's radius.
void paintBird(Painting& painting, Spot at, double beat, Ink ink);
void paintDragon(Painting& painting, Spot at, double beat, Ink hide, Ink rim);

// Goes round once as `turns` grows by 1, between -1 and 1.
double wave(double turns);

}  // namespace content
