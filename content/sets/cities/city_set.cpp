/*
 * Paints the city set's three sheets and writes them with the set's name. paintSheets places the
 * pictures from castles.h side by side, citySheets keeps the result and makeCities writes it out.
 */
#include "content/sets/cities.h"
#include "content/sets/cities/castles.h"
#include "platform/base/text.h"
#include "scenario_builder/model/records.h"

namespace content {
namespace {

std::array<Canvas, 3> paintSheets() {
    constexpr int kTowersPerRow = 4;
    const Canvas blank(builder::kSideCount * kCastleSize, kCastleSize);
    Canvas castles = blank;
    Canvas razed = blank;
    Canvas others = blank;
    others.draw(freeTown(), {});
    for (int side = 0; side < builder::kSideCount; ++side) {
        castles.draw(castle(side), {side * kCastleSize, 0});
        razed.draw(razedCastle(side), {side * kCastleSize, 0});
        // Side 5 lands at x = 80 + 5 % 4 * 40 = 120 and y = 5 / 4 * 40 = 40.
        others.draw(watchtower(side), {kCastleSize + side % kTowersPerRow * kWatchtowerSize,
                                       side / kTowersPerRow * kWatchtowerSize});
    }
    return {castles, razed, others};
}

}  // namespace

const std::array<Canvas, 3>& citySheets() {
    // Painted at the first call and kept, since makeCities asks for it many times.
    static const auto sheets = paintSheets();
    return sheets;
}

void makeCities(const Medium& medium) {
    medium.write("CITY\\VALDREN\\VALDREN.CIT", bytesOf(Text<20>("Valdren")));
    for (int i = 0; i < std::ssize(citySheets()); ++i) {
        medium.writePicture(strf("CITY\\VALDREN\\VALDREN%d.PCX", i), citySheets()[i]);
        medium.writePicture(strf("PICTS\\CITYSET%d.PCX", i), citySheets()[i]);
    }
}

}  // namespace content
