/*
 * Mixes the connected renderers into one float block, converts it to 16-bit samples, and starts or
 * stops the host's audio with the first and last connection.
 */
#include "platform/sound/output.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/host/host.h"

namespace {

constexpr float kFullScale = 32767;

std::array<SoundRenderer, 2> l_renderers;
std::vector<float> l_block;

bool anyConnected() { return l_renderers[0] || l_renderers[1]; }

void render(std::span<std::int16_t> out) {
    // Cleared for each block, because the renderers add to it.
    l_block.assign(out.size(), 0);
    for (const SoundRenderer& renderer : l_renderers) {
        if (renderer) renderer(l_block);
    }
    // Two loud sources can sum to 1.4, which is cut to 1 and becomes 32767 instead of overflowing.
    std::ranges::transform(l_block, out.begin(), [](float level) {
        return static_cast<std::int16_t>(std::clamp(level, -1.0F, 1.0F) * kFullScale);
    });
}

}  // namespace

void connectSound(SoundSource source, SoundRenderer renderer) {
    const bool wasRunning = anyConnected();
    {
        const host::AudioLock lock;
        l_renderers[static_cast<int>(source)] = std::move(renderer);
    }
    if (!wasRunning && anyConnected()) host::startAudio(render);
    if (wasRunning && !anyConnected()) host::stopAudio();
}

void disconnectSound(SoundSource source) { connectSound(source, nullptr); }
