#include "platform/kit/kit.h"

int fg_getclock() { return static_cast<int>(host::now() / host::kTick); }

// A stall unit is the unit of the host's clock.
int fg_measure() { return static_cast<int>(host::kTick.count()); }
void fg_stall(int units) { host::sleepUntil(host::now() + host::Time{units}); }

void fg_waitfor(int ticks) { host::sleepUntil((fg_getclock() + ticks) * host::kTick); }
