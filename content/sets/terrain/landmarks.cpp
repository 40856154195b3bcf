/*
 * Draws the terrain tiles that show one thing on open land, along with an anchor mark and a sheet
 * of small terrain patches. Some pictures are character grids: sprite turns a grid into a canvas
 * through a legend of fixed palette entries and the land's own masonry and leaf shades, and
 * onPlain centres it on a plain tile. Boulders, shrubs and trees come from the prop painters
 * instead, with fixed seeds, sizes and places. Both kinds reach the tile through stand, which
 * turns their shadow marks into darkened ground.
 */
#include "content/sets/terrain/landmarks.h"

#include "content/sets/terrain/cover.h"
#include "content/sets/terrain/ground.h"
#include "content/sets/terrain/props.h"
#include "content/sets/terrain/ranges.h"
#include "content/theme/palette.h"

namespace content {
namespace {

// Digits are masonry from dark to light, a to e timber, g to i ivy, p to r gold, x and y red cloth,
// k, v and w dark, pale and white, and s a shadow.
Canvas sprite(const Land& land, std::string_view grid) {
    // These letters look the same in any land, while the digits and g to i, added below, follow
    // the land. A new character in a grid needs an entry in one of the two groups.
    std::vector<std::pair<char, int>> legend{
        {'a', kBrown[1]}, {'b', kBrown[4]}, {'c', kBrown[8]}, {'d', kBrown[11]},  {'e', kBrown[14]},
        {'p', kFire[9]},  {'q', kFire[11]}, {'r', kFire[14]}, {'s', kCastShadow}, {'k', kGrey[0]},
        {'w', kWhite},    {'v', kBlue[13]}, {'x', kFire[3]},  {'y', kFire[5]},
    };
    // Nine digits span the whole ramp: 0 asks for lightness 0, 4 for 0.5 and 8 for 1. There is no
    // entry for 9.
    for (int i = 0; i <= 8; ++i) legend.emplace_back('0' + i, land.masonry.at(i / 8.0));
    // g, h and i ask for 0.3, 0.55 and 0.8, which keeps ivy off both ends of the leaf ramp.
    for (int i = 0; i < 3; ++i) legend.emplace_back('g' + i, land.otherLeaves.at(0.3 + i * 0.25));
    return Canvas::fromGrid(grid, legend);
}

constexpr std::string_view kSignpost = R"(
........aaa
.......adcba
..aaaaaaaaaaaaaaaa
..aeeeeeeeeeeeeeeda
..aedbbdbdbbbdbdddda
..aedddddddddddddddca
..aedbdbbbdbdbbdddca
..accccccccccccccca
...aaaaaaaaaaaaaaa
.......abbba
..aaaaaaaaaaaaaa
.aeeeeeeeeeeeeda
aeddbbdbbbdbbdca
.addddddddddddca
..acccccccccccca
...aaaaaaaaaaaa
.......abbba
.......adcba
.......adcba
.......adcba
.......adcba...sssss
.....11adcba1sssssss
....1761dcb1641sss
...i1543h1153321s
....h111ghg1111s
)";

// An old shrine, fallen in part: a ruin for one record and a temple for another.
constexpr std::string_view kShrine = R"(
..........1111
........11888711
......1188766571
....11887655451
..118876544q4451
.18877777666666611
.1343333333333343111
.187778777787767766511
.15656565656565545431
..111111111111111111
..188641.188641.18641.......11
...1741...1741...1741......1871
...1841...1841...1841......18641
...1841...1841...1831.......1741
...1841...1741...1841.......1841
...1h41...1841...1841.......1831
...ih41...1831...1741..11...1841
...1ig1...1841...1841.1871..1741
...hg41...1841...1841.1841..18h1
...1ih1...1841...1841.1741..1ig1
...hg41...1741...1841.1841..1hg1
..11hg11111841111184111841111gh11
..1ig6413388641338864138641388g41s
.1876hg4466544466544466544665h4441ss
.18777787777787777h777787777677651sss
.1444344443444434ig44344443444g331ssss
1877787777787777877778776111176651sssss
1555455554555545555455541888614431sssss
.11111111111111111111111176651111sssss
...ssssssssssssss1871sss144431ssssss
.................15531sss1111sss
..................111ss
)";

