/*
 * Paints the castles of the sides, standing and razed, their watchtowers and the free town. The
 * public functions set up a Site with a style, have ground, walls, towers and ornaments placed on
 * it and return the flattened picture. Later pieces cover earlier ones, so the layouts work
 * roughly from the back wall to the front gate. A castle has one layout for both states: Site
 * breaks towers and walls by itself, and the helpers here ask razed() about parts that it would
 * leave whole.
 */
#include "content/sets/cities/castles.h"

#include "content/sets/cities/materials.h"
#include "content/theme/palette.h"

namespace content {
namespace {

using namespace materials;

constexpr int kLamplight = kFire[12];

// The drawings below share this legend, so a letter that is new to them needs an entry here first;
// the dot around the shapes has none.
Canvas sprite(std::string_view grid) {
    static constexpr std::pair<char, int> kLegend[] = {
        {'k', kGrey[0]},  {'r', kFire[5]},   {'o', kFire[9]},   {'y', kFire[12]}, {'W', kWhite},
        {'w', kGrey[11]}, {'b', kBrown[4]},  {'B', kBrown[9]},  {'g', kGreen[5]}, {'G', kGreen[11]},
        {'u', kBlue[5]},  {'p', kPurple[4]}, {'P', kPurple[7]},
    };
    return Canvas::fromGrid(grid, kLegend);
}

constexpr std::string_view kBlaze = R"(
...r...
..ro...
..oor.r
r.oyoro
royyyor
oyyWyyo
oyWWWyo
.oyWyo.
)";

// Drawn by razedCastle straight on the finished picture, because Site::ornament draws nothing on a
// razed site.
constexpr std::string_view kEmbers = R"(
..r..
.ro.r
royor
oyWyo
)";

constexpr std::string_view kPalm = R"(
..GGG.GGG..
.GGgGGGggg.
GGg.GGg..gg
Gg.GGggg..g
G.GGgBggg..
..Gg.Bb.g..
..g..Bb.g..
.....Bb....
....BBb....
....Bb.....
....Bb.....
...BBb.....
)";

constexpr std::string_view kShip = R"(
......buu....
......b......
...WWWWWww...
..WWuuWWw....
..WWuuWWw....
..WWuuWWw....
...WWWWWww...
B.....b.....B
BBBBBBBBBBBBb
.bBbBbBbBbbb.
..bbbbbbbbb..
)";

constexpr std::string_view kLantern = R"(
yWWyo
yWWyo
yWWyo
)";

constexpr std::string_view kEye = R"(
..ppp..
.pPPPp.
pPWkWPp
pPWkWPp
.pPPPp.
..ppp..
)";

constexpr std::string_view kTusks = R"(
W...........w
W...........w
Ww.........Ww
.Ww..WWw..Ww.
..WWWkWkwww..
.....WWw.....
.....W.w.....
)";

// The middle of the 17 columns is x = 32 + 8 = 40, where the gates stand. The path has to follow
// the main ground, which would otherwise be painted over it.
void path(Site& site) { site.ground({32, 69, 17, 11}, kEarth); }

// Slender white towers that climb towards one spire.
void dawnCitadel(Site& site) {
    site.ground({1, 44, 78, 34});
    path(site);
    site.wall({{9, 58}, {22, 50}, {58, 50}, {71, 58}}, 10);
    site.tower({{19, 52}, 3, 21, 12});
    site.tower({{61, 52}, 3, 21, 12});
    // A tower lists its foot, radius, height, roof height and flag. Here the walls end at row 52 -
    // 30 = 22, the roof peaks at 22 - 14 = 8 and the flagpole ends at row 2, just inside the
    // canvas.
    site.tower({{40, 52}, 4, 30, 14, true});
    site.tower({{30, 56}, 4, 27, 14});
    site.tower({{50, 56}, 4, 27, 14});
    site.tower({{40, 61}, 10, 20});
    site.tower({{9, 63}, 4, 16, 12});
    site.tower({{70, 63}, 4, 16, 12});
    site.wall({{11, 66}, {27, 73}, {53, 73}, {69, 66}}, 10);
    site.tower({{27, 73}, 4, 14, 11});
    site.tower({{53, 73}, 4, 14, 11});
    // A gate is cut into what already stands, so it comes after the front wall. Its frame rises 9
    // rows, within the wall's 10.
    site.gate({40, 73}, 4, 8);
}

