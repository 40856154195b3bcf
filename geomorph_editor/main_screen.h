#pragma once

namespace geomorph {

// 0 or an error number.
int initMain();

}  // namespace geomorph
