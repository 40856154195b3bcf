// The city picture editor: every side's city, razed city and tower in the bound city set.
#pragma once

namespace builder {

void editCitySet();

}  // namespace builder