// A golden dome between minarets.
void sunPalace(Site& site) {
    site.ground({0, 43, 80, 36});
    site.wall({{8, 58}, {20, 49}, {60, 49}, {72, 58}}, 8);
    site.tower({{17, 51}, 2, 30, 9});
    site.tower({{63, 51}, 2, 30, 9});
    site.tower({{40, 56}, 12, 21, 25, true});
    site.tower({{24, 61}, 6, 15, 14});
    site.tower({{56, 61}, 6, 15, 14});
    site.tower({{7, 64}, 3, 20, 9});
    site.tower({{72, 64}, 3, 20, 9});
    site.wall({{9, 66}, {22, 72}, {58, 72}, {70, 66}}, 8);
    site.tower({{40, 72}, 9, 14});
    // The front of an octagonal tower of radius 9 lies 3 rows below its foot, so the gatehouse at
    // row 72 has its gate at row 75.
    site.gate({40, 75}, 3, 9);
    site.banner({25, 65}, 6);
    site.banner({55, 65}, 6);
    site.ornament(sprite(kPalm), {15, 75});
    site.ornament(sprite(kPalm).mirrored(), {65, 76});
}

// Site::solid weathers a razed body but does not break it, so the ruin is made with Site::tower,
// which leaves a stump. For radius 8 the drum is 4 high, and the cone, of radius 9 and height 11,
// starts 5 rows above the foot. The cone comes last so that its eaves hang over the doorway.
void tent(Site& site, Point foot, int radius) {
    if (site.razed()) return site.tower({foot, radius - 1, radius});
    site.solid(foot, radius, radius / 2, Plan::Round, Profile::Straight, kPlaster);
    site.gate(foot + Point{-1, radius / 3}, 1, 3);
    site.solid(foot - Point{0, radius / 2 + 1}, radius + 1, radius + 3, Plan::Round, Profile::Cone,
               kOrangeHide);
}

// Tents in a stockade, under a beacon on a crag.
void emberStockade(Site& site) {
    site.ground({0, 38, 80, 40});
    path(site);
    site.wall({{4, 58}, {10, 48}, {26, 42}, {54, 42}, {69, 48}, {75, 58}}, 9);
    // The crag is a plain solid and so survives the razing. Its top is at row 46 - 12 = 34, and
    // the beacon tower after it has its foot there, at row 35.
    site.solid({41, 46}, 14, 12, Plan::Octagon, Profile::Tapered, kRock);
    site.tower({{41, 35}, 5, 16});
    site.ornament(sprite(kBlaze), {39, 16});
    site.ornament(sprite(kBlaze).mirrored(), {43, 17});
    site.ornament(sprite(kBlaze), {41, 13});
    site.tower({{13, 49}, 4, 17, 8, true});
    site.tower({{67, 49}, 4, 17, 8, true});
    tent(site, {23, 55}, 8);
    tent(site, {58, 56}, 8);
    tent(site, {40, 59}, 11);
    site.wall({{4, 59}, {10, 67}, {26, 73}, {54, 73}, {69, 67}, {75, 59}}, 7);
    site.tower({{29, 74}, 3, 13, 6});
    site.tower({{51, 74}, 3, 13, 6});
    site.gate({40, 73}, 4, 8);
    site.ornament(sprite(kTusks), {40, 65});
}

// A square keep in a square ward.
void crimsonKeep(Site& site) {
    site.ground({1, 42, 78, 35});
    path(site);
    site.wall({{9, 58}, {40, 43}, {70, 58}}, 13);
    site.tower({{24, 49}, 5, 23, 9});
    site.tower({{56, 49}, 5, 23, 9});
    site.tower({{40, 48}, 8, 28, 12, true});
    // Drawn after the flagged turret behind it, which still shows: that one ends at row 48 - 28 =
    // 20, this one at 56 - 23 = 33.
    site.tower({{40, 56}, 14, 23});
    site.tower({{9, 61}, 7, 19, 11});
    site.tower({{69, 61}, 7, 19, 11});
    site.wall({{14, 63}, {32, 72}, {48, 72}, {64, 64}}, 11);
    site.tower({{29, 73}, 5, 16, 8});
    site.tower({{51, 73}, 5, 16, 8});
    site.gate({40, 72}, 4, 8);
    site.banner({19, 56}, 8);
    site.banner({60, 56}, 8);
}

// A lodge in the boughs of a tree.
void treeHouse(Site& site, Point floor, int radius) {
    // Nothing is left of a lodge in a razed castle; without this return its platform would remain
    // hanging in the air.
    if (site.razed()) return;
    site.solid(floor + Point{0, 1}, radius + 2, 1, Plan::Round, Profile::Straight, kTimber);
    site.tower({floor, radius, 7, radius + 5});
    site.gate(floor + Point{0, 1}, 1, 3);
}

