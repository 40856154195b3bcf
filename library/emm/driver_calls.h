// The calls into the expanded-memory driver. One that fails leaves the driver's code in `_eecode`.
#pragma once

#include "platform/ems/ems.h"

extern int _eecode;

// Major x 10 + minor; 0 without a driver.
int mtEVersion();

int mtENumPages();  // those not yet allocated
bool mtEAlloc(int& handle, int pages);
bool mtEFree(int handle);

// The frame page's address, or null.
std::uint8_t* mtEMap(int handle, int logical, int physical);
bool mtEMapM(int handle, std::span<const ems::Mapping> mappings);

std::uint8_t* mtEPageFrameAddr();
std::uint8_t* mtEPhysPtr(int physical);
