// The scenario builder in a complete installation, with the steps that its tests share.
#pragma once

#include "scenario_builder/builder.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/model/scenario.h"
#include "scenario_builder/model/tools.h"
#include "tests/support/rig.h"

namespace builder {

class BuilderFixture : public rig::Rig {
protected:
    BuilderFixture() { installGame(); }

    void startBuilder(const Arguments& arguments = {}) { start(run, arguments); }

    // Starts the builder and creates "Isles", all water.
    void startWithScenario();

    using Rig::chooseMenu;
    void chooseMenu(Command command) { chooseMenu(static_cast<int>(command)); }

    // --- Boxes ---

    // The lines of the message box on top, joined by " / "; empty when there is none.
    static std::string shownMessage();
    void dismiss();

    // Dismisses one message after another, and gives them in order.
    std::vector<std::string> dismissAll();

    // Answer the yes/no box and the string box.
    void answer(bool yes);
    void answerWith(std::string_view text);

    // Chooses a text in the list of the picker or of the scenario list, and confirms.
    void pick(std::string_view entry);

    // --- Scenarios. Each of these leaves no message open. ---

    void createScenario(std::string_view name);
    void saveScenario();
    void openScenario(std::string_view listName);
    SCNFILE savedScenario(std::string_view name) const;

    // --- The map, by its squares ---

    // Brings a square into view if it is not, and gives its middle on the screen.
    Point pointOf(Point square);
    static Point overviewPointOf(Point square);

    void selectTool(Tool tool);
    void paint(Tool tool, Point square);
    void inspect(Point square);
};

}  // namespace builder
