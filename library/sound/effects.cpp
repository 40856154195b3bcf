/*
 * Plays digitised sound effects on the mixer's channels. The record of an effect lives in a
 * resource, which is read, changed and stored again, so that its block, file and state last
 * between calls, while l_channels notes what each channel plays. Playing takes a free channel,
 * loads the samples if need be and triggers them. After startEffects, serviceEffects has to be
 * called regularly: it feeds the mixer, refills streams and releases effects that have ended. A
 * long effect streams through a window of which one half is refilled while the other plays.
 */
#include <array>

#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/emm/memory.h"
#include "library/files/file.h"
#include "library/sound/internal.h"
#include "library/sound/sound.h"
#include "platform/sound/digital.h"

bool g_fVoice = true;
int g_fSpeech = 0;

namespace {

using enum EffectState;

constexpr int kNoFile = -1;
constexpr int kUsualVolume = 255;

// The offsets of the two halves of a stream's window, which are filled in turn.
constexpr int kHalfA = 0;
constexpr int kHalfB = kStreamWindow / 2;

// Fixed by startEffects when there is no card or effects were already off; xDigiOn then has no
// effect.
bool l_voiceOff = false;
bool l_speakerOnly = false;  // no driver is loaded, so nothing is heard
std::array<xCHANNEL, kMixerChannels> l_channels;

// Gives a copy, so changes last only if storeEffect follows. The format indexes g_vformat
// elsewhere, so a record with one outside the table counts as missing.
std::optional<xEFFECT> findEffect(int id) {
    const auto effect = xGetResource<xEFFECT>(kResEffect, id);
    return effect && effect->format < std::size(g_vformat) ? effect : std::nullopt;
}

void storeEffect(int id, const xEFFECT& effect) { xSetResource(kResEffect, id, bytesOf(effect)); }

bool isPlaying(int id) {
    return std::ranges::any_of(l_channels, [id](const xCHANNEL& channel) {
        return channel.active && channel.soundId == id;
    });
}

// Safe to repeat: the record forgets what has been given back.
void dropSamples(xEFFECT& effect) {
    // The record owns an open file only while it streams.
    if (effect.state == Streaming) xFileClose(effect.file);
    xFreeBlock(effect.block);
    effect.state = NotLoaded;
    effect.block = 0;
    effect.file = kNoFile;
}

// Notes the kind of the effect's file in the record, and gives its path.
std::optional<std::string> findSampleFile(xEFFECT& effect) {
    // The first extension in the table with a file wins. If none has one, the format ends up past
    // the table, but digiLoad then returns without storing that.
    for (effect.format = 0; effect.format < std::size(g_vformat); ++effect.format) {
        const std::string path = xKindPath(
            effect.pathKind, strf("%s%s", effect.name, g_vformat[effect.format].extension));
        if (xFileExists(path)) return path;
    }
    return {};
}

bool readSamples(xEFFECT& effect, bool mayStream) {
    const std::optional<std::string> path = findSampleFile(effect);
    if (!path) return false;
    const SampleFormat& format = g_vformat[effect.format];
    xFile file(*path);
    // Beyond kStreamWindow samples, only the first window is read here. The file stays open just
    // after it, where refillStream reads on.
    const int samples = file ? xFileLength(file.handle()) - format.trim : 0;
    const bool streams = samples > kStreamWindow;
    if (samples <= 0 || (streams && !mayStream)) return false;

    effect.length = std::min(samples, kStreamWindow);
    xBlock block(effect.length);
    xFileSeek(file.handle(), format.header, kFromStart);
    // Block and file belong to the locals until the read has succeeded, so a failure hands neither
    // to the record.
    if (!block || !file.read(block.lock().first(effect.length))) return false;
    effect.block = block.release();
    effect.file = streams ? file.release() : kNoFile;
    // Streaming takes precedence over `keep`, so a long effect is not kept.
    effect.state = streams ? Streaming : effect.keep != 0 ? Kept : Loaded;
    return true;
}

// The effect's record once its samples are in memory.
std::optional<xEFFECT> digiLoad(int id, bool forLoad) {
    std::optional<xEFFECT> effect = findEffect(id);
    // A stream has one file position and one window, so it cannot be started a second time while
    // it plays.
    if (!effect || effect->state == Streaming) return {};
    // xPlayDigiAs waits for such an effect to end, which a looping one would not do.
    if (effect->wait != 0) effect->loop = 0;
    // Loading an effect again while its unloading is pending cancels the unloading.
    if (effect->state == Unloading && forLoad) effect->state = Loaded;
    if (effect->state == NotLoaded) {
        // A kept effect that was unloaded as it played holds its block until housekeeping.
        dropSamples(*effect);
        // Stored before the read, so that if the read fails the record no longer names the freed
        // block.
        storeEffect(id, *effect);
        // An explicit load refuses an effect too long for the window; only playing may open a
        // stream.
        if (!readSamples(*effect, !forLoad)) return {};
    }
    storeEffect(id, *effect);
    return effect;
}

// Serves two callers. xUnloadDigi asks for the samples to go, while serviceChannels reports that a
// channel has ended. In the second case kept and loaded effects stay in memory, and others go once
// no channel plays them.
void digiRelease(int id, bool unload) {
    std::optional<xEFFECT> effect = findEffect(id);
    if (!effect) return;
    const EffectState state = effect->state;
    const bool stays = state == Kept || state == Loaded;
    if (!unload && (stays || isPlaying(id))) return;

    if (stays || state == Streaming) xStopDigi(id);
    // A stopped channel stays active until serviceChannels sees it idle, so isPlaying can still be
    // true here. A kept or loaded effect then holds on to its block, and its new state lets the
    // later call from serviceChannels free it.
    if (state == Streaming || !isPlaying(id)) {
        dropSamples(*effect);
    } else if (stays) {
        effect->state = state == Kept ? NotLoaded : Unloading;
    }
    storeEffect(id, *effect);
}

// How much of the buffer could be filled from the stream, which starts over if it loops.
std::size_t readStream(const xCHANNEL& channel, const xEFFECT& effect, ByteSpan buffer) {
    // A failed read counts as no bytes, so the rest of the buffer is silenced.
    const auto read = [&](ByteSpan part) { return std::max(0, xFileRead(channel.file, part)); };
    std::size_t count = read(buffer);
    if (count < buffer.size() && effect.loop != 0) {
        // Happens at most once a call: a file too short to fill the rest leaves a remainder, which
        // becomes silence.
        xFileSeek(channel.file, g_vformat[effect.format].header, kFromStart);
        count += read(buffer.subspan(count));
    }
    return count;
}

void refillStream(int index) {
    xCHANNEL& channel = l_channels[index];
    const int idleHalf = channel.position < kHalfB ? kHalfB : kHalfA;
    // `refill` is the half filled last, so a half is not read twice while the position stays in
    // the other. It starts as kHalfB because the whole window is loaded at first: nothing is read
    // until playback enters the second half, and then the first is renewed.
    if (channel.refill == idleHalf) return;
    channel.refill = idleHalf;

    const xEFFECT effect = findEffect(channel.soundId).value_or(xEFFECT{});
    const ByteSpan half(xLockBlock(channel.block) + idleHalf, kHalfB);
    const ByteSpan rest = half.subspan(readStream(channel, effect, half));
    NullSound(rest, kSilence);
    // A file that ends in the first half plays on until the second has been silenced too.
    if (!rest.empty() && idleHalf == kHalfB) ChangeChannel(index, PlayMode::Once);
}

void serviceChannels() {
    for (int i = 0; i < kMixerChannels; ++i) {
        xCHANNEL& channel = l_channels[i];
        if (!channel.active) continue;
        if (!TriggerStatus(i)) {
            // Cleared before the release, because digiRelease asks isPlaying, which would
            // otherwise still find this channel.
            channel.active = false;
            digiRelease(channel.soundId, false);
        } else if (channel.kind == Streaming) {
            refillStream(i);
        }
    }
}

}  // namespace

