/*
 * Starts, services and ends the effects and music halves together, and holds the path and waiting
 * helpers that they share.
 */
#include "library/sound/sound.h"

#include "library/core/events.h"
#include "library/files/file.h"
#include "library/sound/internal.h"

namespace {

constexpr host::Time kServicePeriod = std::chrono::milliseconds(40);

}  // namespace

bool xSndInit() {
    const std::optional<Bytes> text = xFileLoad(kSoundSettingsFile);
    if (!text) return false;
    const SoundSettings settings = parseSoundSettings(bytesText(*text));
    // Music is not started when the effects fail.
    return startEffects(settings) && startMusic(settings);
}

void xSndEnd() {
    endMusic();
    endEffects();
}

void xSndHousekeep() {
    serviceMusic();
    serviceEffects();
}

std::string driverPath(std::string_view name) {
    const std::string path = strf("%s%s", kSoundFolder, name);
    // The bare name is returned without a check, so a missing file shows up only when the driver
    // is loaded.
    return xFileExists(path) ? path : std::string(name);
}

void awaitSound() {
    xSystemTask();
    xSleep(kServicePeriod);
}

void wakeForSound() { xWakeWithin(kServicePeriod); }
