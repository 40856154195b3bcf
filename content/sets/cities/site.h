// A building site: towers, walls and houses seen from the front and a little above, lit from the
// left. Build from the back to the front; each piece throws its shadow on what already stands.
#pragma once

#include <array>

#include "content/toolkit/canvas.h"

namespace content {

enum class Grain { Smooth, Bricks, Tiles, Logs, Ribs, Rough };

struct Material {
    std::array<int, 7> tones;  // dark to light; the first only edges a piece
    Grain grain = Grain::Smooth;
};

enum class Plan { Round, Square, Octagon };  // a square tower turns a corner to the viewer
enum class Crest { Merlons, Stakes, Spikes, Coping };
enum class Profile { Straight, Tapered, Cone, Spire, Dome, Onion, Crystal };

// How one people builds.
struct Architecture {
    Material wall;
    Material roof;
    Material cloth;
    Material ground;
    Plan plan;
    Crest crest;
    Profile roofProfile;
    int window;  // the colour that shines from within
};

struct Tower {
    Point foot;  // the middle of its floor
    int radius;
    int height;
    int roofHeight = 0;  // without a roof it has battlements
    bool flag = false;
};

class Site {
public:
    // On a razed site towers and walls come out as roofless, sooty stumps and rubble.
    Site(int width, int height, const Architecture& style, bool razed = false);

    bool razed() const { return razed_; }

    // A ragged oval of level ground.
    void ground(Rect box, const Material& material);
    void ground(Rect box) { ground(box, style_.ground); }

    void tower(const Tower& tower);

    // A curtain wall along a line of points on the ground.
    void wall(std::initializer_list<Point> line, int height);

    // A house whose gable stands on `corner` and the `width` pixels to its right.
    void house(Point corner, int width, int length, const Material& walls, const Material& roof);

    // Any upright body: a rock, a tent, a trunk. Razing leaves it standing.
    void solid(Point foot, int radius, int height, Plan plan, Profile profile,
               const Material& material);

    // A mass of leaves.
    void foliage(Point centre, int radius, const Material& material);

    // An arched gate with its threshold at `foot`.
    void gate(Point foot, int halfWidth, int height);

    // These are gone from a razed site. A sprite stands with the middle of its last row on `foot`.
    void banner(Point top, int length);
    void flag(Point foot);
    void ornament(const Canvas& sprite, Point foot);

    // All that stands, with a dark edge; and the same on its ground.
    Canvas buildings() const;
    Canvas picture() const;

private:
    // Everything is painted twice: as it is in the sun, and as it would be in shadow.
    struct Layer {
        Canvas lit;
        Canvas shaded;
        Rect used;

        void set(int x, int y, const Material& material, double tone);
    };

    Layer newLayer() const;
    void add(const Layer& piece, const Material& material);
    void mark(Rect area, int colour);
    double weathered(double tone, int x, int y) const;
    void battlements(Point floor, int radius);
    void windows(const Tower& tower);
    void stump(const Tower& tower);
    void wallColumn(Layer& piece, Point foot, int height, double tone) const;
    void rubble(Point around, int reach);

    Architecture style_;
    bool razed_;
    Canvas ground_;
    Layer built_;
    Canvas shadows_;  // where the ground lies in shadow
};

}  // namespace content
