// The army picture editor: one type's picture in its ten variants.
#pragma once

#include <string_view>

namespace builder {

// Over the army set editor. What is kept reaches the sheets in memory only.
void editArmyPicture(int type, std::string_view name);

// From the menu, with a save prompt of its own.
void editBoatPicture();

// For the army type chooser: replaces a variant by a type's picture on the chooser's sheet. The
// last variant also renews the working picture.
void copyArmyPictureVariant(int variant, int type);

// Redraws the zoomed picture and renders it into the variants that are being edited.
void drawArmyPictures();

}  // namespace builder
