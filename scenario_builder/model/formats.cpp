/*
 * Collects the conversion letters of a printf-style format in order: "%s: %3d%%" gives "sd".
 */
#include "scenario_builder/model/formats.h"

namespace builder {

std::string conversionsOf(std::string_view format) {
    constexpr std::size_t kLongestWidth = 2;
    std::string letters;
    for (std::size_t at = format.find('%'); at != format.npos; at = format.find('%', at + 1)) {
        if (format.substr(++at).starts_with('%')) continue;
        const std::size_t width = format.find_first_not_of("-0", at);
        at = format.find_first_not_of("0123456789", width);
        // An unfinished conversion or a width over two digits ends the result with '?'.
        if (at == format.npos || at - width > kLongestWidth) return letters + '?';
        letters += format[at];
    }
    return letters;
}

}  // namespace builder
