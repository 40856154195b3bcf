/*
 * Draws every side's shield at several sizes from a few numbers: an outline, tones for field, rim
 * and charge, and a device. paintShield cuts the outline with silhouette, shades it in paintField,
 * stamps the device with emboss and then edges it in black; the marked shield and the banner reuse
 * some of these steps. shieldSheet goes through kRows and lays out one picture per side for each
 * row, and makeShields writes that sheet. Colours are palette places and 0 is an empty pixel, by
 * which stepsOut finds the edge of a shape.
 */
#include <array>
#include <cmath>

#include "content/sets/shields.h"
#include "content/sets/shields/devices.h"
#include "content/theme/palette.h"
#include "scenario_builder/model/records.h"

namespace content {
namespace {

using Tones = std::array<int, 5>;  // dark to light; the middle one is the colour itself

constexpr Tones kGilt{105, 102, 59, 61, 63};
constexpr Tones kSteel{36, 38, 41, 45, 255};
constexpr Tones kIron{32, 34, 36, 38, 40};
constexpr Tones kSilver{40, 43, 47, 255, 255};

// An outline: half the width at nine heights from top to bottom, and how far the top edge dips at
// five places from the middle outwards, both in hundredths.
struct Form {
    std::array<int, 9> widths;
    // Left out, the top edge is flat. In kHorned the middle dips most (16) and the corners not at
    // all, so they stand up as horns; kPeaked does the reverse.
    std::array<int, 5> dips{};
};

constexpr Form kHeater{{100, 100, 100, 100, 97, 88, 72, 46, 6}};
constexpr Form kPeaked{{100, 100, 100, 100, 96, 86, 68, 42, 4}, {0, 6, 10, 12, 12}};
constexpr Form kRound{{26, 68, 88, 98, 101, 98, 88, 68, 26}};
// Widths above 100 are allowed: silhouette paints inside its one-pixel margin, so the excess is
// cut off at the sides.
constexpr Form kHide{{78, 104, 94, 82, 82, 96, 102, 70, 22}};
constexpr Form kSquared{{100, 100, 100, 100, 100, 100, 100, 62, 6}};
constexpr Form kLeaf{{8, 56, 86, 100, 100, 90, 70, 42, 6}};
constexpr Form kScalloped{{100, 100, 100, 100, 100, 100, 94, 76, 36}, {0, 7, 11, 7, 0}};
constexpr Form kHexagon{{6, 54, 102, 100, 100, 100, 102, 54, 6}};
constexpr Form kHorned{{100, 100, 98, 94, 88, 78, 58, 32, 4}, {16, 15, 12, 6, 0}};

struct Arms {
    Form form;
    Tones field;
    Tones rim;
    // emboss takes tones 1 to 3 of the charge, while the field gives tone 0 for the shadow that
    // the device throws.
    Tones charge;
    std::string_view device;
};

// The row is the side's number and also its column on the sheet, so a change of order gives the
// sides each other's arms.
constexpr Arms kSideArms[builder::kSideCount] = {
    {kPeaked, {41, 45, 255, 255, 255}, kGilt, {17, 19, 21, 23, 26}, devices::kStar},
    {kRound, {58, 59, 60, 61, 62}, {120, 55, 57, 59, 62}, {49, 51, 52, 54, 56}, devices::kSun},
    {kHide, {55, 56, 57, 58, 59}, kIron, {48, 48, 49, 50, 52}, devices::kFlame},
    {kSquared, {50, 52, 53, 54, 55}, kSteel, kSilver, devices::kSwords},
    {kLeaf, {67, 69, 71, 72, 77}, kGilt, {97, 96, 63, 63, 255}, devices::kFir},
    {kScalloped, {18, 20, 21, 22, 24}, kSteel, kGilt, devices::kTrident},
    {kHexagon, {11, 10, 9, 8, 7}, {12, 8, 4, 2, 255}, kSilver, devices::kSnowflake},
    {kHorned, {1, 1, 1, 33, 114}, {113, 114, 116, 118, 119}, kSilver, devices::kMoon},
};
constexpr Arms kNeutralArms{kHeater, {36, 37, 38, 39, 40}, kSteel, kSilver, devices::kTower};
// Charge and device are left out, yet emboss is still called for these arms, since their one
// picture is 31 pixels wide.
constexpr Arms kNoArms{kHeater, {32, 33, 34, 34, 35}, kIron};

// A value between the entries of a table, at a share of its length.
double along(std::span<const int> table, double share) {
    const double place = share * static_cast<double>(table.size() - 1);
    // Stopping at the last but one entry keeps i + 1 inside the table when the share is 1. For
    // kHeater's widths a share of 0.7 gives place 5.6, so 88 and 72 blend to 78.4 and the result
    // is 0.784. The share must not be negative.
    const auto i = std::min(static_cast<std::size_t>(place), table.size() - 2);
    return std::lerp(table[i], table[i + 1], place - static_cast<double>(i)) / 100;
}

// The form on a canvas of that size, with a pixel to spare all round for the edge.
Canvas silhouette(const Form& form, int width, int height) {
    Canvas shape(width, height);
    shape.paint(shape.bounds().grown(-1), [&](int x, int y) {
        // Twice the distance from the middle line, measured at pixel centres, so even and odd
        // widths both come out symmetrical.
        const double across = std::abs(2.0 * x + 1 - width) / (width - 2);
        const double down = (y - 0.5) / (height - 2);
        return across <= along(form.widths, down) && down >= along(form.dips, across) ? kWhite : 0;
    });
    return shape;
}

// How many steps lead out of the shape in one direction, counting no further than `limit`.
int stepsOut(const Canvas& shape, Point from, Point step, int limit) {
    // The starting pixel counts too: one that lies right at the edge gives 1, one outside the
    // shape gives 0.
    int steps = 0;
    for (; steps < limit && shape.get(from.x, from.y) != 0; from = from + step) ++steps;
    return steps;
}

// A bulging field in a bevelled rim.
Canvas paintField(const Canvas& shape, const Arms& arms, int rim) {
    return painted(shape.width(), shape.height(), [&](int x, int y) {
        if (shape.get(x, y) == 0) return 0;
        // The limit is one more than the rim + 1 tested below; with a lower one, every deeper
        // pixel would also pass for the shadow line inside the rim.
        const auto out = [&](Point step) { return stepsOut(shape, {x, y}, step, rim + 2); };
        const int lit = std::min(out({-1, 0}), out({0, -1}));
        const int shaded = std::min(out({1, 0}), out({0, 1}));
        // Light comes from the upper left, so distances to the left and upwards make the lit side.
        // Where both sides are equally near, the lit one wins.
        if (lit <= rim && lit <= shaded) return arms.rim[lit == 1 ? 3 + (y < x * 2 && y < 6) : 2];
        if (shaded <= rim) return arms.rim[shaded == 1 && rim > 1 ? 1 : 2];
        // Without a rim the field itself carries the bevel, its outermost pixels darker on the
        // right and below, lighter on the left and above.
        if (rim == 0) return arms.field[shaded == 1 ? 1 : lit == 1 ? 4 : 2];
        if (rim > 1 && lit == rim + 1) return arms.field[0];
        const double away =
            std::hypot(1.0 * x / shape.width() - 0.3, 1.0 * y / shape.height() - 0.25);
        // Brightest near the upper left and darker with distance, with dithering to blur the
        // steps. At a distance of 0.4 the tone is 1.9: a threshold of 0 leaves it at 1, one of a
        // half makes 2.2 and so 2.
        const double tone = 3.5 - 4 * away + 0.6 * ditherThreshold(x, y);
        return arms.field[std::clamp(static_cast<int>(tone), 1, 3)];
    });
}

void emboss(Canvas& shield, const Arms& arms, bool large, int centreY) {
    static constexpr std::pair<char, int> kLegend[] = {{'#', kWhite}};
    const int size = large ? devices::kLargeSize : devices::kSmallSize;
    const Canvas device = Canvas::fromGrid(arms.device, kLegend)
                              .cropped({large ? 0 : devices::kSmallLeft, 0, size, size});
    const Point at{(shield.width() - size) / 2, centreY - size / 2};
    // One pixel more each way leaves room for the shadow, which falls to the lower right of a
    // large device.
    shield.paint({at.x, at.y, size + 1, size + 1}, [&](int x, int y) {
        const auto raised = [&](int d) { return device.get(x - at.x + d, y - at.y + d) != 0; };
        if (!raised(0)) return large && raised(-1) ? arms.field[0] : 0;
        return arms.charge[!large ? 2 : !raised(-1) ? 3 : !raised(1) ? 1 : 2];
    });
}

Canvas paintShield(const Arms& arms, int width, int height) {
    constexpr int kLeastForSmallDevice = 11;
    constexpr int kLeastForRim = 13;
    constexpr int kLeastForLargeDevice = 26;
    const bool large = width >= kLeastForLargeDevice;
    const bool round = arms.form.widths == kRound.widths;
    // Keeps a round shield from stretching to an oval: at 31 x 36 two rows are spared above and
    // below, the shape is drawn 31 x 32, and the crop at the end restores the height.
    const int spare = round ? (height - width) / 2 : 0;
    const Canvas shape = silhouette(arms.form, width, height - 2 * spare);
    Canvas face = paintField(shape, arms, large ? 2 : width >= kLeastForRim);
    // True of kHeater, kHide and kSquared, which narrow towards the foot under a flat top; their
    // device sits one pixel higher.
    const bool pointed = arms.form.widths.front() > 3 * arms.form.widths.back() &&
                         arms.form.dips.front() == 0 && arms.form.dips[2] == 0;
    if (width >= kLeastForSmallDevice) emboss(face, arms, large, (face.height() - 1) / 2 - pointed);
    face.outline(kBlack);
    return face.cropped({0, -spare, width, height});
}

// The small shield again, edged in white to stand out on a map.
Canvas paintMarkedShield(const Arms& arms, int width, int height) {
    Canvas shield = paintField(silhouette(arms.form, width, height), arms, 0);
    // White would not show against a white field, so such a side gets a gilt edge.
    shield.outline(arms.field[2] == kWhite ? kGilt[2] : kWhite);
    return shield;
}

// A swallow-tailed banner that hangs from a bar.
Canvas paintBanner(const Arms& arms, int width, int height) {
    constexpr int kFolds[] = {2, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1};
    constexpr int kTop = 3;
    Canvas banner(width, height);
    banner.paint({2, kTop, std::ssize(kFolds), height}, [&](int x, int y) {
        // The hem is highest at column 7 and drops a pixel per column to both sides, which cuts
        // the swallow tail. At height 29 it lies at row 22 in the middle and 27 at the ends, so
        // the last row stays free for the outline.
        const int hem = height - 7 + std::abs(x - 7);
        if (y > hem) return 0;
        return y >= hem - 1 || y == kTop + 1 ? arms.rim[2] : arms.field[kFolds[x - 2]];
    });
    banner.fill({1, kTop - 2, width - 3, 1}, kGilt[3]);
    banner.fill({1, kTop - 1, width - 3, 1}, kGilt[1]);
    emboss(banner, arms, false, height / 2 - 3);
    banner.outline(kBlack);
    return banner;
}

struct Row {
    Rect first;  // the other sides follow to the right
    Canvas (*paint)(const Arms&, int width, int height) = paintShield;
};

// The rows share one 384 x 64 sheet, so a new size must not run into a neighbour: eight shields of
// 26 pixels end at 208, just where the 13-pixel ones begin.
constexpr Row kRows[] = {
    {{312, 0, 8, 8}},
    {{280, 16, 11, 14}},
    {{208, 0, 13, 15}},
    {{0, 0, 26, 27}},
    {{0, 27, 31, 36}},
    {{208, 15, 9, 10}},
    {{312, 8, 8, 8}, paintMarkedShield},
    {{248, 34, 16, 29}, paintBanner},
};

}  // namespace

Canvas shieldSheet() {
    Canvas sheet(384, 64);
    for (const auto& [first, paint] : kRows) {
        for (int side = 0; side < builder::kSideCount; ++side) {
            sheet.draw(paint(kSideArms[side], first.w, first.h),
                       {first.x + side * first.w, first.y});
        }
    }
    return sheet;
}

Canvas neutralShieldSheet() {
    Canvas sheet(112, 40);
    sheet.draw(paintShield(kNeutralArms, 8, 8), {0, 0});
    sheet.draw(paintShield(kNeutralArms, 9, 10), {0, 8});
    sheet.draw(paintShield(kNeutralArms, 26, 27), {10, 0});
    sheet.draw(paintShield(kNeutralArms, 31, 36), {49, 0});
    sheet.draw(paintShield(kNoArms, 31, 36), {80, 0});
    return sheet;
}

void makeShields(const Medium& medium) {
    medium.write("SHIELD\\VALDREN\\VALDREN.SHI", bytesOf(Text<20>("Valdren")));
    medium.writePicture("SHIELD\\VALDREN\\VALDRENS.PCX", shieldSheet());
}

}  // namespace content