constexpr std::string_view kStandingStones = R"(
....11111111111
...1887877766541
...1554544433321
....11111111111
....1861..17641.....11
....1751..17531....1861
....18641.16531....17531
....17531.17431s...17431
....16h31s16421ss..16421s
.11.1ig21s15321sss.15h21ss
1871.111sss111sss...111sss
16531ssssssssss
.111ss
)";

constexpr std::string_view kFallenLog = R"(
..aaaaa
.aedeeda
.adecdca
.abddcba.......aa
.acbbbaas..aaaacaaaaaaa
acbcbabaa.aedaccdcihccba
.aaaaaaassadcabcbbbgbbbas
...sssss..adeababbabbaass
...........aaaaaaaaaaass
............sssssssssss
)";

constexpr std::string_view kCamp = R"(
........b.b
.........a
........aea
.......aeeca
......aeedcca
.....aeeddccba
....aeyydaxxxba
...aeeddakaccbba.......q
..aeeddakkkacbbbas....qrp
.aeedddakkkaccbbbass..prqy
.adddcakkkkkacbbbasss1ypqx1
..aaaaaaaaaaaaaaasss16abba41
....sssssssssssssss..153521s
)";

constexpr std::string_view kAnchor = R"(
........kkkk
.......kwwwvk
......kwvkkwvk
......kwvkkwvk
.......kwwwvk
....kkkkkwvkkkkk
...krqqqqqqqqqqpk
...kqpppppppppppk
....kkkkkwvkkkkk
........kwvk
..k.....kwvk.....k
.kwk....kwvk....kwk
kwwwk...kwvk...kwwvk
kwwvvk..kwvk..kwwvvk
.kwvk...kwvk...kwvk
.kwwvk..kwvk..kwwvk
..kwwwkkkwvkkkwwvk
...kvwwwwwwwwwwvk
....kkvvwwwwvvkk
......kkkvvkkk
.........kk
)";

// Has no s in it: the skiff is put on with draw, and it is stand that turns shadow marks into
// darkened ground.
constexpr std::string_view kSkiff = R"(
aa........................aa
ada......................ada
.adaaaaaaaaaaaaaaaaaaaaaadba
.aeebbbcbbbbbcbbbbbcbbbedba
..adeeeeeeeeeeeeeeeeeeedcba
..acdyycddqqcddyycddqqccba
...abccccccccccccccccbbba
.wvvaaaaaaaaaaaaaaaaaaaavvw
...vwwv..vwwwv..vwwv..vww
)";

Canvas onPlain(const Land& land, std::string_view grid, int variant) {
    Canvas tile = plainTile(land, variant);
    const Canvas prop = sprite(land, grid);
    // An odd spare pixel goes to the left of the prop and below it: of 5 spare columns 3 lie left
    // and 2 right, of 5 spare rows 2 lie above and 3 below.
    stand(tile, land, prop, {(kTile - prop.width() + 1) / 2, (kTile - prop.height()) / 2});
    return tile;
}

// Sixteen flowers, one for every second column from 4 to 34, at random rows. The seed is fixed, so
// all lands share the arrangement and differ in colour alone.
void addFlowers(Canvas& tile, const Land& land) {
    Chance chance(61);
    for (int i = 0; i < 16; ++i) {
        const int x = 4 + i * 2;
        const int y = chance.between(6, 33);
        tile.set(x, y + 1, land.reeds.at(0));
        // Odd flowers are two pixels tall and start a row higher, so the stem pixel at y + 1
        // touches both sizes. The shades cycle through 0, 1/3, 2/3 and 1.
        tile.fill({x, y - i % 2, 2, 1 + i % 2}, land.blossom.at(i % 4 / 3.0));
    }
}

}  // namespace

