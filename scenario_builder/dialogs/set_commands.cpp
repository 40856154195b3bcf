#include "scenario_builder/dialogs/set_commands.h"

#include "common/catalogues.h"
#include "library/files/file.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/list_picker.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/view/main_screen.h"

namespace builder {
namespace {

using namespace common;

constexpr std::string_view kNoScenario = "No scenario of this name exists!";
constexpr std::string_view kLocked = "Scenario is locked!";

// "army", as its folder is called.
std::string wordFor(SetKind kind) {
    const std::string_view folder = layoutOf(kind).folder;
    return std::string(folder.substr(0, folder.size() - 1));
}

void refuseSet(SetKind kind, std::string_view reason) {
    if (kind == SetKind::Shield) return messageBox(reason);
    messageBox(reason, strf("No %s set can be associated with it!", wordFor(kind)));
}

void announceSet(SetKind kind, const SET_INFO& set) {
    const std::string text = strf("Using %s set \"%s\"", wordFor(kind), firstLineOf(set.longname));
    if (kind == SetKind::Army) return messageBox(text, "with this scenario!");
    messageBox(text + " with this scenario!");
}

void useSet(SetKind kind) {
    if (kind != SetKind::City && !isScenarioInstalled()) return refuseSet(kind, kNoScenario);
    if (isScenarioLocked()) return refuseSet(kind, kLocked);
    const std::string title = strf("Use %s Set", capitalised(wordFor(kind)));
    pickSet(kind, boundSetName(kind), title, [kind](const SET_INFO& set) {
        if (!attachSet(kind, set.filename)) return;
        refreshMainScreen(true, true, true);
        announceSet(kind, set);
    });
}

void editLongName(SetKind kind, std::string_view what) {
    using LongName = decltype(SET_INFO::longname);
    const std::string word = wordFor(kind);
    const std::string& set = boundSetName(kind);
    if (set.empty()) {
        return messageBox(strf("No %s set is defined.", word), "Create a new one first!");
    }
    if (checkScenarioLocked(what)) return;
    const std::string path = longNamePath(kind, set);
    if (!xFileExists(path)) {
        return messageBox(strf("The %s set is not installed on your hard disk.", word),
                          "It must be installed before you can edit it.");
    }
    std::string name = LongName(longSetName(kind, set)).str();
    if (!askString(strf("Edit Long %s Set Name", capitalised(word)), "Type the long name for the",
                   strf("%s set (up to 19 letters)", word), name, true, LongName::kMaxLength)) {
        return;
    }
    if (!xFileSaveRecord(path, LongName(name))) {
        return reportUnwritten("The name has not been changed!", path);
    }
    showBusyPointer();
    remakeSetList(kind);
    refreshInfoPanel();
}

}  // namespace

void useArmySet() { useSet(SetKind::Army); }
void useCitySet() { useSet(SetKind::City); }
void useShieldSet() { useSet(SetKind::Shield); }

void editLongArmySetName() { editLongName(SetKind::Army, "armies"); }
void editLongCitySetName() { editLongName(SetKind::City, "cities"); }

bool attachSet(SetKind kind, std::string_view set) {
    const std::string refusal = strf("That %s set cannot be used!", wordFor(kind));
    if (!isSetUsable(kind, set)) {
        messageBox(refusal, "Some of its files are missing.");
        return false;
    }
    const std::string path = scenarioPath(layoutOf(kind).nameFile);
    if (!writeNameFile(path, set)) {
        reportUnwritten(refusal, path);
        return false;
    }
    loadScenarioSets();
    return true;
}

}  // namespace builder
