/*
 * Answers questions about the hardware and discs from one shared table of probe values, filled on
 * first use and open to change afterwards, and from the mounted drives.
 */
#include "platform/dos/machine.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace dos {
namespace {

constexpr int kExtensionsMajor = 2;
constexpr int kExtensionsMinor = 23;

Probes probeHost() {
    Probes host;
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) host.processorFamily = eax >> 8 & 15;
#endif
    return host;
}

}  // namespace

Probes& probes() {
    static Probes answers = probeHost();
    return answers;
}

CdExtensions cdExtensions() {
    if (probes().cdExtensions) return *probes().cdExtensions;
    CdExtensions found;
    // Counts down, so the CD drive found last has the lowest number: with CDs at 3 and 5, it ends
    // with a count of 2 and a first drive of 3.
    for (int drive = kDriveCount - 1; drive >= 0; --drive) {
        if (driveKind(drive) != DriveKind::Cd) continue;
        found = {found.driveCount + 1, drive, kExtensionsMajor, kExtensionsMinor};
    }
    return found;
}

std::optional<Disc> queryDisc(int drive) {
    const std::optional<DriveKind> kind = driveKind(drive);
    if ((kind != DriveKind::Cd && kind != DriveKind::Removable) || !diskSpace(drive)) {
        return std::nullopt;
    }
    return Disc{1, 1};
}

}  // namespace dos