bool startEffects(const SoundSettings& settings) {
    const bool hasCard = settings.effectsDriver != kNoSound;
    g_fSpeech = hasCard ? settings.speech : 0;
    g_fVoice = g_fVoice && hasCard;
    l_voiceOff = !g_fVoice;
    // Having no effects is not an error; false is returned only when a driver fails to load or
    // start.
    if (l_voiceOff) return true;

    const std::string path = driverPath(settings.effectsDriver);
    l_speakerOnly = path == kSpeakerDriver;
    if (!l_speakerOnly && !(LoadDigPak(path) && InitDigPak())) {
        UnLoadDigPak();
        return false;
    }
    l_channels = {};
    StartMixer();
    return true;
}

void endEffects() {
    // The stopped channels are serviced once more, so that those found idle release their effects
    // while the mixer still runs.
    xStopAllDigi();
    serviceChannels();
    StopMixer();
    UnLoadDigPak();
}

// The mixer is fed even while effects are off, or the driver would repeat its last output.
void serviceEffects() {
    MixerCallback();
    serviceChannels();
    if (MixerIsRunning()) wakeForSound();
}

void xDigiOn() {
    if (!l_voiceOff) g_fVoice = true;
}

void xDigiOff() {
    xStopAllDigi();
    g_fVoice = false;
}