// Halls in and around a giant oak.
void greenholtOak(Site& site) {
    site.ground({1, 45, 78, 33});
    path(site);
    site.wall({{7, 62}, {20, 53}, {60, 53}, {72, 62}}, 7);
    // This part of the crown goes in before the trunk and is seen behind it, while the three
    // masses added after the trunk hang in front.
    site.foliage({40, 15}, 15, kLeaves);
    if (site.razed()) {
        // A solid does not break, so the ruined trunk is built from other bodies: two cones and a
        // stub 14 high in place of one trunk 36 high.
        site.solid({45, 57}, 5, 30, Plan::Round, Profile::Cone, kBark);
        site.solid({36, 57}, 6, 38, Plan::Round, Profile::Cone, kBark);
        site.solid({40, 61}, 13, 14, Plan::Round, Profile::Tapered, kBark);
    } else {
        site.solid({40, 61}, 13, 36, Plan::Round, Profile::Tapered, kBark);
    }
    site.foliage({21, 25}, 14, kLeaves);
    site.foliage({60, 24}, 14, kLeaves);
    site.foliage({40, 22}, 11, kLeaves);
    site.tower({{22, 60}, 2, 16});
    site.tower({{58, 60}, 2, 14});
    treeHouse(site, {22, 44}, 5);
    treeHouse(site, {58, 46}, 5);
    treeHouse(site, {40, 45}, 6);
    site.gate({40, 65}, 3, 9);
    site.tower({{9, 65}, 4, 13, 12});
    site.tower({{70, 65}, 4, 13, 12});
    site.wall({{11, 68}, {28, 74}, {32, 74}}, 5);
    site.wall({{48, 74}, {52, 74}, {68, 68}}, 5);
    site.tower({{30, 74}, 3, 10, 9});
    site.tower({{50, 74}, 3, 10, 9});
}

// The lamp room is a second tower placed on top of the first. At 7 rows it is too low for windows
// of its own, and the lantern is drawn over it last. In a ruin the lower tower's stump is all that
// stays.
void lighthouse(Site& site, Point foot, int height) {
    const Point gallery = foot - Point{0, height};
    site.tower({foot, 5, height});
    if (site.razed()) return;
    site.tower({gallery - Point{0, 1}, 3, 7, 5});
    site.ornament(sprite(kLantern), gallery - Point{0, 3});
}

// Domed bastions and a lighthouse in a lagoon.
void tideHarbour(Site& site) {
    site.ground({0, 40, 80, 40}, kSand);
    site.ground({1, 42, 78, 37}, kMoat);
    site.ground({10, 45, 60, 24});
    site.wall({{14, 56}, {26, 48}, {54, 48}, {66, 56}}, 9);
    lighthouse(site, {55, 51}, 34);
    site.tower({{21, 51}, 4, 19, 5, true});
    site.tower({{36, 55}, 10, 20, 11, true});
    site.tower({{13, 60}, 6, 13, 7});
    site.tower({{66, 60}, 6, 13, 7});
    site.wall({{17, 63}, {29, 68}, {51, 68}, {62, 63}}, 9);
    site.tower({{29, 68}, 4, 13, 5});
    site.tower({{51, 68}, 4, 13, 5});
    // The causeway is painted after the walls and yet lies under them, because Site keeps the
    // ground on a canvas of its own. It has to follow the water and the island.
    site.ground({35, 62, 11, 18}, kEarth);
    site.gate({40, 68}, 3, 7);
    site.ornament(sprite(kShip), {62, 74});
}

// A crystal would stay whole in a ruin, so there it becomes a tower of two thirds the height, 18
// for a shard of 28, which Site then breaks. Standing shards, being plain solids, cast no shadow
// on the ground.
void shard(Site& site, Point foot, int radius, int height) {
    if (site.razed()) return site.tower({foot, radius, height * 2 / 3});
    site.solid(foot, radius, height, Plan::Square, Profile::Crystal, kCyanIce);
}

