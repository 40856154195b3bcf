/*
 * Builds the scenes of the show, each as a length in frames and a function that paints any one
 * frame. A scene function first paints its unchanging layers, such as sky, land and figures, and
 * the returned lambda holds copies of them. For each frame the lambda copies the sky and lays the
 * rest over it from back to front, so the order of the calls decides what hides what. All motion
 * is computed from the frame number and fixed noise, so no frame depends on an earlier one.
 * Beacons, lamp and crater take their place from the stamps in the script.
 */
#include "content/show/scenes.h"

#include "content/sets/armies/figures.h"
#include "content/sets/cities/castles.h"
#include "content/show/landscape.h"
#include "content/show/lettering.h"
#include "content/show/sides.h"
#include "content/toolkit/noise.h"
#include "startup_show/script.h"

namespace content {
namespace {

using enum Figure;
using show::kStampedFrame;

constexpr int kMiddle = kSceneWidth / 2;
constexpr Ink kCaptionInk = solid(0xFFF0C8);
// Scaling a solid ink also scales its cover, so even at full strength the shade lets 40 percent of
// the picture through.
constexpr Ink kShadeInk = solid(0x080C20) * 0.6;
constexpr int kShadeMargin = 10;

// Starts without ink or cover, so a layer painted on it hides only what its own figures cover.
Painting blank() { return {kSceneWidth, kSceneHeight}; }

// The middle of the stamp that the program sets on a scene.
constexpr Spot stampCentre(Point stamp, double radius = 0) {
    // Turns the place of a stamp into scene coordinates. The centre lies between pixels when the
    // size is even: of 16 pixels, 0 to 15, it is 7.5.
    const Point corner = stamp - show::kScenePlace;
    return {corner.x + (show::kStampSize - 1) / 2.0, corner.y + (show::kStampSize - 1) / 2.0,
            radius};
}

// The text is drawn once, when the caption is made, and then laid on each frame with the opacity
// of the moment. The default end lies beyond the longest scene, so such a caption stays until the
// scene is over.
struct Caption {
    Painting picture;
    int top;
    int from;
    int until;

    Caption(std::string_view text, int top, int from, int until = 9999)
        : picture(writing(text, Hand::Plain, kCaptionInk)), top(top), from(from), until(until) {}

