// The installer's resources and the other files of its folder.
#pragma once

#include "content/theme/form.h"

namespace content {

// INST\INST.FGI with its pictures, the sound tests and READ.ME.
void makeInstaller(const Medium& medium);

// The disc's catalogues and the install scripts. Both list what is on the medium by now.
void makeInstallScripts(const Medium& medium);

namespace installer_screens {

inline Form lightDialog(Resources& resources, int id, int width, int height) {
    return Form(resources, {.id = id, .width = width, .height = height, .skin = kLightSkin});
}

// The picture at the top of the main screen, with the game's name.
Canvas banner(int width, int height);

void addMainScreen(Resources& resources);
void addSetUpDialogs(Resources& resources);
void addLibrarianDialogs(Resources& resources);

void writeSoundTests(const Medium& medium);
void writeNotes(const Medium& medium);

}  // namespace installer_screens
}  // namespace content