xMHANDLE xLoadDigi(int id) {
    const std::optional<xEFFECT> effect = digiLoad(id, true);
    // The handle stays owned by the record; 0 means that the effect could not be loaded.
    return effect ? int{effect->block} : 0;
}

void xUnloadDigi(int id) { digiRelease(id, true); }

void xPlayDigi(int id) { xPlayDigiAs(id, kUnchanged, kUsualVolume); }

int xPlayDigiAs(int id, int frequency, int volume) {
    // Looks for the first channel that is not active, before any samples are loaded for it.
    const auto channel = std::ranges::find(l_channels, false, &xCHANNEL::active);
    if (!g_fVoice || channel == l_channels.end()) return kNoChannel;
    const std::optional<xEFFECT> effect = digiLoad(id, false);
    if (!effect) return kNoChannel;

    // A stream always repeats, since its window is played round and round. If the effect does not
    // loop, refillStream switches the channel to a single pass at the end of the file.
    const bool repeats = effect->loop != 0 || effect->state == Streaming;
    const ByteView block = xLockBytes(effect->block);
    const int index =
        TriggerSoundChannel(static_cast<int>(channel - l_channels.begin()),
                            block.first(std::min<std::size_t>(block.size(), effect->length)),
                            repeats ? PlayMode::Repeat : PlayMode::Once, volume, frequency);
    if (index == kNoChannel) return index;
    *channel = {.kind = effect->state,
                .active = true,
                .soundId = id,
                .file = effect->file,
                .block = effect->block,
                .refill = kHalfB};

    while (effect->wait != 0 && channel->active && MixerIsRunning()) awaitSound();
    return index;
}

void xStopDigi(int id) {
    for (int i = 0; i < kMixerChannels; ++i) {
        if (l_channels[i].active && l_channels[i].soundId == id) TriggerStop(i);
    }
}

void xStopAllDigi() {
    for (int i = 0; i < kMixerChannels; ++i) {
        if (l_channels[i].active) TriggerStop(i);
    }
}

// Channels count until serviceChannels has seen them idle, so this can still be true just after a
// stop.
bool xIsDigiOn() { return std::ranges::any_of(l_channels, &xCHANNEL::active); }

// An index outside the channels throws std::out_of_range.
xCHANNEL& xChannel(int channel) { return l_channels.at(channel); }
