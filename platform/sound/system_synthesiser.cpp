/*
 * Wraps a FluidSynth instance in the two functions that the music driver calls.
 * `makeSystemSynthesiser` sets it up in a fixed order: settings, synthesiser, sound font. If one
 * of these fails it returns nothing, and what was made so far is freed. Afterwards the two
 * functions share the instance and keep it alive.
 */
#include <fluidsynth.h>

#include <memory>

#include "platform/host/host.h"
#include "platform/sound/synthesiser.h"

namespace {

// Where the distributions keep their default font, in the order of preference.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/soundfonts/default.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

// Members are destroyed in reverse order, so the synthesiser goes before the settings it was made
// from. It starts out null because the settings have to be filled in first.
struct Fluid {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr,
                                                                        delete_fluid_synth};
};

void configure(fluid_settings_t* settings) {
    // Has to match the host's rate, or pitch and tempo of the rendered sound would be off.
    fluid_settings_setnum(settings, "synth.sample-rate", host::kAudioRate);
    fluid_settings_setnum(settings, "synth.gain", 0.45);
    fluid_settings_setint(settings, "synth.polyphony", 64);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.3);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
}

bool loadSoundFont(fluid_synth_t* synth) {
    // Stops at the first font that loads. A file that is absent or no sound font is passed over
    // without trying to load it.
    return std::ranges::any_of(kSoundFonts, [synth](const char* path) {
        return fluid_is_soundfont(path) != 0 && fluid_synth_sfload(synth, path, 1) != FLUID_FAILED;
    });
}

int send(fluid_synth_t* synth, const MidiMessage& message) {
    const auto [command, channel, first, second] = message;
    switch (command) {
        case kMidiNoteOff: return fluid_synth_noteoff(synth, channel, first);
        case kMidiNoteOn: return fluid_synth_noteon(synth, channel, first, second);
        case kMidiKeyPressure: return fluid_synth_key_pressure(synth, channel, first, second);
        case kMidiControl: return fluid_synth_cc(synth, channel, first, second);
        case kMidiProgram: return fluid_synth_program_change(synth, channel, first);
        case kMidiChannelPressure: return fluid_synth_channel_pressure(synth, channel, first);
        // The bend has 14 bits with the high seven in the second byte: 64 and 0 give 8192, the
        // middle position.
        case kMidiPitchBend: return fluid_synth_pitch_bend(synth, channel, second << 7 | first);
        default: return FLUID_FAILED;
    }
}

}  // namespace

std::optional<Synthesiser> makeSystemSynthesiser() {
    // A null function silences the library's messages at each level.
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
    // Keeps FluidSynth from probing audio devices: the host does the playing.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);

    // Shared, because both functions below hold it and `std::function` needs what it stores to be
    // copyable.
    const auto fluid = std::make_shared<Fluid>();
    if (!fluid->settings) return {};
    configure(fluid->settings.get());
    fluid->synth.reset(new_fluid_synth(fluid->settings.get()));
    if (!fluid->synth || !loadSoundFont(fluid->synth.get())) return {};

    return Synthesiser{
        .send = [fluid](const MidiMessage& message) { send(fluid->synth.get(), message); },
        .render =
            [fluid](std::span<float> block) {
                const int frames = static_cast<int>(block.size()) / kStereo;
                // Left samples go to offsets 0, 2, 4 and right ones to 1, 3, 5, which gives the
                // interleaved order of the sound output.
                fluid_synth_write_float(fluid->synth.get(), frames, block.data(), 0, kStereo,
                                        block.data(), 1, kStereo);
            },
    };
}
