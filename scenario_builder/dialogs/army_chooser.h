// The dialog in which the army picture editor takes over a picture from any army set.
#pragma once

namespace builder {

// Opens it on the set that it showed last, with a type chosen.
void initArmyChoose(int type);

}  // namespace builder
