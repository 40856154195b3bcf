/*
 * Gathers all the scenario builder's screens and pictures in one resource file and writes it to
 * the medium, followed by the text files.
 */
#include "content/screens/scenario_builder/builder_screens.h"

#include "content/theme/theme.h"
#include "scenario_builder/files/path_kinds.h"

namespace content {

void makeBuilderResources(const Medium& medium) {
    using namespace builder_screens;
    Resources resources("DATA\\QKSCEN.FGI", "PICTS\\", builder::kPathPictures);
    addTheme(resources);

    addBitmaps(resources);
    addMainScreen(resources);
    addArmyEditor(resources);
    addBoxes(resources);
    addFillMap(resources);
    addLists(resources);
    addMapSketch(resources);
    addPictureEditors(resources);
    addSiteEditors(resources);
    addRowEditors(resources);
    addProperties(resources);
    addInformation(resources);

    // Has to follow all the calls above, since it writes what they have added.
    resources.write(medium);
    writeTextFiles(medium);
}

}  // namespace content
