/*
 * Reads a driver file and checks its signature and kind; a missing file counts as an empty one.
 */
#include "platform/sound/driver_file.h"

#include "platform/dos/files.h"

std::optional<DriverFile> readDriverFile(std::string_view path, DriverKind kind) {
    const auto driver = recordAt<DriverFile>(dos::loadFile(path).value_or(Bytes{}));
    if (!driver || driver->signature.view() != kDriverSignature || driver->kind != kind) return {};
    return driver;
}
