#pragma once

#include "content/toolkit/medium.h"

namespace content {

// VEXA3.ERR, whose line n tells the user about library error n.
void makeErrorTexts(const Medium& medium);

}  // namespace content
