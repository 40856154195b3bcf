/*
 * Turns the driver's status codes into a bool or a pointer. A success leaves _eecode untouched, so
 * it tells something only straight after a call that failed.
 */
#include "library/emm/driver_calls.h"

int _eecode = 0;

namespace {

bool succeeded(ems::Status status) {
    if (status != ems::kDone) _eecode = status;
    return status == ems::kDone;
}

}  // namespace

int mtEVersion() {
    const ems::Driver& driver = ems::driver();
    // Each nibble holds one part of the version: 0x32 gives 3 x 10 + 2 = 32.
    return driver.present ? (driver.version >> 4) * 10 + (driver.version & 15) : 0;
}

int mtENumPages() { return ems::unallocatedPages(); }

bool mtEAlloc(int& handle, int pages) { return succeeded(ems::allocate(pages, handle)); }

bool mtEFree(int handle) { return succeeded(ems::release(handle)); }

std::uint8_t* mtEMap(int handle, int logical, int physical) {
    return succeeded(ems::map(handle, {logical, physical})) ? mtEPhysPtr(physical) : nullptr;
}

bool mtEMapM(int handle, std::span<const ems::Mapping> mappings) {
    return succeeded(ems::mapMultiple(handle, mappings));
}

std::uint8_t* mtEPageFrameAddr() { return ems::frame(); }

std::uint8_t* mtEPhysPtr(int physical) { return ems::frame() + physical * ems::kPageSize; }
