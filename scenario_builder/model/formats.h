// Formats that come from data files, and so cannot be trusted.
#pragma once

#include "platform/base/text.h"

namespace builder {

// The letters of a format's conversions in order, "ds" for "%3d %s". Whatever is more than flags,
// a width of up to two digits and a letter yields a letter that no sound format has.
std::string conversionsOf(std::string_view format);

// `strf` with the wanted format if it holds exactly the conversions of the plain one, else with
// that.
template <class... Args>
std::string formatOr(std::string_view wanted, const char* plain, const Args&... args) {
    const bool sound = conversionsOf(wanted) == conversionsOf(plain);
    return strf(sound ? std::string(wanted).c_str() : plain, args...);
}

}  // namespace builder
