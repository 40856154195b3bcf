// What turns the music driver's notes into sound. A program that wants music heard plugs one in.
#pragma once

#include <functional>
#include <optional>

#include "platform/sound/output.h"
#include "platform/sound/xmi.h"

struct Synthesiser {
    std::function<void(const MidiMessage&)> send;
    std::function<void(std::span<float>)> render;  // overwrites a block of the sound output
};

// Asked whenever the music driver starts. Without a synthesiser the music keeps time in silence.
using SynthesiserMaker = std::function<std::optional<Synthesiser>()>;
void plugInSynthesiser(SynthesiserMaker maker);

// FluidSynth with the system's General MIDI sound font; nothing when there is no such font.
// Only programs that link the `synthesiser` library have it.
std::optional<Synthesiser> makeSystemSynthesiser();
