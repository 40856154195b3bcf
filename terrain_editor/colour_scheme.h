// The colour scheme dialog: the type, the colours and the pattern of one scheme.
#pragma once

#include <functional>
#include <string_view>

#include "common/records.h"

namespace terrain {

// Edits a copy of the scheme, which after OK goes to the callback with the dialog closed.
void initColors(std::string_view title, const common::COLORSCHEME& scheme,
                std::function<void(const common::COLORSCHEME&)> setColorScheme);

}  // namespace terrain