// A palace grown from ice.
void rimeSpires(Site& site) {
    site.ground({0, 43, 80, 37});
    site.wall({{10, 60}, {22, 51}, {58, 51}, {70, 60}}, 8);
    shard(site, {17, 54}, 4, 28);
    shard(site, {64, 54}, 4, 32);
    shard(site, {31, 52}, 5, 40);
    shard(site, {50, 52}, 5, 44);
    shard(site, {40, 54}, 7, 51);
    site.tower({{25, 60}, 5, 18, 13});
    site.tower({{56, 60}, 5, 18, 13});
    site.tower({{40, 63}, 9, 20, 14});
    shard(site, {8, 65}, 5, 24);
    shard(site, {71, 65}, 5, 22);
    site.wall({{12, 68}, {28, 73}, {52, 73}, {67, 68}}, 7);
    shard(site, {30, 74}, 4, 20);
    shard(site, {50, 74}, 4, 20);
    shard(site, {17, 74}, 2, 8);
    shard(site, {62, 74}, 2, 10);
    site.gate({40, 73}, 3, 8);
}

// Black needles around a watching eye.
void nightSpire(Site& site) {
    site.ground({0, 43, 80, 36});
    site.solid({40, 57}, 23, 9, Plan::Octagon, Profile::Tapered, kRock);
    site.tower({{20, 55}, 3, 19, 15});
    site.tower({{61, 55}, 3, 23, 15});
    site.tower({{31, 52}, 3, 25, 17});
    site.tower({{50, 52}, 3, 21, 17});
    site.tower({{40, 53}, 6, 37});
    site.ornament(sprite(kEye), {40, 11});
    site.tower({{40, 61}, 11, 17});
    site.tower({{8, 64}, 4, 14, 16});
    site.tower({{71, 64}, 4, 14, 16});
    site.wall({{11, 67}, {28, 73}, {52, 73}, {68, 67}}, 9);
    site.tower({{29, 74}, 4, 13, 13});
    site.tower({{51, 74}, 4, 13, 13});
    site.gate({40, 73}, 3, 8);
    site.banner({19, 61}, 7);
    site.banner({61, 61}, 7);
}

void dawnTurret(Site& site) {
    site.tower({{25, 31}, 3, 10, 9});
    site.tower({{17, 33}, 4, 15, 10, true});
}

void sunKiosk(Site& site) {
    site.tower({{18, 32}, 7, 12, 16});
    site.ornament(sprite(kPalm).mirrored(), {30, 35});
}

void emberCamp(Site& site) {
    site.tower({{16, 31}, 4, 16, 7, true});
    tent(site, {26, 33}, 6);
}

void crimsonPeel(Site& site) { site.tower({{19, 32}, 7, 15, 9, true}); }

void greenholtPerch(Site& site) {
    site.solid({19, 33}, 5, 18, Plan::Round, Profile::Tapered, kBark);
    site.foliage({19, 12}, 11, kLeaves);
    treeHouse(site, {19, 25}, 4);
}

void tideLight(Site& site) {
    // One column wider on either side than the ground that watchtower() has already laid, so the
    // water covers it completely.
    site.ground({3, 26, 34, 13}, kMoat);
    lighthouse(site, {19, 33}, 16);
}

void rimeCairn(Site& site) {
    shard(site, {19, 32}, 5, 29);
    shard(site, {11, 33}, 3, 15);
    shard(site, {27, 34}, 3, 18);
}

void nightNeedle(Site& site) {
    site.tower({{12, 31}, 2, 8, 10});
    site.tower({{27, 31}, 2, 11, 10});
    site.tower({{19, 33}, 4, 15, 15});
}

// One row of kPeoples, whose index is the side's number. The style gives wall, roof, cloth,
// ground, floor plan, crest, roof shape and window colour in that order, and both functions draw
// in it.
struct People {
    Architecture style;
    void (*castle)(Site&);
    void (*watchtower)(Site&);
};

// clang-format off
constexpr People kPeoples[] = {
    {{kMarble, kSilverRoof, kWhiteCloth, kPaving, Plan::Round, Crest::Merlons, Profile::Cone, kBlue[3]},
     dawnCitadel, dawnTurret},
    {{kSandstone, kGoldRoof, kGoldRoof, kSand, Plan::Octagon, Crest::Merlons, Profile::Onion, kBrown[2]},
     sunPalace, sunKiosk},
    {{kTimber, kOrangeHide, kOrangeHide, kEarth, Plan::Round, Crest::Stakes, Profile::Cone, kLamplight},
     emberStockade, emberCamp},
    {{kGranite, kRedTiles, kRedTiles, kEarth, Plan::Square, Crest::Merlons, Profile::Cone, kGrey[2]},
     crimsonKeep, crimsonPeel},
    {{kBirch, kGreenShingles, kGreenShingles, kTurf, Plan::Round, Crest::Stakes, Profile::Spire, kLamplight},
     greenholtOak, greenholtPerch},
    {{kSeaStone, kBlueRoof, kBlueRoof, kPaving, Plan::Round, Crest::Merlons, Profile::Dome, kBlue[1]},
     tideHarbour, tideLight},
    {{kIce, kCyanIce, kCyanIce, kSnow, Plan::Octagon, Crest::Spikes, Profile::Cone, kWater[0]},
     rimeSpires, rimeCairn},
    {{kBasalt, kBlackSlate, kPurpleCloth, kAsh, Plan::Octagon, Crest::Spikes, Profile::Spire, kPurple[7]},
     nightSpire, nightNeedle},
};

