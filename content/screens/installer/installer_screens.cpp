/*
 * Builds the installer's resource file from the shared and the installer's own dialogs, then
 * writes the sound tests and notes beside it.
 */
#include "content/screens/installer/installer_screens.h"

#include "content/screens/shared_dialogs.h"
#include "installer/ids.h"

namespace content {

// The installer has its own constant for the panel colour. The build stops if the two drift apart.
static_assert(kLightSkin.face == installer::ids::kPanelColour);

void makeInstaller(const Medium& medium) {
    using namespace installer_screens;
    Resources resources(std::string(installer::ids::kResourceFile), "INST\\");
    addSharedResources(resources, common::kInstallerDialogs, kLightSkin);
    addMainScreen(resources);
    addSetUpDialogs(resources);
    addLibrarianDialogs(resources);
    // Everything for the file must have been added by now.
    resources.write(medium);
    writeSoundTests(medium);
    writeNotes(medium);
}

}  // namespace content
