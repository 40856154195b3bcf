/*
 * Reduces full-colour paintings to a few palette entries and dithers pictures into them. The
 * constructor counts the colours of the samples on a grid of 64 levels per part, then keeps
 * splitting the cluster with the greatest error until there are as many clusters as entries
 * wanted. Afterwards `entry` looks up each ink on the same grid and works out its pair of entries
 * the first time that colour is met. The stored blends depend on the chosen colours, which do not
 * change after construction.
 */
#include "content/show/quantiser.h"

#include <array>

#include "content/toolkit/noise.h"

namespace content {
namespace {

constexpr int kLevels = 64;
constexpr int kColourCount = kLevels * kLevels * kLevels;
constexpr int kShares = 16;

// Two colours further apart than this look like grit when they are dithered.
constexpr int kWidestBlend = 200;

using Vector = std::array<int, 3>;

int level(float part) {
    // Light can add up to more than 1, so the result is clamped. A part of 0.5 becomes level 32.
    return std::clamp(static_cast<int>(part * (kLevels - 1) + 0.5F), 0, kLevels - 1);
}
// Packs three levels into one index: (1, 2, 3) gives (1 * 64 + 2) * 64 + 3 = 4227, which
// `vectorOf` takes apart again.
int keyOf(Ink ink) { return (level(ink.r) * kLevels + level(ink.g)) * kLevels + level(ink.b); }
Vector vectorOf(int key) {
    return {key / kLevels / kLevels, key / kLevels % kLevels, key % kLevels};
}

Rgb rgbOf(Vector v) {
    return {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
            static_cast<std::uint8_t>(v[2])};
}

Vector operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
int dot(Vector a, Vector b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct Usage {
    Vector colour;
    double weight;
};

// Colours that share one palette entry.
struct Cluster {
    // A view into the list of usages, which must outlive the clusters and keep its size. Splitting
    // only reorders it.
    std::span<Usage> members;
    std::array<double, 3> mean{};
    std::array<double, 3> spread{};

    explicit Cluster(std::span<Usage> usages) : members(usages) {
        double total = 0;
        for (const auto& [colour, weight] : members) {
            total += weight;
            for (int axis = 0; axis < 3; ++axis) {
                // Updates mean and weighted squared deviation in one pass. Value 10 with weight 1,
                // then 20 with weight 3, give a mean of 17.5 and a spread of 75.
                const double offset = colour[axis] - mean[axis];
                mean[axis] += offset * weight / total;
                spread[axis] += offset * weight * (colour[axis] - mean[axis]);
            }
        }
    }

    double error() const { return spread[0] + spread[1] + spread[2]; }
};

std::vector<Usage> usagesIn(std::span<const Painting> samples) {
    std::vector<int> counts(kColourCount);
    for (const Painting& sample : samples) {
        for (int y = 0; y < sample.height(); ++y) {
            for (int x = 0; x < sample.width(); ++x) {
                if (sample.at(x, y).cover >= 0.5F) ++counts[keyOf(sample.at(x, y))];
            }
        }
    }
    std::vector<Usage> usages;
    for (int key = 0; key < kColourCount; ++key) {
        // The root gives small figures a say against a wide sky.
        if (counts[key] > 0) usages.push_back({vectorOf(key), std::sqrt(counts[key])});
    }
    return usages;
}

}  // namespace

Quantiser::Quantiser(std::span<const Painting> samples, int first, int count)
    : first_(first), blends_(kColourCount) {
    std::vector<Usage> usages = usagesIn(samples);
    std::vector<Cluster> clusters{Cluster(usages)};
    while (std::ssize(clusters) < count) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        const auto axis = std::ranges::max_element(worst.spread) - worst.spread.begin();
        // Moves the colours below the mean to the front and returns the rest. Both groups stay
        // contiguous, so each can be a span.
        const std::span<Usage> upper = std::ranges::stable_partition(
            worst.members,
            [&](const Usage& usage) { return usage.colour[axis] < worst.mean[axis]; });
        // Must come before `emplace_back`, which may move the clusters and leave `worst` dangling.
        worst = Cluster(worst.members.first(worst.members.size() - upper.size()));
        clusters.emplace_back(upper);
    }
    for (const Cluster& cluster : clusters) {
        const auto part = [&](int axis) { return static_cast<int>(cluster.mean[axis] + 0.5); };
        colours_.push_back(rgbOf({part(0), part(1), part(2)}));
    }
}

Palette Quantiser::palette() const {
    Palette palette{};
    // The entries from `first_` on must have room for all the colours.
    std::ranges::copy(colours_, palette.begin() + first_);
    return palette;
}

int Quantiser::entry(Ink ink, int x, int y) {
    if (ink.cover < 0.5F) return 0;
    const int key = keyOf(ink);
    Blend& blend = blends_[key];
    // A negative share marks a colour not met before. `blendFor` returns 0 or more, so each colour
    // is worked out once.
    if (blend.share < 0) blend = blendFor(rgbOf(vectorOf(key)));
    return first_ + (ditherThreshold(x, y) * kShares < blend.share ? blend.second : blend.nearest);
}

Canvas Quantiser::convert(const Painting& painting) {
    return painted(painting.width(), painting.height(),
                   [&](int x, int y) { return entry(painting.at(x, y), x, y); });
}

Quantiser::Blend Quantiser::blendFor(Rgb wanted) const {
    // Distances are squared, as is `kWidestBlend`: 200 stands for about 14 levels.
    const auto nearest = std::ranges::min_element(
        colours_, {}, [&](Rgb colour) { return dot(wanted - colour, wanted - colour); });
    Blend blend{.nearest = static_cast<std::uint8_t>(nearest - colours_.begin()), .share = 0};

    // The second entry is the one that takes away most of the error for the least grain.
    double bestGain = 0;
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        const Vector step = colours_[i] - *nearest;
        const int width = dot(step, step);
        const int towards = dot(step, wanted - *nearest);
        // Also skips the nearest colour itself, whose step is zero and would divide by zero below.
        if (towards <= 0 || width > kWidestBlend) continue;
        const double share = static_cast<double>(towards) / width;
        // The squared error removed, less a charge for grain. With a width of 100 and 40 towards,
        // the share is 0.4, the gain 13.6 and the stored share 6. No share exceeds a half, as the
        // nearest colour is at least as close.
        if (const double gain = share * (towards - 0.06 * width); gain > bestGain) {
            bestGain = gain;
            blend.second = static_cast<std::uint8_t>(i);
            blend.share = static_cast<std::int8_t>(share * kShares + 0.5);
        }
    }
    return blend;
}

}  // namespace content
