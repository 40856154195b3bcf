#pragma once

#include <stdexcept>

#include "platform/base/text.h"

namespace content {

// Fails the making of the medium, and with it the build, unless the condition holds.
template <class... Args>
void require(bool condition, const char* complaint, const Args&... args) {
    if (!condition) throw std::runtime_error(strf(complaint, args...));
}

}  // namespace content
