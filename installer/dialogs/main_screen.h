#pragma once

namespace installer {

// Looks for the install source and opens the main screen. 0 or an error number.
int initMain();

}  // namespace installer