Canvas ornamentTile(const Land& land, int ornament) {
    // Flowers get ground variant 500 and the camp 507, below the 510 of the signpost and the 510
    // to 512 of the sites.
    const int variant = 499 + ornament;
    Canvas tile = plainTile(land, variant);
    switch (ornament) {
        case kFlowersTile: addFlowers(tile, land); return tile;
        case kBouldersTile:
            // Props go on from back to front, here with feet at rows 24, 27 and 31, so that a
            // nearer one covers a farther one.
            stand(tile, land, boulder(land, 14, 11, 1), {10, 13});
            stand(tile, land, boulder(land, 9, 7, 2), {21, 20});
            stand(tile, land, boulder(land, 7, 6, 3), {8, 25});
            return tile;
        case kBushesTile:
            stand(tile, land, shrub(land, 13, 11, 1), {19, 9});
            stand(tile, land, shrub(land, 11, 9, 2), {7, 19});
            stand(tile, land, shrub(land, 10, 8, 3), {22, 25});
            return tile;
        case kLoneTreeTile: stand(tile, land, tree(land, 19, 22, 3), {11, 8}); return tile;
        // The pond paints its own tile from the variant, so the plain tile above is not used.
        case kPondTile: return pondTile(land, variant);
        case kStonesTile: return onPlain(land, kStandingStones, variant);
        case kLogTile: return onPlain(land, kFallenLog, variant);
        // Takes kCampTile and also any number without a case.
        default: return onPlain(land, kCamp, variant);
    }
}

Canvas signpostTile(const Land& land) { return onPlain(land, kSignpost, 510); }
Canvas siteTile(const Land& land, int tile) {
    Canvas site = onPlain(land, kShrine, 500 + tile);
    // The forms differ only in what lies about, so that smoothing never changes the site.
    if (tile == builder::kRuinTiles.odd) {
        // Added after the shrine, so they lie over it where they meet.
        stand(site, land, boulder(land, 6, 5, 4), {4, 31});
        stand(site, land, shrub(land, 8, 7, 5), {31, 29});
    } else if (tile != builder::kRuinTiles.even) {
        stand(site, land, shrub(land, 9, 7, 6), {2, 29});
    }
    return site;
}

Canvas portMark() {
    Canvas mark(kTile, kTile);
    // The anchor uses neither digits nor ivy letters, so the choice of land does not change it.
    mark.draw(sprite(lands().front(), kAnchor), {10, 9});
    return mark;
}

Canvas smallPictures(const Land& land) {
    constexpr Rect kPatch{0, 0, 32, 10};
    constexpr int kPatchesPerTile = 3;
    // The order here is the order of the patches on the sheet.
    const Canvas grounds[] = {plainTile(land, 0), woodsTile(land, kAllCorners, 0),
                              hillsTile(land, kAllCorners, 0), marshTile(land, 0),
                              waterTile(land, kAllCorners, 0)};
    Canvas oval(kPatch.w, kPatch.h);
    // Shrunk by a pixel on all sides, which leaves room for the outline inside the patch.
    oval.fillEllipse(kPatch.grown(-1), kWhite);

    Canvas pictures(2 * kTile, kTile);
    for (int i = 0; const Canvas& ground : grounds) {
        Canvas patch = painted(kPatch.w, kPatch.h, [&](int x, int y) {
            return oval.get(x, y) != 0 ? ground.get(x + 4, y + 8) : 0;
        });
        patch.outline(land.bank.at(0));
        // Patches fill a column of three before the next: patch 2 lands at (0, 20), patch 3 at
        // (kTile, 0) and patch 4 at (kTile, 10). The second column then has room for the skiff at
        // row 31.
        pictures.draw(patch, {i / kPatchesPerTile * kTile, i % kPatchesPerTile * kPatch.h});
        ++i;
    }
    pictures.draw(sprite(land, kSkiff), {kTile, 31});
    return pictures;
}

}  // namespace content
