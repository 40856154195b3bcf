#include "tests/scenario_builder/builder_fixture.h"

namespace builder {
using MainScreen = BuilderFixture;

TEST_F(MainScreen, ImportsTheExampleMap) {
    startBuilder();
    snapshot("start");
    createScenario("Isles");
    chooseMenu(Command::ImportMap);
    answerWith("example");
    paint(Tool::City, {56, 78});
    paint(Tool::Ruin, {54, 76});
    snapshot("main");
    EXPECT_EQ(shownText(ids::main_screen::kCityCount), "1");
}

}  // namespace builder
