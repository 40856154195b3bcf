/*
 * Turns the installer's two card tables into driver files on the medium, then writes the music
 * loader and its adapter, which need no loop.
 */
#include "content/show/drivers.h"

#include "installer/sound_cards.h"
#include "platform/sound/digital.h"
#include "platform/sound/driver_file.h"

namespace content {

void makeSoundDrivers(const Medium& medium) {
    const auto write = [&](std::string_view name, const DriverFile& driver) {
        // An entry whose driver name is kNoSound gets no file, in either table.
        if (name != kNoSound) medium.write(strf("%s%s", kSoundFolder, name), bytesOf(driver));
    };
    for (const installer::FX& card : installer::fx) {
        // A card with a DMA channel can back-fill: a DMA of 1 sets the flag, while 0 leaves the
        // capabilities at 0.
        write(card.Driver, {.description = strf("Effects: %s\r\n", card.Name),
                            .kind = DriverKind::Digital,
                            .capabilities = card.DMA != 0 ? kCanBackFill : 0,
                            .port = card.Port,
                            .irq = card.IRQ,
                            .dma = card.DMA});
    }
    for (const installer::MUSIC& card : installer::music) {
        write(card.Driver,
              {.description = strf("Music: %s\r\n", card.Name), .kind = DriverKind::Music});
    }
    write(kMusicLoaderFile, {.description = "Music loader\r\n",
                             .kind = DriverKind::MusicLoader,
                             .port = installer::kNoMidiPort});
    write(kMusicAdapterFile, {.description = "Music adapter\r\n", .kind = DriverKind::Adapter});
}

}  // namespace content
