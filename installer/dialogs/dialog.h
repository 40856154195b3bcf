#pragma once

#include <string>

#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "installer/ids.h"
#include "library/vexa3.h"

namespace installer {

// The callbacks of a dialog whose one button closes it.
void closeOnlyLegal();
int closeOnlyEvent(const xEVENT& event);

// Shows the busy pointer until the main loop runs again.
void showBusy();

bool isOnCD(std::string_view path);

}  // namespace installer
