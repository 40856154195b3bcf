#include "scenario_builder/dialogs/set_commands.h"

#include "common/catalogues.h"
#include "library/files/file.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/list_picker.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/files/set_files.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/view/main_screen.h"

namespace builder {
namespace {

using namespace common;

constexpr std::string_view kNoScenario = "No scenario of this name exists!";
constexpr std::string_view kLocked = "Scenario is locked!";

// A null text is one that the kind has no use for.
struct SetTexts {
    const char* useTitle;
    const char* refusal;
    const char* announcement;
    const char* announcementEnd;
    const char* undefined;
    const char* notInstalled;
    const char* nameTitle;
    const char* namePrompt;
};

// For any kind but terrain.
const SetTexts& textsOf(SetKind kind) {
    static constexpr SetTexts kTexts[] = {
        {.useTitle = "Use Army Set",
         .refusal = "No army set can be associated with it!",
         .announcement = "Using army set \"%s\"",
         .announcementEnd = "with this scenario!",
         .undefined = "No army set is defined.",
         .notInstalled = "The army set is not installed on your hard disk.",
         .nameTitle = "Edit Long Army Set Name",
         .namePrompt = "army set (up to 19 letters)"},
        {.useTitle = "Use City Set",
         .refusal = "No city set can be associated with it!",
         .announcement = "Using city set \"%s\" with this scenario!",
         .undefined = "No city set is defined.",
         .notInstalled = "The city set is not installed on your hard disk.",
         .nameTitle = "Edit Long City Set Name",
         .namePrompt = "city set (up to 19 letters)"},
        {.useTitle = "Use Shield Set",
         .announcement = "Using shield set \"%s\" with this scenario!"}};
    return kTexts[static_cast<int>(kind)];
}

// "army", as its folder is called.
std::string wordFor(SetKind kind) {
    const std::string_view folder = layoutOf(kind).folder;
    return std::string(folder.substr(0, folder.size() - 1));
}

void tell(std::string_view first, const char* second) {
    second ? messageBox(first, second) : messageBox(first);
}

void useSet(SetKind kind) {
    const SetTexts& texts = textsOf(kind);
    if (kind != SetKind::City && !isScenarioInstalled()) return tell(kNoScenario, texts.refusal);
    if (isScenarioLocked()) return tell(kLocked, texts.refusal);
    pickSet(kind, boundSetName(kind), texts.useTitle, [=](const SET_INFO& set) {
        if (!attachSet(kind, set.filename)) return;
        refreshMainScreen(true, true, true);
        tell(strf(texts.announcement, firstLineOf(set.longname)), texts.announcementEnd);
    });
}

void reportDamaged(std::string_view outcome, std::string_view path) {
    messageBox(outcome, strf("%s is missing or damaged.", upperCase(path)));
}

void editLongName(SetKind kind, std::string_view what) {
    using LongName = decltype(SET_INFO::longname);
    const std::string& set = boundSetName(kind);
    if (!requireSetDefined(kind) || checkScenarioLocked(what) || !requireSetInstalled(kind)) return;
    const std::string path = longNamePath(kind, set);
    std::string name = LongName(longSetName(kind, set)).str();
    if (!askString(textsOf(kind).nameTitle, "Type the long name for the", textsOf(kind).namePrompt,
                   name, true, LongName::kMaxLength)) {
        return;
    }
    if (!xFileSaveRecord(path, LongName(name))) {
        return reportUnwritten("The name has not been changed!", path);
    }
    showBusyPointer();
    remakeSetList(kind);
    refreshInfoPanel();
}

void createSet(SetKind kind, std::string_view typed) {
    constexpr std::string_view kRefusal = "It cannot be created!";
    const std::string word = wordFor(kind);
    const std::string set = setIdentifier(typed);
    if (set.empty()) {
        return messageBox(strf("Illegal %s Set Identifier", capitalised(word)), kRefusal);
    }
    if (isSetUsable(kind, set)) {
        return messageBox(strf("That %s Set already exists", capitalised(word)), kRefusal);
    }
    const std::string failure = strf("The %s set has not been created!", word);
    if (kind == SetKind::Army && gArmySetName.empty()) {
        std::puts("CreateArmySet: no army set to copy.");
        return messageBox(failure, "There is no army set to copy.");
    }
    if (const FailedFile missing = missingSetSource(kind)) return reportDamaged(failure, *missing);
    showBusyPointer();
    if (const FailedFile file = makeSetFiles(kind, set)) return reportUnwritten(failure, *file);
    remakeSetList(kind);
    messageBox(strf("The %s set \"%s\" has been created!", word, set));
}

void createSetCommand(SetKind kind) {
    const std::string word = wordFor(kind);
    std::string typed;
    if (askString(strf("Create %s Set", capitalised(word)), "Type the name of the new " + word,
                  "set to create (up to 7 letters)", typed, true, kMaxSetIdentifier)) {
        createSet(kind, typed);
    }
}

}  // namespace

void createArmySetCommand() { createSetCommand(SetKind::Army); }
void createCitySetCommand() { createSetCommand(SetKind::City); }

void useArmySet() { useSet(SetKind::Army); }
void useCitySet() { useSet(SetKind::City); }
void useShieldSet() { useSet(SetKind::Shield); }

void editLongArmySetName() { editLongName(SetKind::Army, "armies"); }
void editLongCitySetName() { editLongName(SetKind::City, "cities"); }

bool requireSetDefined(SetKind kind) {
    if (!boundSetName(kind).empty()) return true;
    messageBox(textsOf(kind).undefined, "Create a new one first!");
    return false;
}

bool requireSetInstalled(SetKind kind) {
    if (xFileExists(longNamePath(kind, boundSetName(kind)))) return true;
    messageBox(textsOf(kind).notInstalled, "It must be installed before you can edit it.");
    return false;
}

bool requireSheets(SetKind kind) {
    const FailedFile sheet = loadSheets(kind);
    if (sheet) reportDamaged("The pictures cannot be edited!", *sheet);
    return !sheet;
}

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