    // On a soft shade from the nearer edge, or it would be lost on snow, foam and bright sky.
    void draw(Painting& view, int frame) const {
        // With its ends swapped, `ease` falls instead of rising. A caption from 8 to 58 is half
        // visible at frame 11, full from 14 to 52, and gone at 58.
        const double opacity = ease(from, from + 6, frame) * ease(until, until - 6, frame);
        const double middle = top + picture.height() / 2.0;
        // The sign makes distances grow away from the nearer edge. The shade then stays full on
        // the edge's side of the text and fades out only towards the middle of the view.
        const double side = middle < view.height() / 2.0 ? 1 : -1;
        const double reach = picture.height() / 2.0;
        const Rect band{0, top - kShadeMargin, view.width(), picture.height() + 2 * kShadeMargin};
        view.paint(band, [&](int, int y) {
            return kShadeInk *
                   (opacity * (1 - ease(reach - 4, reach + kShadeMargin, side * (y - middle))));
        });
        drawCentred(view, picture, {kMiddle, top}, opacity);
    }
};

// Where a flake or a drop is: each has its own start, and some fall faster than others.
Spot falling(int index, int frame, double dx, double dy) {
    const double near = 0.5 + whiteNoise(index, 0, 4);
    const auto wrapped = [&](int axis, double speed, int size) {
        // `fmod` keeps the sign of its input, so a leftward speed would end up left of the view.
        // The 99 extra sizes keep the sum positive and vanish in the remainder.
        return std::fmod((whiteNoise(index, axis, 4) + 99) * size + speed * near * frame, size);
    };
    // The radius carries the same nearness that set the speed, so callers can draw faster flakes
    // larger.
    return {wrapped(1, dx, kSceneWidth), wrapped(2, dy, kSceneHeight), near};
}

// A figure on the march, which bobs with its steps.
void march(Painting& view, const Painting& figure, double x, double y, int frame) {
    // Black with a partial cover darkens the ground, which makes this glow a shadow.
    view.glow({x, y + 1, 7}, solid(0) * 0.3);
    // The figure drops one pixel for three frames out of six. `floor` keeps the steps even while x
    // is still negative, where a plain cast would round the other way.
    view.stand(figure, {static_cast<int>(std::floor(x)), static_cast<int>(y) + frame / 3 % 2});
}

// --- Ostmere ---

constexpr int kMereShore = 128;

Painting ostmereShore() {
    Painting land = blank();
    paintMountains(
        land, {.seed = 11,
               .foot = kMereShore,
               .peaks = {{18, 62, 70}, {78, 78, 56}, {176, 96, 44}, {262, 70, 62}, {318, 56, 66}},
               .shade = solid(0x40305C),
               .lit = solid(0xB06878),
               .haze = solid(0xD08078),
               .snowLine = 84});
    const Ridge bank = [](double x) {
        // The bank is at 126 in the middle and climbs by 7 towards the left edge and by 9 towards
        // the right. The same function feeds the ground and the forests, so the trees follow the
        // slope.
        return kMereShore - 2 - 9 * ease(150, 300, x) - 7 * ease(80, 0, x);
    };
    paintGround(land, bank, 10, {0x483050, 0x2C2040});
    paintForest(land, bank, 0, 84, 13, solid(0x281C3C), solid(0x584060));
    paintForest(land, bank, 166, 320, 14, solid(0x281C3C), solid(0x584060));
    land.stand(Painting(castle(kDawnWardens), light(0xF0B8A8)), {226, kMereShore + 4});
    return land;
}

// The near bank, with the beacon that the stamp lights.
Painting ostmereBank() {
    // The beacon's strokes are all placed around this spot and follow the stamp. The rock, soldier
    // and pines have fixed coordinates, so they need moving by hand if the stamp moves.
    const Spot fire = stampCentre(show::kOstmereStamp);
    const Ink dark = solid(0x100C1C);
    Painting bank = blank();
    paintRock(bank,
              {{-20, 164}, {30, 170}, {66, 186}, {100, 193}, {134, 192}, {166, 206}, {-20, 230}},
              dark, solid(0x684058));
    // Each side is the same path with x mirrored. The vertical scale stays 1, so both halves have
    // equal thickness.
    for (const double side : {-1, 1}) {
        bank.stroke(placed({{7, 21, 0.9}, {2, 10, 0.9}, {9, 3, 0.9}, {10, -3, 0.5}}, fire, side, 1),
                    dark);
        bank.stroke(placed({{1, 10, 0.6}, {4, 2, 0.6}, {4, -3, 0.5}}, fire, side, 1), dark);
    }
    bank.stroke(placed({{-9, 4, 0.9}, {9, 4, 0.9}}, fire, 1, 1), dark);
    bank.stand(soldier(kSpearLevy, kDawnWardens, light(0xA88088)), {78, 192});
    // `Path` serves here as a plain list: the third number travels to `paintPine` in the radius
    // field.
    for (const Spot pine : Path{{6, 182, 112}, {32, 184, 70}, {50, 186, 36}}) {
        paintPine(bank, pine, dark, solid(0x382440));
    }
    return bank;
}

void paintReeds(Painting& view, int frame) {
    for (int i = 0; i < 22; ++i) {
        const double x = 262 + i * 2.8;
        const double tall = 12 + i * 0.7 + 14 * whiteNoise(i, 0, 2);
        // Two fixed parts from the noise give each reed its own bend, and the wave adds the sway.
        // The offset by `i` lets the sway run along the row.
        const double lean = 9 * whiteNoise(i, 1, 2) - 6 + 1.5 * wave(frame / 40.0 + i * 0.04);
        // The foot stays put, the middle moves by a third of the lean and the tip by all of it.
        // Every third reed ends in a thick head.
        const Path reed{{x, 201, 0.5},
                        {x + lean / 3, 201 - tall * 0.6, 0.3},
                        {x + lean, 201 - tall, i % 3 == 0 ? 1.1 : 0}};
        view.stroke(reed, solid(0x100C1C));
    }
}

// --- The ice ---

void paintAurora(Painting& view, int frame) {
    // The whole-number division comes first, so the aurora changes only on every third frame:
    // frames 3, 4 and 5 all give 0.06.
    const double time = frame / 3 * 0.06;
    for (int x = 0; x < kSceneWidth; ++x) {
        // The lower edge of the curtain in this column. Two waves of different length run against
        // each other, so the folds do not simply slide past.
        const double hem =
            62 - x * 0.09 + 11 * wave(x / 190.0 + time * 0.12) + 4 * wave(x / 57.0 - time * 0.3);
        const double rays = 0.25 + fractalNoise(x / 7.0 + time, time, 6, 2) *
                                       smoothNoise(x / 48.0 - time, 0.5, 8) * 1.7;
        view.paint({x, static_cast<int>(hem) - 46, 1, 52}, [&](int, int y) {
            const double up = saturate((hem - y) / 46);
            // The hue reaches violet two thirds of the way up. The light is gone 5 pixels below
            // the hem, full from 2 above it, and thins out to nothing at 46 above.
            return mix(light(0x30F0A0), light(0x8040E0), up * 1.5) *
                   (rays * ease(5, -2, y - hem) * (1 - up) * (1 - up));
        });
    }
}

// --- The isle ---

Painting isleCrag() {
    const Spot lamp = stampCentre(show::kIsleStamp);
    Painting crag = blank();
    // The stonework needs an ink per pixel, so the tower is made as a shape and shaded, where
    // `polygon` would fill it with one ink.
    const Shape tower =
        Shape(crag.bounds()).polygon(placed({{-7, 9}, {7, 9}, {11, 84}, {-11, 84}}, lamp, 1, 1));
    crag.paint(tower, [&](int x, int y) {
        // A joint in every fifth row, and an upright one in every sixth column. Each course shifts
        // by three columns, so the upright joints alternate like bricks.
        const bool joint = y % 5 == 0 || (x + y / 5 * 3) % 6 == 0;
        // Runs from 0 to 1 across the 22 pixels of the widest part. The brightest colour lies two
        // thirds across, which makes the wall look round.
        return along({0x182030, 0x485870, 0x90A0B8, 0x586880}, (x - lamp.x + 11) / 22)
            .scaled(joint ? 0.78 : 1);
    });
    const Ink iron = solid(0x687890);
    crag.polygon(placed({{-10, -7}, {0, -17}, {10, -7}}, lamp, 1, 1), solid(0x4060B0));
    crag.polygon(placed({{-11, 7}, {11, 7}, {7, 12}, {-7, 12}}, lamp, 1, 1), iron);
    for (const double post : {-6.5, 0.5, 6.5})
        crag.stroke(placed({{post, -7, 0.5}, {post, 7, 0.5}}, lamp, 1, 1), iron);
    // The windows use scene coordinates, unlike the tower, and do not move with the lamp.
    for (const int y : {50, 72}) crag.fill({29, y, 2, 5}, solid(0xF0C060));

    crag.stand(Painting(castle(kTidelords), light(0x8898B8)), {88, 134});
    // Painted last so that the rock hides the castle's foot: its outline passes y = 127 near x =
    // 90, while the castle stands at 134.
    paintRock(crag,
              {{-20, 98},
               {18, 100},
               {44, 104},
               {54, 122},
               {90, 127},
               {128, 124},
               {140, 146},
               {158, 176},
               {-20, 200}},
              solid(0x0C121C), solid(0x5C7088));
    return crag;
}

// The height of the water surface for one row of waves, shared by the painting of the sea and by
// the ship that rides it. Higher rows are nearer: lower in the view, longer and taller.
double swell(int row, double x, int frame) {
    const double turns = x / (34 + row * 17) + frame / (30.0 + row * 3) + row * 0.37;
    // Folding the wave with `abs` gives sharp crests and round troughs, as on rough water.
    const double crest = 1 - std::abs(wave(turns / 2));
    // The level at rest less the crest. Row 0 rests at 126 and row 5 at 187.25.
    return 126 + row * (6 + row * 1.25) -
           (2.5 + row * 2) * crest * (0.7 + 0.3 * wave(turns * 0.31));
}

void paintSwell(Painting& view, int row, int frame) {
    const Ink deep = mix(solid(0x203848), solid(0x081420), row / 5.0);
    const Ink high = mix(solid(0x40606C), solid(0x286070), row / 5.0);
    // Each row reaches down behind the next, so no gap shows between them. Row 4 rests at 170 and
    // is 34 pixels deep, while row 5 rests at 187.25.
    const int rows = 14 + row * 5;
    for (int x = 0; x < kSceneWidth; ++x) {
        const double top = swell(row, x, frame);
        // Turns the formula in `swell` around to get the crest's share of its full height. The
        // constants must match those there, or foam appears in the wrong places.
        const double height = (126 + row * (6 + row * 1.25) - top) / (2.5 + row * 2);
        // Foam is deeper on high crests and on near rows. Adding twice the frame to x makes its
        // pattern slide left by two columns a frame.
        const double foam = height * (1 + row * 0.9) * (0.4 + whiteNoise(x + frame * 2, row, 1));
        view.paint({x, static_cast<int>(top), 1, rows}, [&](int, int y) {
            // In steps, which look like the grain of the water and pack well.
            const double down = std::floor((y - top) / (1.5 + row * 0.5)) / 4;
            // The topmost pixel takes only the part of it that lies under water: with a top of
            // 150.3, row 150 gets 0.7. This keeps the crest smooth as it moves.
            return y - top < foam ? mix(high, solid(0xD0E4E8), height + 0.1) * saturate(y + 1 - top)
                                  : mix(high, deep, down);
        });
    }
}

void paintLightning(Painting& view, double x, int seed) {
    // The shape depends only on the place and the seed, so the same bolt can stand for several
    // frames.
    Chance chance(seed);
    const auto fork = [&](Spot from, double drift, int steps) {
        Path path{from};
        for (int i = 0; i < steps; ++i) {
            const double dx = drift + chance.real(-7, 7);
            // Each step goes down by 4 to 10 and thins the line by 5 percent. After 18 steps a
            // radius of 1.3 has become about 0.5.
            from = {from.x + dx, from.y + chance.real(4, 10), from.radius * 0.95};
            path.push_back(from);
        }
        view.stroke(path, solid(0xF0F4FF));
        return path;
    };
    view.glow({x, 30, 130}, light(0x7884B0));
    const Path bolt = fork({x, 8, 1.3}, -0.5, 18);
    // The joints index the main bolt, which has 19 spots, so they must stay below that. Branches
    // from even joints lean right, the one from joint 3 leans left.
    for (const int joint : {3, 6, 10})
        fork({bolt[joint].x, bolt[joint].y, 0.3}, joint % 2 == 0 ? 5 : -5, 6);
}

void paintBeam(Painting& view, Spot lamp, int frame) {
    const double slope = 0.3 + 0.16 * wave(frame / 70.0);
    view.paint({static_cast<int>(lamp.x), 0, 250, 165}, [&](int x, int y) {
        // The 4 gives the beam some length, and so some width, at the lamp itself. It also matches
        // the 254 below, where the light runs out at the end of the 250 columns.
        const double out = x - lamp.x + 4;
        // The distance from the beam's middle line in half-widths. The half-width grows from about
        // 3 at the lamp to about 24 at the far end.
        const double off = std::abs(y - lamp.y - out * slope) / (3 + out * 0.085);
        return off < 1 ? light(0xFFD880) * (0.6 * (1 - off * off) * (1 - out / 254)) : Ink{};
    });
}

// --- The Bane ---

Painting baneLand(Spot crater) {
    Painting land = blank();
    paintMountains(land, {.seed = 31,
                          .foot = 178,
                          .peaks = {{10, 104, 60}, {76, 112, 54}, {136, 116, 50}},
                          .shade = solid(0x301018),
                          .lit = solid(0x782820),
                          .haze = solid(0x983418)});
    // Two peaks 13 pixels apart, on either side of the crater, leave a notch for the fire. Both
    // are set from the crater, so the mountain follows the stamp.
    paintMountains(land,
                   {.seed = 37,
                    .foot = 176,
                    .peaks = {{crater.x - 6, crater.y + 3, 118}, {crater.x + 7, crater.y + 4, 110}},
                    .shade = solid(0x140C14),
                    .lit = solid(0x582830),
                    .haze = solid(0x581C14),
                    .sunSide = -1});
    const Ridge waste = rollingRidge(5, 168, 8, 50);
    paintGround(land, waste, 30, {0x381418, 0x180C10, 0x0C080C});
    land.stand(Painting(castle(kNightCourt), light(0xFFB0A0)), {58, 182});
    paintRock(land, {{-20, 170}, {20, 178}, {70, 177}, {104, 178}, {140, 206}, {-20, 220}},
              solid(0x08060C), solid(0x582420));
    return land;
}

void paintLava(Painting& view, Spot crater, double flow) {
    for (int stream = 0; stream < 4; ++stream) {
        Path path;
        // The four streams reach 70, 107, 94 and 81 pixels at full flow. With no flow the loop
        // still runs once, and `stroke` needs that spot.
        for (double down = 0; down <= flow * (70 + stream * 37 % 50); down += 4) {
            // The wander is limited by the distance already covered, so the streams all leave the
            // crater's mouth and stray only further down.
            const double wander = (smoothNoise(down / 11, stream, 3) - 0.5) * std::min(down, 16.0);
            path.push_back({crater.x + (stream - 1.6) * (2 + down * 0.34) + wander,
                            crater.y + 6 + down, 0.3 + smoothNoise(down / 7, stream, 4)});
        }
        // All the glows come before the stroke, so that their light lies under the bright lava and
        // not on top of it.
        for (const Spot spot : path) view.glow({spot.x, spot.y, 9}, light(0x501004));
        view.stroke(path, solid(0xFF9020));
    }
}

void paintEruption(Painting& view, Spot crater, int age) {
    paintLava(view, crater, ease(-8, 70, age));

    for (int i = 0; i < 46; ++i) {
        // Sparks start 0.8 frames apart, and 46 of them fill the cycle of 37 frames almost evenly.
        // A negative time means that the spark has not left yet.
        const double time = std::fmod(age - i * 0.8, 37);
        if (time < 0) continue;
        const double x = crater.x + (whiteNoise(i, 0, 6) - 0.5) * 5.5 * time;
        // Rises at its own speed and is pulled back by the square of the time. The slowest turn
        // after about 6 frames.
        const double y = crater.y - (1.8 + 2.4 * whiteNoise(i, 1, 6)) * time + 0.14 * time * time;
        // The light fades from 2 to about 0.05 at the end of the cycle, so a spark does not
        // visibly jump when it starts again.
        view.glow({x, y, 2.8}, light(0xFFA030) * (2 - time / 19));
    }
}

// Puffs of fire that leave the jaws one after another, down to the left.
void paintBreath(Painting& view, Spot jaws, int age) {
    constexpr int kPuffs = 70;
    constexpr double kFlight = 12;
    for (int i = 0; i < kPuffs; ++i) {
        // The share of its flight that a puff has behind it. Puff 35 runs six frames behind puff
        // 0, half a flight.
        const double out = std::fmod(age - i * kFlight / kPuffs, kFlight) / kFlight;
        if (out < 0) continue;
        const double stray = (whiteNoise(i, 0, 8) - 0.5) * 34 * out;
        view.glow({jaws.x - 84 * out + stray / 2, jaws.y + 52 * out + stray, 3 + 12 * out},
                  mix(light(0xFFD070), light(0xE04008), out * 1.4) * (1 - out * out * out));
    }
}

// --- Quenmark ---

constexpr Figure kHosts[kSideCount][4] = {
    {kHeralds, kLancers, kShieldguard, kShieldguard},
    {kHeralds, kOutriders, kSlingers, kDuneScorpions},
    {kHeralds, kWarBoars, kDelvers, kBombard},
    {kHeralds, kHero, kSpearLevy, kLancers},
    {kHeralds, kCrownStags, kYewBowmen, kOakWardens},
    {kHeralds, kStarMages, kFenLurkers, kSpearLevy},
    {kHeralds, kHeroine, kMammoths, kCaveBears},
    {kHeralds, kBarrowWraiths, kCragOgres, kRuneGolems},
};

// The place is counted from the head of the column, so it is zero or negative, and the scene adds
// the march to it.
struct Marcher {
    Painting figure;
    double x;
};

// The hosts of four sides, one behind the other.
std::vector<Marcher> column(int firstSide, Ink lighting) {
    std::vector<Marcher> marchers;
    double x = 0;
    // Four figures at 27 pixels and a gap of 12 make 120 for each host. The hosts therefore begin
    // at 0, -120, -240 and -360. The first side must leave room for half of all the sides.
    for (int side = firstSide; side < firstSide + kSideCount / 2; ++side, x -= 12) {
        for (const Figure figure : kHosts[side]) {
            marchers.push_back({soldier(figure, side, lighting), x});
            x -= 27;
        }
    }
    return marchers;
}

// The foot's radius serves as the height of the pole.
void paintPennant(Painting& view, Spot foot, Ink ink, int frame) {
    view.stroke({{foot.x, foot.y, 0.5}, {foot.x, foot.y - foot.radius, 0.5}}, solid(0x382410));
    for (int i = 1; i < 20; ++i) {
        const double flutter = wave(i / 15.0 - frame / 9.0 + foot.x * 0.13);
        // The cloth narrows from 9 pixels at the pole to 2 at the tip. Its top sinks half as fast
        // as the height shrinks, so the pennant tapers evenly from above and below.
        const int tall = 9 - i * 2 / 5;
        // The flutter grows with the distance from the pole, where the cloth is held fast.
        const int top = static_cast<int>(foot.y - foot.radius + i / 5.0 + flutter * i / 10 + 1);
        view.fill({static_cast<int>(foot.x) + i, top, 1, tall}, ink.scaled(0.86 + 0.14 * flutter));
    }
}

// --- The credits ---

Painting creditsRoll() {
    constexpr std::pair<std::string_view, std::string_view> kCredits[] = {
        {"The tale", "as it is told at Ostmere"},
        {"Lands and waters", "the Guild of Map Makers"},
        {"Keeps and towers", "the Masons of Quenmark"},
        {"Horns, harp and drums", "the Minstrels of the Isle"},
        {"Snow and northern lights", "by leave of the Rimefolk"},
        {"The Bane", "appeared as itself"},
    };
    constexpr int kSpacing = 46;
    // Six entries make a roll 340 high. The last line starts at row 310 and has left the top of
    // the view when the closing words begin at frame 206. More entries would still be passing
    // then.
    Painting roll(240, 64 + std::ssize(kCredits) * kSpacing);
    const int middle = roll.width() / 2;
    paintMetal(roll, capitals("VALDREN", {middle, 8}, 28), goldMetal());
    for (int y = 64; const auto& [part, players] : kCredits) {
        drawCentred(roll, writing(part, Hand::Plain, solid(0xF4CC5C)), {middle, y});
        drawCentred(roll, writing(players, Hand::Plain, solid(0xE0E8FF)), {middle, y + 16});
        y += kSpacing;
    }
    return roll;
}

}  // namespace

Scene ostmereScene() {
    Painting sky = blank();
    paintSky(sky, kMereShore, {0x1C1C48, 0x48346C, 0xA85878, 0xF09060, 0xFFD080});
    paintStars(sky, 50, 50);
    sky.glow({132, 116, 110}, light(0x603810));
    const Painting clouds = cloudStrip(400, 76, {3, 100, 0.5, solid(0x583868), solid(0xFFA878)});
    const Painting shore = ostmereShore();
    const Painting bank = ostmereBank();
    // Cut to its first 25 rows and lit in one step. The height matters for `stand`, which sets the
    // last row kept just above the given feet.
    const Painting barge(
        armyFigure(kBoat, kSideColours[kNightCourt]).mirrored().cropped({0, 0, 32, 25}),
        light(0xB08088));
    // The first caption is gone at frame 58 and the second begins at 60, so the two can share one
    // place.
    const Caption first("For an age, one crown\nkept the peace in Valdren.", 6, 8, 58);
    const Caption second(
        "Then the last king died at Ostmere,\nand beacons were built to bear the news.", 6, 60);

    // Capturing by value gives the lambda its own layers, which it needs because it is called
    // after this function has returned.
    return {120,
            [=](int frame) {
                Painting view = sky;
                // The sun sinks from 92 to about 112 over the scene. The shore is drawn after it,
                // so the sun goes down behind the land.
                const double sun = 92 + frame * 0.17;
                view.glow({132, sun, 30}, light(0x604020));
                view.stroke({{132, sun, 9}}, light(0x8090A0));
                view.drawRolled(clouds, 24, frame / 6);
                view.draw(shore, {});
                for (int i = 0; i < 5; ++i) {
                    paintBird(
                        view,
                        {40 + frame * 1.1 - std::abs(i - 2) * 9, 66 + i * 4 - frame * 0.1, 4.5},
                        frame / 9.0 + i * 0.3, solid(0x281830));
                }
                paintLake(view, kMereShore, solid(0x1C2450), frame);
                view.stand(barge, {208 - frame * 2 / 5, 156});
                // `frame * 2 / 5` is worked out in whole numbers here too, before it meets the
                // fraction. The line of light therefore moves in step with the barge, and trails
                // behind it to the right.
                view.stroke({{196.0 - frame * 2 / 5, 156, 0.3}, {232.0 - frame * 2 / 5, 156}},
                            light(0x806050));
                view.draw(bank, {});
                paintReeds(view, frame);
                first.draw(view, frame);
                second.draw(view, frame);
                return view;
            },
            false, kWaitingLight};
}

Scene iceScene() {
    // The places repeat three of the four peaks given to `paintMountains` below. A peak that moves
    // must take its beacon along.
    const Path beacons{{36, 86, 7}, {128, 74, 8}, {286, 70, 10}};
    Painting sky = blank();
    paintSky(sky, 140, {0x040818, 0x0C1C40, 0x1C4868});
    paintStars(sky, 120, 170);

    Painting land = blank();
    paintMountains(land, {.seed = 21,
                          .foot = 146,
                          .peaks = {{36, 86, 62}, {128, 74, 72}, {206, 98, 56}, {286, 70, 74}},
                          .shade = solid(0x142448),
                          .lit = solid(0x407898),
                          .haze = solid(0x386888),
                          .snowLine = 122,
                          .sunSide = -1});
    const Ridge far = rollingRidge(2, 141, 5, 70);
    paintGround(land, far, 26, {0x88B8D0, 0x5080A8, 0x406898});
    paintForest(land, far, 0, 110, 17, solid(0x102440), solid(0x78A8C0));
    land.glow({230, 122, 66}, light(0x205868));
    land.stand(Painting(castle(kRimefolk), light(0xC8E0F0)), {230, 156});
    paintGround(land, rollingRidge(4, 160, 7, 90), 44, {0xC0E4F0, 0x80A8D0, 0x48689C, 0x283C70});
    // The near pines stay apart from the land, because the marchers pass between the two.
    Painting pines = blank();
    for (const Spot pine : Path{{312, 204, 84}, {292, 206, 46}, {8, 206, 54}}) {
        paintPine(pines, pine, solid(0x081428), solid(0x90B8D8));
    }

    std::vector<Painting> train;
    for (const Figure figure :
         {kHeroine, kMammoths, kSpearLevy, kMammoths, kCaveBears, kMammoths, kSpearLevy}) {
        train.push_back(soldier(figure, kRimefolk, light(0xA8C0E8)));
    }
    const Caption caption("From peak to peak the fire ran north...", 181, 10);

    return {
        110,
        [=](int frame) {
            Painting view = sky;
            paintAurora(view, frame);
            view.draw(land, {});
            // The fires start after frames 16, 40 and 64. Each grows within five frames from 0.4
            // to 1.4 times its radius, so the beacon of radius 10 goes from 4 to 14.
            for (int lit = 16; const Spot beacon : beacons) {
                if (frame > lit)
                    paintFire(
                        view,
                        {beacon.x, beacon.y + 2, beacon.radius * (0.4 + ease(lit, lit + 5, frame))},
                        frame);
                lit += 24;
            }
            for (int i = 0; i < std::ssize(train); ++i) {
                // Two pixels every three frames, with the figures 33 apart; the last starts at
                // -94, out of view. Shifting the frame by twice the index keeps them from bobbing
                // together.
                march(view, train[i], 104 + frame * 2 / 3 - i * 33, 173 + i % 2 * 2, frame + i * 2);
            }
            view.draw(pines, {});
            for (int i = 0; i < 110; ++i) {
                const Spot flake = falling(i, frame, -1.2, 1.1);
                view.glow({flake.x + 3 * wave(frame / 30.0 + i * 0.1), flake.y, 0.9 + flake.radius},
                          solid(0xF0F8FF));
            }
            caption.draw(view, frame);
            return view;
        },
        true};
}

Scene isleScene() {
    const Spot lamp = stampCentre(show::kIsleStamp);
    Painting sky = blank();
    paintSky(sky, 130, {0x080C18, 0x182438, 0x405868});
    // These clouds become part of the still sky. Only the darker strip made next rolls, which sets
    // the two apart in depth.
    sky.draw(cloudStrip(kSceneWidth, 90, {14, 90, 0.6, solid(0x1C283C), solid(0x58708C)}), {0, 36});
    const Painting clouds = cloudStrip(400, 90, {12, 110, 0.7, solid(0x0C101C), solid(0x48587C)});
    const Painting crag = isleCrag();
    const Painting ship(armyFigure(kBoat, kSideColours[kTidelords]).mirrored(), light(0xB8C4D8));
    const Caption caption("...and over the sea, to the Isle of Storms.", 181, 8);

    return {100,
            [=](int frame) {
                Painting view = sky;
                view.drawRolled(clouds, -26, frame / 3);
                if (frame == kStampedFrame || frame == kStampedFrame + 1)
                    paintLightning(view, 236, 4);
                // Lit at 68 and 70 but dark at 69, so the bolt flickers.
                if (frame == 68 || frame == 70) paintLightning(view, 188, 9);
                for (int row = 0; row < 6; ++row) {
                    // The crag and the ship go in after rows 0 to 2 and before 3 to 5, so half of
                    // the sea breaks in front of them.
                    if (row == 3) {
                        // Drawn before the crag, so the glow shines from behind the tower and does
                        // not wash over it.
                        if (frame >= kStampedFrame)
                            view.glow({lamp.x, lamp.y, 46}, light(0xE09838));
                        view.draw(crag, {});
                        const double x = 280 - frame * 0.8;
                        // The ship takes its height from the row that is painted right after it.
                        // Standing 4 pixels below that surface, its hull is partly hidden by the
                        // water.
                        view.stand(ship, {static_cast<int>(x),
                                          static_cast<int>(swell(row, x, frame)) + 4});
                    }
                    paintSwell(view, row, frame);
                }

                if (frame > kStampedFrame) {
                    // Rounded down to an even frame, so the beam moves only every second frame.
                    paintBeam(view, lamp, frame / 2 * 2);
                    paintFlare(view, {lamp.x, lamp.y,
                                      12 + 4 * ease(8, 0, frame - kStampedFrame) + frame % 2});
                }
                for (int i = 0; i < 70; ++i) {
                    const Spot drop = falling(i, frame, -7, 15);
                    // The streak slants by 4 in 9, close to the 7 in 15 of the fall, so drops seem
                    // to move along their own length. Without a radius a line still covers half at
                    // its centre.
                    view.stroke({{drop.x, drop.y}, {drop.x - 4, drop.y + 9}}, light(0x384858));
                }
                caption.draw(view, frame);
                return view;
            },
            true};
}

Scene baneScene() {
    const Spot crater = stampCentre(show::kBaneStamp);
    Painting sky = blank();
    paintSky(sky, 150, {0x180810, 0x481018, 0xA02C14, 0xF07820});
    sky.glow({crater.x, crater.y, 120}, light(0x782808));
    const Painting smoke = cloudStrip(400, 100, {17, 100, 0.58, solid(0x200C14), solid(0xD85020)});
    const Painting land = baneLand(crater);
    const Caption first("But the last fire was no beacon.", 181, 6, 44);
    const Caption second("The Bane had woken.", 181, 62);

    return {120, [=](int frame) {
                // Counts from the stamp and is negative before it.
                const int age = frame - kStampedFrame;
                Painting view = sky;
                view.drawRolled(smoke, -14, frame / 4);
                // Drawn before the land, with its foot 16 pixels below the crater's centre, so
                // that the rim hides the base of the fire.
                if (age > 0)
                    paintFire(view, {crater.x, crater.y + 16, 30 + 22 * ease(0, 6, age)}, age);
                view.draw(land, {});
                // Starts to swell twenty frames before the stamp, from 14 to 48, as a warning of
                // what comes.
                view.glow({crater.x, crater.y + 3, 14 + 34 * ease(-20, 0, age)}, light(0xF06018));
                if (age > 0) paintEruption(view, crater, age);
                if (age > 12) {
                    const double near = ease(12, 92, age);
                    // The squares make the dragon grow slowly at first and then rush closer: half
                    // way its size is 32, at the end 104.
                    const Spot dragon{crater.x - 84 * near,
                                      crater.y - 8 + 62 * near * near - 14 * wave(near / 2),
                                      8 + 96 * near * near};
                    paintDragon(view, dragon, age / 15.0 + 0.55, solid(0x0C060C), solid(0xF05820));
                    paintBreath(
                        view,
                        placed({{-28, -44}}, dragon, dragon.radius / 100, dragon.radius / 100)[0],
                        age - 78);
                }
                first.draw(view, frame);
                second.draw(view, frame);
                return view;
            }};
}

Scene quenmarkScene() {
    Painting sky = blank();
    paintSky(sky, 110, {0x3060B0, 0x68A0D8, 0xC0D8E0, 0xFFF0C0});
    sky.glow({40, 70, 120}, light(0x604818));
    const Painting clouds = cloudStrip(400, 70, {24, 70, 0.5, solid(0xFFFFFF), solid(0xC8B8C8)});

    Painting land = blank();
    paintMountains(land, {.seed = 41,
                          .foot = 118,
                          .peaks = {{24, 80, 54}, {96, 66, 62}, {166, 82, 50}, {306, 72, 60}},
                          .shade = solid(0x6078A8),
                          .lit = solid(0xC0B8C0),
                          .haze = solid(0xC8D8D0),
                          .snowLine = 88,
                          .sunSide = -1});
    const Ridge far = rollingRidge(8, 114, 6, 60);
    paintGround(land, far, 20, {0x90B078, 0x689860});
    paintForest(land, far, 0, 130, 10, solid(0x386858), solid(0x609070));
    // Used for the ground and again in each frame for the feet of the pennants, so the poles stay
    // on the slope when it is changed.
    const Ridge hill = [](double x) {
        return 134 - 24 * ease(150, 250, x) + 8 * ease(270, 330, x);
    };
    paintGround(land, hill, 70, {0xA8C858, 0x70A840, 0x488830, 0x286028});
    land.stand(Painting(castle(kCrimsonMarch), light(0xFFF4E0)), {262, 126});
    for (const double row : {156.0, 186.0}) {
        const Ridge verge = rollingRidge(static_cast<int>(row), row, 2, 30);
        land.paint({0, static_cast<int>(row) - 9, kSceneWidth, 18}, [&](int x, int y) {
            // The track is solid near its middle line and gives out within 5.5 pixels of it. The
            // noise eats into the edge pixel by pixel, so that it looks trodden.
            const double worn = 5.5 - std::abs(y - verge(x)) - 2.5 * whiteNoise(x, y, 1);
            return mix(solid(0xA88850), solid(0xD8BC80), smoothNoise(x / 9.0, y, 2)) *
                   saturate(worn);
        });
    }

    // The far column takes the second half of the sides and the near one the first, so each side
    // marches once.
    const std::vector<Marcher> farColumn = column(kSideCount / 2, light(0xE0E4E8));
    const std::vector<Marcher> nearColumn = column(0, light(0xFFF8E8));
    const Caption first("So eight banners came to Quenmark,\neach sworn to slay the beast...", 6, 8,
                        72);
    const Caption second("...and each sworn\nto take the crown.", 6, 76);

    return {140, [=](int frame) {
                Painting view = sky;
                view.drawRolled(clouds, 30, frame / 5);
                view.draw(land, {});
                // The pennants go up from left to right, seven frames apart. A pole grows from 2
                // to 32 in eight frames, and its cloth begins to appear two frames after it.
                for (int side = 0; side < kSideCount && frame > 4 + side * 7; ++side) {
                    const double x = 14 + side * 26;
                    paintPennant(view, {x, hill(x) + 2, 2 + 30 * ease(0, 8, frame - 4 - side * 7)},
                                 kSideCloths[side] * ease(0, 3, frame - 6 - side * 7), frame);
                }
                for (int i = 0; const auto& [figure, x] : farColumn) {
                    // The far column moves three pixels in two frames and the near one four. With
                    // the paler light on the far figures, this gives the road its depth.
                    march(view, figure, x + 250 + frame * 3 / 2, 157, frame + ++i);
                }
                for (int i = 0; const auto& [figure, x] : nearColumn) {
                    march(view, figure, x + 180 + frame * 2, 187, frame + ++i);
                }
                first.draw(view, frame);
                second.draw(view, frame);
                return view;
            }};
}

Scene creditsScene() {
    Painting sky = blank();
    paintSky(sky, 170, {0x040414, 0x101838, 0x303868});
    sky.glow({282, 36, 60}, light(0x404868));
    // A stroke of one spot is a disc. It is made as a shape so that the noise can mottle the
    // moon's face.
    sky.paint(Shape(sky.bounds()).stroke({{282, 36, 12}}), [](int x, int y) {
        return mix(solid(0xB0B8C8), solid(0xFFFCE8),
                   fractalNoise(x / 5.0, y / 5.0, 3, 2) * 2 - 0.3);
    });

    Painting land = blank();
    paintMountains(land, {.seed = 51,
                          .foot = 180,
                          .peaks = {{14, 124, 64}, {96, 148, 54}, {214, 150, 56}, {296, 120, 68}},
                          .shade = solid(0x101430),
                          .lit = solid(0x384878),
                          .haze = solid(0x283058),
                          .snowLine = 144});
    const Ridge meadow = rollingRidge(6, 176, 5, 80);
    paintGround(land, meadow, 24, {0x182838, 0x0C1420});
    paintForest(land, meadow, 0, 70, 30, solid(0x080C18), solid(0x203450));
    paintForest(land, meadow, 262, 320, 26, solid(0x080C18), solid(0x203450));
    const Ink firelight = light(0xE0A078);
    land.stand(soldier(kHero, kCrimsonMarch, firelight), {130, 194});
    land.stand(Painting(armyFigure(kStarMages, kSideColours[kTidelords]).mirrored(), firelight),
               {190, 194});
    land.stand(soldier(kMoonWolves, kRimefolk, light(0x8888A8)), {228, 191});
    // Two strokes that mirror each other about the middle and cross, as the logs under the fire.
    for (const double side : {-1, 1})
        land.stroke({{kMiddle - 8 * side, 194, 1.3}, {kMiddle + 6 * side, 190, 1.3}},
                    solid(0x402410));

    const Painting roll = creditsRoll();
    const Painting last =
        writing("The rest of the tale\nis yours to make.", Hand::Large, kCaptionInk);

    return {270, [=](int frame) {
                Painting view = sky;
                // Painted for each frame and not into the still sky, because the stars are given
                // the frame here.
                paintStars(view, 170, 200, frame);
                const int top = 100 - frame * 2;
                view.paint({kMiddle - roll.width() / 2, top, roll.width(), roll.height()},
                           [&](int x, int y) {
                               return roll.at(x - kMiddle + roll.width() / 2, y - top) *
                                      (ease(0, 16, y) * ease(156, 134, y));
                           });
                drawCentred(view, last, {kMiddle, 62}, ease(206, 220, frame));
                // Comes after the credits and the closing words, so the hills and figures stay in
                // front of all writing.
                view.draw(land, {});
                paintFire(view, {kMiddle, 191, 17}, frame);
                return view;
            }};
}

}  // namespace content
