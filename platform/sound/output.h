// The host's one audio output, shared by the two drivers. It runs while either is connected.
#pragma once

#include <functional>
#include <span>

enum class SoundSource { Digital, Music };

// Adds its sound to a block of left and right samples in turn, whose full scale is 1.
// It is called with the host's audio lock held.
using SoundRenderer = std::function<void(std::span<float>)>;

constexpr int kStereo = 2;

void connectSound(SoundSource source, SoundRenderer renderer);
void disconnectSound(SoundSource source);
