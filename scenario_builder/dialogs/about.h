// What the builder tells of itself and of the machine.
#pragma once

namespace builder {

void showAbout();
void showSysInfo();

}  // namespace builder