constexpr Architecture kTownStyle{
    kFieldstone, kGreySlate, kGreyCloth, kSand, Plan::Round, Crest::Merlons, Profile::Cone, kGrey[2]};
// clang-format on

Canvas buildCastle(int side, bool razed) {
    Site site(kCastleSize, kCastleSize, kPeoples[side].style, razed);
    kPeoples[side].castle(site);
    return site.picture();
}

// A plume that thins out as it drifts up and to the right.
void drawSmoke(Canvas& picture, Point source, int height) {
    // The axis leans right by a third of the height at the top, and the half-width grows from 2 to
    // 7: a plume 30 high ends 10 columns right of its source. Density falls with height and with
    // distance from the axis, and the dither threshold turns it into scattered pixels.
    picture.paint({source.x - 4, source.y - height, height, height}, [&](int x, int y) {
        const double up = static_cast<double>(source.y - y) / height;
        const double off = (x - source.x - up * up * height / 3) / (2 + 5 * up);
        const double billow = smoothNoise(x / 3.0, y / 3.0, source.x);
        const double density = 0.9 + billow - off * off - 1.3 * up;
        return density > ditherThreshold(x, y) ? kGrey.at(0.15 + 0.25 * up + 0.2 * billow) : 0;
    });
}

}  // namespace

Canvas castle(int side) { return buildCastle(side, false); }

// The random numbers are seeded with the side, so a castle burns in the same places in every
// build. Fires go on after the site is flattened, on top of the buildings, and the embers follow
// the smoke so that they cover its foot.
Canvas razedCastle(int side) {
    Canvas picture = buildCastle(side, true);
    Chance chance(side);
    for (const Point hearth : {Point{22, 54}, Point{52, 50}}) {
        const int dx = chance.between(-4, 4);
        const Point fire = hearth + Point{dx, chance.between(-3, 3)};
        drawSmoke(picture, fire, chance.between(28, 42));
        picture.draw(sprite(kEmbers), fire - Point{2, 2});
    }
    return picture;
}

Canvas watchtower(int side) {
    Site site(kWatchtowerSize, kWatchtowerSize, kPeoples[side].style);
    // Laid before the towers, because Site::tower casts a shadow only where its foot stands on
    // ground.
    site.ground({4, 26, 32, 13});
    kPeoples[side].watchtower(site);
    return site.picture();
}

Canvas freeTown() {
    Site site(kCastleSize, kCastleSize, kTownStyle);
    site.ground({3, 30, 74, 46});
    path(site);
    site.wall({{8, 54}, {10, 44}, {22, 35}, {58, 35}, {69, 44}, {71, 54}}, 6);
    site.tower({{17, 39}, 4, 11, 9});
    site.tower({{62, 39}, 4, 11, 9});
    site.tower({{40, 38}, 7, 16, 11, true});
    site.foliage({27, 35}, 5, kLeaves);
    site.house({47, 50}, 11, 6, kPlaster, kThatch);
    site.house({17, 53}, 11, 7, kPlaster, kThatch);
    site.tower({{7, 60}, 4, 12});
    site.tower({{71, 60}, 4, 12});
    site.foliage({60, 57}, 5, kLeaves);
    site.house({32, 59}, 13, 8, kPlaster, kClayTiles);
    site.foliage({20, 60}, 4, kLeaves);
    site.wall({{8, 63}, {16, 71}, {30, 75}, {50, 75}, {63, 71}, {70, 63}}, 5);
    // A taller stretch between the two gate towers: the frame of a gate 6 high reaches 7 rows up,
    // more than the wall of 5 behind it could hold.
    site.wall({{34, 75}, {46, 75}}, 9);
    site.tower({{32, 75}, 3, 10});
    site.tower({{48, 75}, 3, 10});
    site.gate({40, 75}, 3, 6);
    return site.picture();
}

}  // namespace content
