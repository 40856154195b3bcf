/*
 * Paints the show's still pictures and the short animation that writes the name. The local helpers
 * each paint one thing, such as a banner, a frame or a crown, and the public functions stack them
 * from back to front, so the order of calls decides what covers what. The background of the name
 * panel is shared: the hall shows it empty, and each frame of the name starts from the same one,
 * so the two match where they meet. In the same way the hall's lower window is filled with the
 * first frame of a scene, dimmed.
 */
#include "content/show/stills.h"

#include "content/sets/cities/castles.h"
#include "content/sets/shields.h"
#include "content/show/landscape.h"
#include "content/show/lettering.h"
#include "content/show/scenes.h"
#include "content/show/sides.h"
#include "content/toolkit/noise.h"
#include "startup_show/script.h"

namespace content {
namespace {

constexpr Rect kScreen = show::kTitlePicture.area;
constexpr int kMiddle = kScreen.w / 2;
// Only the corner and the width come from elsewhere; the height of 104 is set here. The hall uses
// the whole rectangle, while namePanel() and nameScene() use its size alone and count from their
// own corner.
constexpr Rect kNamePanel{show::kTitleFlicPlace.x, show::kTitleFlicPlace.y, kSceneWidth, 104};
constexpr Rect kSceneWindow{show::kScenePlace.x, show::kScenePlace.y, kSceneWidth, kSceneHeight};
constexpr Ink kCream = solid(0xFFF0C8);

// The sheet is painted at the first call and then kept, as each shield is cut from the same one.
// Shields stand side by side, 31 pixels wide and 36 high, so side 3 is cut from x 93.
Painting shieldOf(int side) {
    static const Canvas sheet = shieldSheet();
    return Painting(sheet.cropped({side * 31, 27, 31, 36}));
}

void paintGold(Painting& painting, const Path& stroke) {
    paintMetal(painting, Shape(boundsOf(stroke).grown(3)).stroke(stroke), goldMetal());
}

// A rule that swells to a lozenge in its middle.
void paintRule(Painting& painting, Spot centre) {
    // The radius of the spot is used as half the length of the rule, not as a thickness: a radius
    // of 110 gives a rule from 110 left of the centre to 110 right of it. It has to be more than
    // 9, or the ends would fall inside the lozenge.
    const double reach = centre.radius;
    paintGold(painting, placed({{-reach, 0, 0.3},
                                {-9, 0, 1.4},
                                {-5, 0, 0.8},
                                {0, 0, 4},
                                {5, 0, 0.8},
                                {9, 0, 1.4},
                                {reach, 0, 0.3}},
                               centre, 1, 1));
}

// The first corner is repeated at the end so that a stroke along the path closes. The half pixel
// puts the line on the outer edge of the pixels: an area at x 10 that is 4 wide has its sides at
// 9.5 and 13.5, round pixels 10 to 13.
Path cornersOf(Rect area, double radius = 0) {
    const double left = area.x - 0.5;
    const double top = area.y - 0.5;
    return {{left, top, radius},
            {left + area.w, top, radius},
            {left + area.w, top + area.h, radius},
            {left, top + area.h, radius},
            {left, top, radius}};
}

// --- The hall ---

constexpr Spot kTorches[] = {{122, 250}, {517, 250}};

// A cold light that fades away from the middle of the wall, plus a warm one for each torch. A
// torch's light is centred 14 pixels above its spot, where the flame is, and falls to half at 92
// pixels: 1.05 / (1 + 1) = 0.525.
Ink torchlight(int x, int y) {
    Ink sum = light(0x4C4C68) * (1.15 - std::hypot(x - kMiddle, y - 220) / 520);
    for (const Spot torch : kTorches) {
        const double away = std::hypot(x - torch.x, y - torch.y + 14) / 92;
        sum = sum + light(0xFFB060) * (1.05 / (1 + away * away));
    }
    return sum;
}

// Finds the stone that a pixel belongs to and its distance from the edges of that stone. Odd
// courses are shifted by half a block, 26 pixels, and each course by some noise of its own, so
// that joints don't line up.
Ink masonry(int x, int y) {
    constexpr int kCourse = 24;
    constexpr int kBlock = 52;
    const int course = y / kCourse;
    const int along = x + course % 2 * kBlock / 2 + static_cast<int>(whiteNoise(course, 0, 1) * 12);
    const double chipped = 2.4 * smoothNoise(x / 4.0, y / 4.0, 2);
    // This is the distance to the upper or left edge, and the next but one line has that to the
    // lower or right edge. Noise is taken off both, so the edges look chipped. Where this one
    // falls below 0 the pixel is mortar: 1 pixel from the edge with 1.5 chipped off gives -0.5,
    // and so a relief of 0.35. Elsewhere nearness to the one edge brightens the stone and nearness
    // to the other darkens it.
    const double lit = std::min(along % kBlock, y % kCourse) - chipped;
    const double shaded = std::min(kBlock - along % kBlock, kCourse - y % kCourse) - chipped;
    const double tone = 0.62 + 0.22 * whiteNoise(along / kBlock, course, 3) +
                        0.4 * (fractalNoise(x / 9.0, y / 7.0, 4, 4) - 0.5);
    const double relief = lit < 0 ? 0.35 : 1 + 0.3 * ease(3, 0, lit) - 0.45 * ease(3, 0, shaded);
    return solid(0xA8A098).scaled(tone * relief);
}

// A chequered floor in perspective with its horizon at y 330, so y must be greater than that. At y
// 432 far is about 39 and a stone is 2200 / 39, or some 56 pixels, wide; lower down far shrinks
// and the stones grow.
Ink flagstones(int x, int y) {
    const double far = 4000.0 / (y - 330);
    // The 20 keeps the value above 0 across the screen. The cast below cuts towards 0, so without
    // it -0.5 and 0.5 would both become 0 and the stones in the middle would be twice as wide.
    const double across = (x - kMiddle) * far / 2200 + 20;
    const bool dark = (static_cast<int>(across) + static_cast<int>(far / 4)) % 2 == 0;
    return solid(dark ? 0x686068 : 0xB8B0A0)
        .scaled(0.75 + 0.5 * fractalNoise(x / 14.0, y / 3.0, 5, 3));
}

// Cloth in hanging folds, with a gold hem.
void paintCloth(Painting& painting, const Path& outline, Ink dye, double hem) {
    const Shape cloth = Shape(boundsOf(outline).grown(4)).polygon(outline);
    // The shadow goes down first, as the cloth must cover most of it. It is the cloth's own
    // outline moved 3 pixels right and down, with a soft edge, and needs the margin of 4 that the
    // shape was given.
    painting.paint(cloth.area(), [&](int x, int y) {
        return solid(0) * (0.55 * ease(-4, 2, cloth.depth(x - 3, y - 3)));
    });
    painting.paint(cloth, [&](int x, int y) {
        const double folds =
            0.8 + 0.17 * wave(x / (hem * 11) + smoothNoise(x / 60.0, y / 110.0, 6) * 1.2) +
            0.03 * ((x + y) % 2);
        // Depth is counted in hems, so the gold grows with the banner. A hem of 2 gives a band
        // from 1 to 3 pixels inside the edge; a hem of 6 gives one from 3 to 9 and a thin second
        // line from 12.6 to 14.1. Small banners go without the second line, which would be only
        // half a pixel wide.
        const double depth = cloth.depth(x, y) / hem;
        const bool gilt = (depth > 0.5 && depth < 1.5) || (hem > 3 && depth > 2.1 && depth < 2.35);
        return (gilt ? solid(0xE0B040) : dye).scaled(folds);
    });
}

// The point is the middle of the cloth's upper edge. The rod is painted after the cloth so that it
// covers that edge, and the shield hangs 18 pixels below it.
void paintSideBanner(Painting& hall, int side, Point top) {
    const Spot at{top.x + 0.0, top.y + 0.0};
    paintCloth(hall, placed({{-25, 0}, {25, 0}, {25, 68}, {0, 84}, {-25, 68}}, at, 1, 1),
               kSideCloths[side].scaled(0.62), 2);
    paintGold(hall, placed({{-32, 0, 3}, {-28, 0, 1.6}, {28, 0, 1.6}, {32, 0, 3}}, at, 1, 1));
    drawCentred(hall, shieldOf(side), top + Point{0, 18});
}

void paintTorch(Painting& hall, Spot at) {
    const Path holder = placed(
        {{0, 46, 1.5}, {0, 38, 4}, {0, 32, 2}, {0, 10, 3.5}, {-8, 2, 2}, {8, 2, 2}, {0, 10, 3.5}},
        at, 1, 1);
    // The fire comes before the holder, which then covers the foot of the flame. The last number
    // is taken from the torch's place, so the two torches pass different ones.
    paintFire(hall, {at.x, at.y + 1, 34}, static_cast<int>(at.x));
    paintMetal(hall, Shape(boundsOf(holder).grown(3)).stroke(holder),
               {0x0C0808, 0x281C18, 0x584030, 0xA07040});
}

// The rectangle is the opening, and the frame lies wholly outside it. The moulding runs 5 pixels
// out with a radius of 4.2, so it starts 0.8 from the opening; the corner knobs have a radius of 7
// and sit 7 out, so they just touch it. Moulding and knobs go into one shape before the metal is
// painted, so that they are shaded as one piece.
void paintGiltFrame(Painting& hall, Rect inside) {
    Shape frame(inside.grown(24));
    frame.stroke(cornersOf(inside.grown(5), 4.2));
    for (const Spot corner : cornersOf(inside.grown(7), 7)) frame.stroke({corner});
    paintMetal(hall, frame, goldMetal(), 3);
    for (const Spot corner : cornersOf(inside.grown(7), 3)) {
        hall.stroke({corner}, solid(0xA01820));
        hall.glow({corner.x - 1, corner.y - 1, 2.5}, light(0xFFC0A0));
    }
}

// The colour runs from the centre outwards along an ellipse of 190 by 80, with a little noise to
// break up the bands. Both hallPicture() and nameScene() call this; a change made for only one of
// them would make the panel jump when the name starts.
Painting namePanel() {
    Painting panel(kNamePanel.w, kNamePanel.h);
    panel.paint(panel.bounds(), [](int x, int y) {
        const double out =
            std::hypot((x - kNamePanel.w / 2.0) / 190, (y - kNamePanel.h / 2.0) / 80);
        return along({0x681420, 0x400C18, 0x14060C},
                     out + 0.2 * (fractalNoise(x / 6.0, y / 6.0, 8, 2) - 0.5));
    });
    return panel;
}

// --- The crown and the sword ---

void paintSword(Painting& painting, Spot guard) {
    const Path blade = placed({{-11, 0}, {11, 0}, {9, 178}, {0, 204}, {-9, 178}}, guard, 1, 1);
    paintMetal(painting, Shape(boundsOf(blade).grown(3)).polygon(blade), steelMetal());
    const Path grip = placed({{0, -36, 4.5}, {0, -20, 5.5}, {0, -4, 4.5}}, guard, 1, 1);
    painting.paint(Shape(boundsOf(grip)).stroke(grip), [&](int x, int y) {
        // The leather is lighter on the left, 1.3 at 5 pixels left of the middle and 0.5 at 5
        // right of it. Every fifth line is darkened as a winding, and x / 2 makes the windings
        // slant.
        return solid(0x683818).scaled((0.9 - (x - guard.x) * 0.08) *
                                      ((y + x / 2) % 5 == 0 ? 0.45 : 1));
    });
    paintGold(painting, curved(placed({{-44, 9, 4.5},
                                       {-34, 1, 2.8},
                                       {-14, -1, 4},
                                       {0, 0, 8},
                                       {14, -1, 4},
                                       {34, 1, 2.8},
                                       {44, 9, 4.5}},
                                      guard, 1, 1)));
    paintGold(painting, placed({{0, -42, 8.5}}, guard, 1, 1));
}

void paintCrown(Painting& painting, Spot base) {
    const auto place = [&](const Path& path) { return placed(path, base, 1, 1); };
    // The pearls sit on the five tips of the polygon below, so a tip that is moved there has to be
    // moved here too.
    const Path points{{-72, -62, 5}, {-38, -62, 5}, {0, -72, 6}, {38, -62, 5}, {72, -62, 5}};
    // The shape's area is fixed before anything is added to it, so this box has to hold the pearls
    // as well: the middle one reaches up to -72 - 6 = -78.
    Shape crown(boundsOf(place({{-80, -80}, {80, 16}})).grown(3));
    crown.polygon(place({{-56, -2},
                         {-72, -62},
                         {-47, -30},
                         {-38, -62},
                         {-19, -26},
                         {0, -72},
                         {19, -26},
                         {38, -62},
                         {47, -30},
                         {72, -62},
                         {56, -2},
                         {0, 5}}));
    for (const Spot pearl : place(points)) crown.stroke({pearl});
    paintMetal(painting, crown, goldMetal(), 5);
    paintGold(painting,
              curved(place({{-57, -1, 4}, {-30, 5, 4.5}, {0, 7, 4.5}, {30, 5, 4.5}, {57, -1, 4}})));
    // The outer gems sit higher, to follow the band, which sags in the middle: the middle one is
    // 11 above the base and the outermost 11 + 4 * 1.2 = 15.8. The test for red is against 0,
    // because -1 % 2 is -1 in C++.
    for (int i = -2; i <= 2; ++i) {
        const Path gem = place({{i * 22.0, -11.0 - i * i * 1.2, i == 0 ? 7.5 : 5}});
        paintMetal(painting, Shape(boundsOf(gem).grown(3)).stroke(gem),
                   i % 2 == 0 ? Gradient{0x300408, 0x700C14, 0xC02028, 0xFFB0A0}
                              : Gradient{0x081038, 0x182870, 0x3050C0, 0xC0E0FF});
    }
}

}  // namespace

// Painted from far to near: sky, sun, clouds, mountains, banks, castle, dragon, lake, then the
// rocks and pines in front, and the lettering and shields over it all. kShore is the line where
// land meets water, and the mountains, banks, castle and lake are all placed by it.
Painting titlePicture() {
    constexpr int kShore = 366;
    Painting title(kScreen.w, kScreen.h);
    paintSky(title, kShore - 20, {0x080C2C, 0x1C2054, 0x4C3470, 0xB05870, 0xF89858, 0xFFE098});
    paintStars(title, 190, 260);
    // Three lights on one spot make the sun: a wide glow, a narrow one and the disc. Whatever is
    // painted later can cover them, so they come before the clouds and peaks.
    title.glow({372, 312, 260}, light(0x603818));
    title.glow({372, 312, 60}, light(0x604828));
    title.stroke({{372, 312, 17}}, light(0x607080));
    title.draw(cloudStrip(kScreen.w, 130, {7, 130, 0.52, solid(0x4C3470), solid(0xE88880)}),
               {0, 110});
    title.draw(cloudStrip(kScreen.w, 90, {9, 120, 0.53, solid(0x904870), solid(0xFFD090)}),
               {0, 216});

    paintMountains(title, {.seed = 61,
                           .foot = kShore,
                           .peaks = {{250, 292, 96}, {330, 322, 70}, {446, 306, 84}},
                           .shade = solid(0x885078),
                           .lit = solid(0xD08078),
                           .haze = solid(0xF0A878)});
    paintMountains(title, {.seed = 67,
                           .foot = kShore,
                           .peaks = {{64, 208, 150}, {176, 262, 110}},
                           .shade = solid(0x2C2450),
                           .lit = solid(0xC06C70),
                           .haze = solid(0x985870),
                           .snowLine = 272});
    // This range stands to the right of the sun at x 372, so its lit slopes have to face left,
    // which is why it alone sets the sun's side.
    paintMountains(title, {.seed = 71,
                           .foot = kShore,
                           .peaks = {{520, 270, 100}, {618, 222, 136}},
                           .shade = solid(0x2C2450),
                           .lit = solid(0xC06C70),
                           .haze = solid(0x985870),
                           .snowLine = 276,
                           .sunSide = -1});
    // Gives the height of the ground at x. It is flat at 365 from x 300 to 440, where the lake
    // stays open, and climbs to 351 at x 120 on the left and to 353 at x 620 on the right.
    const Ridge bank = [](double x) {
        return kShore - 1 - 14 * ease(300, 120, x) - 12 * ease(440, 620, x);
    };
    paintGround(title, bank, 14, {0x483050, 0x241C38});
    paintForest(title, bank, 0, 300, 20, solid(0x201834), solid(0x684060));
    paintForest(title, bank, 440, 640, 20, solid(0x201834), solid(0x483050));
    title.stand(Painting(castle(kDawnWardens), light(0xFFC8A8)), {236, kShore + 4});
    paintDragon(title, {500, 238, 50}, 0.16, solid(0x180C20), solid(0xF08048));
    paintLake(title, kShore, solid(0x141C48), 0);

    const Ink dark = solid(0x0C0818);
    // The foreground lies below the shore line, so it has to follow the lake, which would cover
    // it. The soldier comes after this rock, with his feet at y 406, just under its upper edge at
    // x 116.
    paintRock(title,
              {{-30, 388}, {50, 398}, {112, 404}, {146, 412}, {140, 440}, {190, 490}, {-30, 520}},
              dark, solid(0x784858));
    title.stand(soldier(Figure::kLancers, kCrimsonMarch, light(0xF0B8A0)), {116, 406});
    paintRock(title, {{500, 490}, {556, 452}, {600, 440}, {670, 430}, {670, 520}}, dark,
              solid(0x583848));
    for (const Spot pine : Path{{14, 410, 150}, {52, 412, 86}, {626, 456, 150}, {590, 460, 84}}) {
        paintPine(title, pine, dark, solid(0x382440));
    }

    paintMetal(title, capitals("VURIVIZIV", {kMiddle, 36}, 70), goldMetal());
    paintMetal(title, capitals("UV", {kMiddle - 144, 140}, 28), goldMetal());
    paintMetal(title, capitals("PLUREX", {kMiddle + 40, 126}, 54), goldMetal());
    for (int side = 0; side < kSideCount; ++side) {
        // The shields are 38 apart and 31 wide, which leaves gaps of 7. Eight of them run from 133
        // left of the middle to 133 right of it, so the row is centred.
        drawCentred(title, shieldOf(side), {kMiddle - 133 + side * 38, 432});
    }
    return title;
}

Painting hallPicture() {
    constexpr int kFloor = 432;
    Painting hall(kScreen.w, kScreen.h);
    hall.paint(kScreen, [](int x, int y) {
        // The floor is darkest where it meets the wall, 0.35 of its own tone, and reaches 1.35 of
        // it about 22 pixels lower. The torchlight is applied after that, to wall and floor alike.
        const Ink stone = y < kFloor
                              ? masonry(x, y)
                              : flagstones(x, y).scaled(0.35 + ease(kFloor - 2, kFloor + 22, y));
        return stone.litBy(torchlight(x, y));
    });
    for (int side = 0; side < kSideCount; ++side) {
        // Sides 0 to 3 hang on the left and the others on the right, four to a column at y 22,
        // 122, 222 and 322. The -51 mirrors the 50, as the last column of pixels is at width - 1.
        paintSideBanner(hall, side, {side < 4 ? 50 : kScreen.w - 51, 22 + side % 4 * 100});
    }
    for (const Spot torch : kTorches) paintTorch(hall, torch);
    paintGiltFrame(hall, kNamePanel);
    paintGiltFrame(hall, kSceneWindow);
    paintRule(hall, {kMiddle, 34, 110});
    hall.draw(namePanel(), kNamePanel.origin());
    // The first frame of the scene stands in the window, darkened, until the animations play
    // there. The pixels are looked up from the window's corner, since the scene counts from its
    // own.
    const Painting waiting = ostmereScene().paint(0);
    hall.paint(kSceneWindow, [&](int x, int y) {
        return waiting.at(x - kSceneWindow.x, y - kSceneWindow.y).scaled(kWaitingLight);
    });
    return hall;
}

// The panel, the letters and the line above are painted once here, and the function for the frames
// keeps its own copies, as it is called after this one has returned. Each frame starts from the
// clean panel and depends on its number alone, so frames can be painted in any order.
Scene nameScene() {
    constexpr int kCentre = kNamePanel.w / 2;
    const Painting panel = namePanel();
    const Shape letters = capitals("VALDREN", {kCentre, 32}, 43);
    Painting name(panel.width(), panel.height());
    paintMetal(name, letters, goldMetal());
    paintRule(name, {kCentre, 89, 100});
    const Painting above = writing("A tale of the realm of", Hand::Plain, kCream);

    // A spark writes the name from left to right, and then a gleam runs over it.
    return {50, [=](int frame) {
                Painting view = panel;
                drawCentred(view, above, {kCentre, 8}, ease(0, 8, frame));
                // The right end of what is written so far. It starts at frame 6 and moves 14
                // pixels a frame; at frame 20 it is at 196, where the name is whole up to x 176
                // and fades out over the 20 pixels after that.
                const double pen = (frame - 6) * 14.0;
                view.paint(view.bounds(), [&](int x, int y) {
                    // A slanting band, 16 pixels to either side, that enters at frame 31 and moves
                    // 24 pixels a frame. It lights the full letters, written or not, so it has to
                    // stay behind the pen: at frame 40 it is at 216 and the pen at 476, and it
                    // doesn't catch up within the 50 frames.
                    const double gleam = ease(16, 0, std::abs(x + y * 0.5 - (frame - 31) * 24));
                    return name.at(x, y) * ease(pen, pen - 20, x) +
                           light(0xFFF0C0) * (0.8 * gleam * letters.cover(x, y));
                });
                // The spark rides 8 pixels behind the pen, over the soft edge of the writing, and
                // is left out until the pen has entered the panel.
                if (pen > 0) paintFlare(view, {pen - 8, 54 + 16 * wave(frame / 5.0), 15});
                return view;
            }};
}

Painting crownBanner() {
    const Rect size = show::kOverlayA.area;
    const int middle = size.w / 2;
    // With an even width the true middle lies between two pixels, hence the half. The text below
    // is placed by the whole number instead.
    const Spot top{middle - 0.5, 10};
    Painting banner(size.w, size.h);
    paintCloth(banner, placed({{-138, 0}, {138, 0}, {138, 366}, {0, 414}, {-138, 366}}, top, 1, 1),
               solid(0x801824), 6);
    banner.glow({top.x, 178, 120}, light(0x804818));
    paintGold(banner,
              placed({{-146, 0, 6.5}, {-139, 0, 3.6}, {139, 0, 3.6}, {146, 0, 6.5}}, top, 1, 1));
    // The sword goes before the crown, so that the blade passes behind it. The tip is at 94 + 204
    // = 298, just above the text, which starts at 306.
    paintSword(banner, {top.x, 94});
    paintCrown(banner, {top.x, 214});
    // Sits on the pearl of the crown's second tip, which is at 38 left of the middle and 214 - 62
    // = 152 down. It has to move with the crown.
    paintFlare(banner, {top.x - 38, 151, 9});
    drawCentred(banner,
                writing("The throne is empty.\nWho will wear\nthe crown?", Hand::Large, kCream),
                {middle, 306});
    return banner;
}

Painting rollOfArms() {
    const Rect size = show::kOverlayB.area;
    const int middle = size.w / 2;
    const Ink ink = solid(0x381808);
    Painting roll(size.w, size.h);
    roll.paint({0, 12, size.w, size.h - 24}, [&](int x, int y) {
        // How far a pixel is from the ragged left or right edge; below 0 it is outside the sheet
        // and gets an empty ink. x / middle is a whole number, 0 on the left half and 1 on the
        // right, so that each edge is torn in its own way.
        const double inside =
            std::min(x, size.w - 1 - x) - 12 - 5 * fractalNoise(y / 9.0, x / middle, 2, 3);
        const double stain = 0.45 * fractalNoise(x / 30.0, y / 30.0, 4, 4) +
                             0.6 * ease(16, -2, std::min({inside, y - 18.0, size.h - 19.0 - y}));
        return inside < 0 ? Ink{} : along({0xFFF0C8, 0xE0C488, 0x805020}, stain);
    });
    // The two rods cover the upper and lower ends of the sheet, so they come after it. The gold
    // stroke is longer than the rod painted over it, and only its ends stay in view as knobs.
    for (const double y : {11, size.h - 13}) {
        paintGold(roll, {{7, y, 5}, {size.w - 8.0, y, 5}});
        roll.paint({13, static_cast<int>(y) - 9, size.w - 26, 19}, [&](int, int row) {
            // Goes from 0 at the top row of the rod to 1 at the last: for y 11 that is row 2 to
            // row 20. y is a double so that this division isn't cut to a whole number.
            return along({0x805020, 0xFFF0C8, 0xE0C488, 0xA87C40, 0x503010}, (row - y + 9) / 18);
        });
    }
    drawCentred(roll, writing("The Eight Banners", Hand::Large, solid(0x801824), {}), {middle, 36});
    paintRule(roll, {middle - 0.5, 69, 84});
    for (int side = 0; side < kSideCount; ++side) {
        // Two columns, filled row by row: side 5 goes to x 42 + 112 = 154 and y 90 + 2 * 56 = 202.
        const Point top{42 + side % 2 * 112, 90 + side / 2 * 56};
        std::string name(kSideNames[side]);
        // Each word of a name gets a line of its own, to keep the label narrow beside its shield.
        // The label is then centred on the shield's half height, 18, whether it has one line or
        // more.
        std::ranges::replace(name, ' ', '\n');
        const Painting label = writing(name, Hand::Plain, ink, {});
        drawCentred(roll, shieldOf(side), top);
        drawCentred(roll, label, top + Point{54, 18 - label.height() / 2});
    }
    return roll;
}

Painting flareStamp() {
    // The centre of a square with an even side lies between pixels: a side of 16 would give 7.5,
    // and a radius of 8.5 that reaches just past the outermost pixels.
    constexpr double kCentre = (show::kStampSize - 1) / 2.0;
    Painting stamp(show::kStampSize, show::kStampSize);
    paintFlare(stamp, {kCentre, kCentre, kCentre + 1});
    return stamp;
}

}  // namespace content
