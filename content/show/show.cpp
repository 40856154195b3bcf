/*
 * Paints the show's pictures and scenes, turns them into palette entries, and writes them with the
 * sounds and music to the medium. The hall and what stays round the scenes share entries 1 to 127,
 * and each scene's own quantiser fills those from 128 up, so a scene can change its colours
 * without disturbing the hall. makeShow starts the title and the scenes on their own threads,
 * fills the resources meanwhile, and then collects the results. The medium and the resources are
 * used on the calling thread alone.
 */
#include "content/show/show.h"

#include <future>

#include "content/show/lettering.h"
#include "content/show/quantiser.h"
#include "content/show/soundtrack.h"
#include "content/show/stills.h"
#include "content/theme/theme.h"
#include "content/toolkit/flic_writer.h"
#include "content/toolkit/require.h"
#include "library/sound/settings.h"

namespace content {
namespace {

// The hall keeps the entries below this one, and each scene sets the rest for itself.
constexpr int kFirstSceneColour = 128;

constexpr int kFrameTime = 71;
constexpr int kFadeFrames = 8;
constexpr std::string_view kMusicName = "THRONE";

std::string showPath(std::string_view name) { return strf("%s%s", show::kFolder, name); }

// The factors must lie between 0 and 1, since the cast cuts off fractions and nothing is clamped:
// 255 at 0.3 becomes 76. The list is taken by value, so the caller's colours keep their full
// brightness.
std::vector<Rgb> dimmed(std::vector<Rgb> colours, double red, double green, double blue) {
    for (auto& [r, g, b] : colours) {
        r = static_cast<std::uint8_t>(r * red);
        g = static_cast<std::uint8_t>(g * green);
        b = static_cast<std::uint8_t>(b * blue);
    }
    return colours;
}

// A pixel keeps its entry until its colour has changed enough to be seen, or has come to rest.
// That keeps the deltas small and leaves no traces.
std::vector<FlicFrame> film(const Scene& scene, Quantiser& quantiser) {
    constexpr float kUnseen = 0.045F;
    Painting shown = scene.paint(0);
    Painting last = shown;
    std::vector<FlicFrame> frames{{quantiser.convert(shown), quantiser.colours()}};
    for (int frame = 1; frame < scene.frames; ++frame) {
        Painting view = scene.paint(frame);
        // Starting from the previous frame carries over its colours and the entry of every pixel
        // that isn't renewed below.
        FlicFrame next = frames.back();
        next.picture.paint(view.bounds(), [&](int x, int y) {
            const Ink& now = view.at(x, y);
            Ink& old = shown.at(x, y);
            // Measured against the colour last given to the pixel, not against the previous frame,
            // so slow drifts add up: steps of 0.02 reach 0.06 and renew the pixel on the third.
            const float change =
                std::abs(now.r - old.r) + std::abs(now.g - old.g) + std::abs(now.b - old.b);
            // The second case settles a pixel that stopped just short of the threshold, once two
            // frames in a row agree. Entry 0 means no change here, and the quantisers start at 1
            // or above, so it is never needed for a colour.
            const bool renews = change >= kUnseen || (change > 0 && now == last.at(x, y));
            return renews ? quantiser.entry(old = now, x, y) : 0;
        });
        frames.push_back(std::move(next));
        last = std::move(view);
    }
    return frames;
}

Bytes sceneFile(Scene (*make)()) {
    constexpr int kSamples = 6;
    const Scene scene = make();
    std::vector<Painting> samples{scene.paint(show::kStampedFrame)};
    // The last sample is exactly the final frame: a scene of 101 frames gives 20, 40, 60, 80 and
    // 100.
    for (int i = 1; i < kSamples; ++i)
        samples.push_back(scene.paint((scene.frames - 1) * i / (kSamples - 1)));
    Quantiser quantiser(samples, kFirstSceneColour, kPaletteSize - kFirstSceneColour);

    std::vector<FlicFrame> frames = film(scene, quantiser);
    // A scene needs at least 8 frames, or 16 if it also fades out, so that the fades don't share
    // any. From 0.3 the levels run 0.3, 0.3875 and on to 0.9125, and the ninth frame is at full
    // brightness. Counted from the back, the same levels end the scene at fadesInFrom.
    for (int i = 0; i < kFadeFrames; ++i) {
        const double level =
            scene.fadesInFrom + (1 - scene.fadesInFrom) * static_cast<double>(i) / kFadeFrames;
        frames[i].colours = dimmed(quantiser.colours(), level, level, level);
        if (scene.fadesOut) frames.rbegin()[i].colours = frames[i].colours;
    }
    return flicFile(frames, {kFliMagic, kFrameTime, kFirstSceneColour});
}

void addBands(Resources& resources, const show::BandedPicture& bands, const Canvas& picture) {
    for (int i = 0; i < bands.bandCount(); ++i) {
        // Bands share the area's coordinates while the picture starts at its own corner, so the
        // area's offset is taken off.
        resources.addPicture(bands.firstId + i,
                             picture.cropped(bands.band(i).moved(-bands.area.x, -bands.area.y)));
    }
}

void addTitle(Resources& resources, const Painting& title) {
    Quantiser quantiser({&title, 1}, 1, kPaletteSize - 1);
    addBands(resources, show::kTitlePicture, quantiser.convert(title));
    addPalette(resources, show::kTitleLit, quantiser.palette());

    // The picture's entries stay the same and only the palette differs: a channel value of 200
    // becomes 8 in red, 10 in green and 24 in blue.
    Palette night{};
    std::ranges::copy(dimmed(quantiser.colours(), 0.04, 0.05, 0.12), night.begin() + 1);
    addPalette(resources, show::kTitleDim, night);
}

// All that stays on the screen round the scenes, or is laid over them, shares the hall's colours.
void addHall(Resources& resources, const Medium& medium) {
    const Scene name = nameScene();
    // The order must match the names bound below. The name scene's last frame is here only so that
    // its colours count in the shared palette.
    const Painting pictures[] = {hallPicture(), crownBanner(), rollOfArms(), flareStamp(),
                                 name.paint(name.frames - 1)};
    const auto& [hall, banner, roll, stamp, lastFrame] = pictures;
    Quantiser quantiser(pictures, 1, kFirstSceneColour - 1);

    addPalette(resources, show::kHallPalette, quantiser.palette());
    addBands(resources, show::kHallPicture, quantiser.convert(hall));
    addBands(resources, show::kOverlayA, quantiser.convert(banner));
    addBands(resources, show::kOverlayB, quantiser.convert(roll));
    resources.addPicture(show::kStamp, quantiser.convert(stamp));
    medium.write(showPath(show::kTitleFlic),
                 flicFile(film(name, quantiser), {kFlcMagic, kFrameTime, 1}));
}

void addSoundtrack(Resources& resources, const Medium& medium) {
    // Relies on the sound ids being consecutive. The record and the file must carry the same name,
    // so both are made from one string.
    for (int id = show::kSoundKnell; id <= show::kSoundLastOmen; ++id) {
        const std::string name = strf("SOUND%02d", id);
        resources.add(kResEffect,
                      xEFFECT{.id = id, .name = name, .pathKind = show::kAnimationFolder});
        medium.write(showPath(name + ".8SN"), showSound(static_cast<show::SoundId>(id)));
    }

    const Bytes music = xmiFile(showMusic());
    require(music.size() <= kMusicBufferSize, "the show's music is too long for the player");
    resources.add(
        kResMusic,
        xMUSIC{.id = show::kMusic, .name = kMusicName, .pathKind = show::kAnimationFolder});
    // Every music type gets the same bytes, under its own letter.
    for (int type = 0; type < kMusicTypes; ++type) {
        medium.write(showPath(upperCase(strf("%c%s.XMI", musicLetter(type), kMusicName))), music);
    }
}

}  // namespace

void makeShow(const Medium& medium) {
    constexpr std::pair<std::string_view, Scene (*)()> kScenes[] = {
        {show::kOstmereFlic, ostmereScene},   {show::kIceFlic, iceScene},
        {show::kIsleFlic, isleScene},         {show::kBaneFlic, baneScene},
        {show::kQuenmarkFlic, quenmarkScene}, {show::kCreditsFlic, creditsScene},
    };
    // Runs to its end before the first thread starts, so no painter can overlap with it.
    loadHands();
    auto title = std::async(std::launch::async, titlePicture);
    std::vector<std::pair<std::string_view, std::future<Bytes>>> files;
    for (const auto& [name, make] : kScenes) {
        files.emplace_back(name, std::async(std::launch::async, sceneFile, make));
    }

    Resources resources{std::string(show::kResourceFile), std::string(show::kFolder),
                        show::kAnimationFolder};
    addPalette(resources, show::kBlackPalette, {});
    addHall(resources, medium);
    addSoundtrack(resources, medium);
    addTitle(resources, title.get());
    resources.write(medium);
    // get() waits for the scene and passes on any exception from its thread. Files are written in
    // the table's order, whichever scene is finished first.
    for (auto& [name, file] : files) medium.write(showPath(name), file.get());
}

}  // namespace content
