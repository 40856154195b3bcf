#include "content/screens/scenario_builder/builder_screens.h"

#include "content/theme/theme.h"

namespace content {

void makeBuilderResources(const Medium& medium) {
    using namespace builder_screens;
    constexpr int kPictsKind = 7;
    Resources resources("DATA\\QKSCEN.FGI", "PICTS\\", kPictsKind);
    addTheme(resources);

    addBoxes(resources);
    addFillMap(resources);

    resources.write(medium);
}

}  // namespace content
