// The default scenario, as the builder loads it.
#include <deque>
#include <set>

#include "library/files/file.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/model/signs.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/smoothing.h"
#include "scenario_builder/model/storage.h"
#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
namespace {

// Marks a square not yet visited, and sorts a city that cannot be reached to the back of the
// journeys.
constexpr int kUnreached = 10000;

// A failed ASSERT in SetUp keeps the test body from running, which matters because journeysOf
// indexes the cities by a side's capital.
class Valdren : public BuilderFixture {
protected:
    void SetUp() override {
        startBuilder();
        openScenario("Valdren");
        ASSERT_TRUE(allSidesHaveCapitals());
    }
};

bool isAfloat(Point at) {
    return classAt(at.x, at.y) == kClassWater || classAt(at.x, at.y) == kClassShore;
}

// Travellers keep to roads, bridges and cities, and embark and land only at ports.
bool mayTravel(Point from, Point to) {
    const auto isPort = [](Point at) { return squareAt(at.x, at.y).port(); };
    // The port is the square on the water side, both for embarking and for landing. From land, a
    // shore square without a port is closed, and so is a road reached from such a shore.
    if (isAfloat(to)) return isAfloat(from) || isPort(to);
    const int ground = classAt(to.x, to.y);
    const bool made =
        roadAt(to.x, to.y).value() != 0 || ground == kClassBridge || ground == kClassCity;
    return made && (!isAfloat(from) || isPort(from));
}

// The steps from a side's capital to each city.
std::vector<int> journeysOf(int side) {
    std::vector steps(kMapHeight, std::vector(kMapWidth, kUnreached));
    const CITYREC& capital = usedCities()[capitalOf(side)];
    steps[capital.y][capital.x] = 0;
    // Breadth first: squares are queued in order of distance, so the first count written to a
    // square is its shortest and is never changed.
    for (std::deque<Point> open{{capital.x, capital.y}}; !open.empty(); open.pop_front()) {
        const Point from = open.front();
        for (const Point step : kSteps) {
            const Point to = from + step;
            // The range check has to come first, since it guards the lookup in steps.
            if (!kMapRect.contains(to) || steps[to.y][to.x] != kUnreached) continue;
            if (!mayTravel(from, to)) continue;
            steps[to.y][to.x] = steps[from.y][from.x] + 1;
            open.push_back(to);
        }
    }
    std::vector<int> journeys;
    // In slot order, so a caller can look up a rival by capitalOf.
    for (const CITYREC& city : usedCities()) journeys.push_back(steps[city.y][city.x]);
    return journeys;
}

TEST_F(Valdren, OpensLockedOnACapitalWithEverySiteNamedOnce) {
    snapshot("builder-valdren");
    EXPECT_TRUE(isScenarioLocked());
    EXPECT_EQ(gScenarioInfo.numCities, std::ssize(usedCities()));
    EXPECT_TRUE(viewRect().contains(areaOf(usedCities()[capitalOf(0)])));

    // Holding the empty name from the start makes an unnamed site fail as a duplicate. Cities and
    // ruins share the set, so a ruin may not repeat a city's name either.
    std::set<std::string> names{""};
    const auto expectSites = [&](auto sites, const SiteTexts* texts, int tileClass) {
        for (const auto& site : sites) {
            SCOPED_TRACE(site.name.str());
            EXPECT_TRUE(names.insert(site.name.str()).second);
            EXPECT_FALSE(texts++->back().empty());
            forEachSquare(areaOf(site), [&](int x, int y) { EXPECT_EQ(classAt(x, y), tileClass); });
        }
    };
    expectSites(usedCities(), gScenario.cityTexts, kClassCity);
    expectSites(usedRuins(), gScenario.ruinTexts, kClassRuin);

    const SignTable signs = signsByRows(xFileLoad(scenarioPath("valdren.sgn")).value());
    EXPECT_FALSE(signs.empty());
    for (const SIGNREC& sign : signs) EXPECT_FALSE(sign.line2.empty());
}

// Smoothing lays a site's tile by its square alone, so the scenario must lay the same one.
TEST_F(Valdren, SmoothingLeavesEverySiteAsItIsDrawn) {
    // Gives each die a 1, so 2 dice plus 3 make 5 every time and chance has no part in the tile
    // laid.
    const auto lowestRoll = [](int count, int, int add) { return count + add; };
    std::set<int> kinds;
    for (const RUINREC& site : usedRuins()) {
        SCOPED_TRACE(site.name.str());
        kinds.insert(site.kind);
        const int laid = squareAt(site.x, site.y).tile;
        smoothArea(areaOf(site), true, lowestRoll);
        EXPECT_EQ(squareAt(site.x, site.y).tile, laid);
    }
    // Both kinds have to turn up, or the loop would have proved nothing for one of them.
    EXPECT_THAT(kinds, testing::ElementsAre(kTemple, kRuin));
}

TEST_F(Valdren, EveryCityCanBeReachedAndNoSideStartsAtADisadvantage) {
    constexpr int kNearestRival = 30;
    constexpr int kFirstConquests = 4;
    constexpr int kFarthestOfThem = 26;
    for (int side = 0; side < kSideCount; ++side) {
        SCOPED_TRACE(gScenario.scn.sideNames[side].str());
        std::vector<int> journeys = journeysOf(side);
        // Each pair is measured once. This has to come before the sort, which breaks the order by
        // slot.
        for (int rival = 0; rival < side; ++rival) {
            EXPECT_GE(journeys[capitalOf(rival)], kNearestRival) << "rival " << rival;
        }
        std::ranges::sort(journeys);
        // After the sort index 0 is the side's own capital at 0 steps, so index 4 is the fourth
        // city beyond it.
        EXPECT_LE(journeys[kFirstConquests], kFarthestOfThem);
        EXPECT_LT(journeys.back(), kUnreached);
    }
}

}  // namespace
}  // namespace builder
