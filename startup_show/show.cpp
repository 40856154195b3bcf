/*
 * Plays a start-up show of films, still pictures, sounds and music, once or over and over. run
 * hands the program library a table of functions: configure finds the animations and stores their
 * folder in gPath, then playShow goes through playIntro and playAnimation. The scenes are built
 * from small helpers that wait through pause or show films through playFlic. Both of these throw
 * Stopped to end the show, and playShow catches it and fades out. configure has to come first, as
 * playFlic puts gPath before each film's name.
 */
#include "startup_show/show.h"

#include <cstdio>

#include "library/vexa3.h"
#include "platform/sound/music.h"
#include "platform/sound/synthesiser.h"
#include "startup_show/script.h"

namespace show {

// Set for any place other than kFolder, so it is true for a removable disk as well as for a CD.
bool gHasCDRom = false;
char gCDRomDrive = 0;

namespace {

constexpr std::string_view kUsage =
    "\nVURIVIZIV UV PLUREX - Startup Animation\n"
    "   QKDS                 to run\n"
    "   QKDS -v              to run in VESA mode\n"
    "   QKDS -demo           to run in a continuous loop\n"
    "\nUse KMB.EXE to display a summary of your computer system.\n"
    "Use DIAGNOSE.BAT to test your computer for our games.\n\n"
    "    Results will appear on the screen and in the file called DIAG.TXT\n\n";

constexpr int kSlowFade = 30;
constexpr int kClosingFade = 15;
constexpr int kMusicFadeIn = 1000;
constexpr int kMusicFadeOut = 2000;

std::string gPath;
bool l_demo = false;

// Unwinds the show from wherever the viewer, or a missing animation, has stopped it.
struct Stopped {};

// Waits tick by tick so that Escape is noticed within a tick or so. With zero ticks it returns at
// once, without reading the keyboard or dropping clicks.
void pause(int ticks) {
    for (; ticks > 0; --ticks) {
        xSetFutureWait(1);
        if (xGetKey() == kKeyEscape) throw Stopped{};
        // Otherwise a click would lie in wait and end the next animation.
        xDropMouseClicks();
        xFutureWait();
    }
}

// Plays one film to its end. Any result but kFlickEnded throws Stopped, so a film that can't be
// played ends the show just as the viewer does.
void playFlic(std::string_view name, Point at = kScenePlace, xFlickFn hook = nullptr) {
    xFlickSetCallback(hook);
    const int result =
        xPlayFlick(strf("%s%s", gPath, name), at.x, at.y, kFlickOnce | kFlickInterruptible);
    // Comes before the throw, so the hook doesn't stay set after a film that was broken off.
    xFlickSetCallback(nullptr);
    if (result != kFlickEnded) throw Stopped{};
}

// The bands of a picture have consecutive ids from firstId, each with its own place on the screen.
// The caller chooses the copying function, xBlitScr for whole scenes and xTransScr for overlays.
void draw(const BandedPicture& picture, decltype(xBlitScr) copy) {
    for (int i = 0; i < picture.bandCount(); ++i) {
        const Rect band = picture.band(i);
        copy(picture.firstId + i, 0, 0, band.w, band.h, band.x, band.y);
    }
}

void stamp(Point at) { xTransScr(kStamp, 0, 0, kStampSize, kStampSize, at.x, at.y); }

// Keeps a sound in memory for a scope.
class LoadedSound {
public:
    explicit LoadedSound(SoundId id) : id_(id) { xLoadDigi(id); }
    // Also runs when pause or playFlic throws Stopped, so Escape in mid-sound still unloads it.
    ~LoadedSound() { xUnloadDigi(id_); }
    // A copy would unload the same sound a second time.
    LoadedSound(const LoadedSound&) = delete;
    LoadedSound& operator=(const LoadedSound&) = delete;

private:
    SoundId id_;
};

// The sound is unloaded on return, so ticksAfter is also how long it stays in memory once it has
// started.
void playSound(SoundId id, int ticksBefore, int ticksAfter) {
    const LoadedSound sound(id);
    pause(ticksBefore);
    xPlayDigi(id);
    pause(ticksAfter);
}

void playOverlay(const BandedPicture& overlay, SoundId id, int ticks) {
    constexpr int kTicksBeforeSound = 8;
    // Has to precede the drawing, since it is the scene underneath that xRestoreRegion puts back.
    xSaveRegion(overlay.area.x, overlay.area.y, overlay.area.w, overlay.area.h);
    draw(overlay, xTransScr);
    playSound(id, kTicksBeforeSound, ticks);
    xRestoreRegion();
}

// The sound stays loaded until the film is over, so it can run on from the still scene into the
// film.
void playSoundIntoFlic(SoundId id, int ticks, std::string_view name) {
    const LoadedSound sound(id);
    xPlayDigi(id);
    pause(ticks);
    playFlic(name);
}

// Acts on kStampedFrame alone. The sound must already be loaded, which playStampedFlic sees to.
void stampFrame(int frame, SoundId id, Point at) {
    constexpr int kTicksStill = 80;
    if (frame != kStampedFrame) return;
    xPlayDigi(id);
    stamp(at);
    // A pause here could throw Stopped out of the hook and through xPlayFlick.
    xWait(kTicksStill);
}

// A hook is told only the frame number, so each scene has its own, and its sound must be the one
// that playAnimation gives to playStampedFlic.
void frameHookA(int frame) { stampFrame(frame, kSoundThunder, kIsleStamp); }
void frameHookB(int frame) { stampFrame(frame, kSoundRoar, kBaneStamp); }

void playStampedFlic(std::string_view name, SoundId id, xFlickFn hook) {
    const LoadedSound sound(id);
    playFlic(name, kScenePlace, hook);
}

void playIntro() {
    // In a continuous loop the intro comes round again without playAnimation having stopped the
    // music.
    xStopMidi();
    xPlayMidi(kMusic);
    xMidiAlterVolume(kFullMusicVolume, kMusicFadeIn);

    // The picture is drawn under a black palette, so its bands don't appear one after another.
    xSetPal(kBlackPalette);
    draw(kTitlePicture, xBlitScr);
    xSetPal(kTitleDim);
    xSetFadeSpeed(kSlowFade);
    xFadeToPal(kTitleLit);
    pause(100);
    xFadeToPal(kTitleDim);
    xSetPal(kBlackPalette);
    pause(1);
}

void playCredits() { playFlic(kCreditsFlic); }

void playAnimation() {
    // Needed by stamp, which is called below and from the hooks during two of the films.
    xLoadPic(kStamp);
    xSetPal(kBlackPalette);
    draw(kHallPicture, xBlitScr);
    xSetFadeSpeed(kSlowFade);
    xFadeToPal(kHallPalette);

    playFlic(kTitleFlic, kTitleFlicPlace);
    playFlic(kOstmereFlic);
    playSound(kSoundKnell, 0, 100);
    playOverlay(kOverlayA, kSoundFirstOmen, 50);
    playSound(kSoundAlarm, 15, 88);
    stamp(kOstmereStamp);
    playSoundIntoFlic(kSoundWind, 90, kIceFlic);
    playStampedFlic(kIsleFlic, kSoundThunder, frameHookA);
    playStampedFlic(kBaneFlic, kSoundRoar, frameHookB);
    playSoundIntoFlic(kSoundMuster, 60, kQuenmarkFlic);
    playOverlay(kOverlayA, kSoundSecondOmen, 70);
    playOverlay(kOverlayB, kSoundArms, 110);
    playOverlay(kOverlayA, kSoundLastOmen, 90);
    playCredits();

    xFadeToPal(kBlackPalette);
    pause(55);
}

void playShow() {
    xMouseOff();
    try {
        // The show runs at least once. With l_demo set, only Stopped leaves the loop.
        do {
            playIntro();
            playAnimation();
        } while (l_demo);
    } catch (const Stopped&) {
        // The show closes in the same way as at its end.
    }
    xMidiAlterVolume(0, kMusicFadeOut);
    xSetFadeSpeed(kClosingFade);
    xFadeToPal(kBlackPalette);
}

std::string showPathnameFn(int pathKind, std::string_view) {
    return pathKind == kAnimationFolder ? gPath : "";
}

bool configure() {
    const std::optional<std::string> path = findAnimationPath();
    if (!path) {
        // Not a word would leave the user wondering why nothing showed.
        std::fputs(strf("The show's animations are neither in %s nor on the game's CD.\n", kFolder)
                       .c_str(),
                   stdout);
        return false;
    }
    gPath = *path;
    gHasCDRom = gPath != kFolder;
    gCDRomDrive = gHasCDRom ? gPath.front() : '\0';
    xRegisterPathnameFn(showPathnameFn);
    xSetResourceFile(kResourceFile);
    xSetInitComm(false);
    plugInSynthesiser(makeSystemSynthesiser);
    return true;
}

void reportError(int error) { std::printf(" ** ERROR ** %s\n", xErrorText(error).c_str()); }

}  // namespace

// The game folder is tested by its title film, a drive by a file in its root. CD drives stand
// first in the list, so a CD wins over a removable disk.
std::optional<std::string> findAnimationPath() {
    if (xFileExists(strf("%s%s", kFolder, kTitleFlic))) return std::string(kFolder);

    std::string drives = xGetDrives(kDriveCd);
    for (const char drive : xGetDrives(kDriveRemovable)) {
        // The letter is tested first, so drives A and B are not asked for a disk.
        if (drive > 'B' && xDiskInfo(strf("%c:\\", drive))) drives += drive;
    }
    for (const char drive : drives) {
        if (xFileExists(strf("%c:\\QKLD.DAT", drive))) return strf("%c:\\VIRURIZI\\QKDS\\", drive);
    }
    return {};
}

int run(const Arguments& arguments) {
    return xRunProgram({.name = "QKDS",
                        .tag = 'D',
                        .title = "Start-up Show",
                        .usage = kUsage,
                        .options = {{{"-demo", "-d", "/demo", "/d"}, &l_demo}},
                        .configure = configure,
                        .reportError = reportError,
                        .work = playShow},
                       arguments);
}

}  // namespace show
