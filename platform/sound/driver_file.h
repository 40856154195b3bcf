// The files of the SOUND folder. They are data and never run: each says what kind of driver it
// stands for and keeps the settings that the sound set-up patches into it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/base/fields.h"

enum class DriverKind : std::uint8_t { Digital = 1, Music = 2, MusicLoader = 3, Adapter = 4 };

constexpr std::string_view kDriverSignature = "Vexa3 sound driver\r\n";
constexpr int kDriverSettingsOffset = 262;

struct DriverFile {
    Text<24> signature = kDriverSignature;
    Text<235> description;
    DriverKind kind = DriverKind::Digital;
    UInt16 capabilities;  // of a digital driver
    Int16 port;           // in the music loader the MIDI port, -1 for none
    Int16 irq;
    Int16 dma;
};
static_assert(sizeof(DriverFile) == 268 && offsetof(DriverFile, port) == kDriverSettingsOffset);

// Nothing for a file that is missing or is no driver of that kind.
std::optional<DriverFile> readDriverFile(std::string_view path, DriverKind kind);
