/*
 * Carries out the commands that bind a set to the scenario, rename a set or create one, and
 * supplies the checks and the saving that editors of a bound set need. One table holds the wording
 * of each kind, so the commands differ only in the SetKind they pass to useSet, editLongName or
 * createSet. Those run their checks first, and a check that fails has already told the user why,
 * so the caller simply returns. Files are touched only after the checks pass. attachSet writes the
 * scenario's name file and then has the sets loaded again, and useSet redraws the main screen once
 * that has worked.
 */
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
    const char* createTitle;
    const char* createPrompt;
    const char* illegal;
    const char* taken;
    const char* created;
};

// For any kind but terrain.
const SetTexts& textsOf(SetKind kind) {
    // The row is picked by the number of the kind, so the rows must keep the order army, city,
    // shield, and a terrain kind would index past the end. Texts that a row leaves out are null,
    // which is why tell takes a pointer.
    static constexpr SetTexts kTexts[] = {
        {.useTitle = "Use Army Set",
         .refusal = "No army set can be associated with it!",
         .announcement = "Using army set \"%s\"",
         .announcementEnd = "with this scenario!",
         .undefined = "No army set is defined.",
         .notInstalled = "The army set is not installed on your hard disk.",
         .nameTitle = "Edit Long Army Set Name",
         .namePrompt = "army set (up to 19 letters)",
         .createTitle = "Create Army Set",
         .createPrompt = "Type the name of the new army",
         .illegal = "Illegal Army Set Identifier",
         .taken = "That Army Set already exists",
         .created = "The army set \"%s\" has been created!"},
        {.useTitle = "Use City Set",
         .refusal = "No city set can be associated with it!",
         .announcement = "Using city set \"%s\" with this scenario!",
         .undefined = "No city set is defined.",
         .notInstalled = "The city set is not installed on your hard disk.",
         .nameTitle = "Edit Long City Set Name",
         .namePrompt = "city set (up to 19 letters)",
         .createTitle = "Create City Set",
         .createPrompt = "Type the name of the new city",
         .illegal = "Illegal City Set Identifier",
         .taken = "That City Set already exists",
         .created = "The city set \"%s\" has been created!"},
        {.useTitle = "Use Shield Set",
         .announcement = "Using shield set \"%s\" with this scenario!"}};
    return kTexts[static_cast<int>(kind)];
}

// "army", as its folder is called.
std::string wordFor(SetKind kind) {
    // Drops the last character of the folder name, so each layout's folder must end in exactly one
    // character that is not part of the word.
    const std::string_view folder = layoutOf(kind).folder;
    return std::string(folder.substr(0, folder.size() - 1));
}

// Shows one line when there is no second one. The null must be caught here, because a string_view
// cannot be built from a null pointer. Shield sets have no refusal, and only army sets have an
// announcementEnd.
void tell(std::string_view first, const char* second) {
    second ? messageBox(first, second) : messageBox(first);
}

void useSet(SetKind kind) {
    const SetTexts& texts = textsOf(kind);
    if (kind != SetKind::City && !isScenarioInstalled()) return tell(kNoScenario, texts.refusal);
    if (isScenarioLocked()) return tell(kLocked, texts.refusal);
    // The capture by value copies the kind and the row of texts, so the callback keeps no tie to
    // this call's frame and can run after it has returned.
    pickSet(kind, boundSetName(kind), texts.useTitle, [=](const SET_INFO& set) {
        // A shield set is known by its catalogue file name as it stands, while the other kinds
        // have their set name worked out from it.
        const std::string name =
            kind == SetKind::Shield ? set.filename.str() : setNameOf(set.filename);
        // attachSet has already explained the failure, and the screen still matches the set in
        // use, so there is nothing to redraw.
        if (!attachSet(kind, name)) return;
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
    // The order matters: requireSetInstalled builds a path from the bound name, so that name must
    // be known to exist first. The first check that fails shows its message and stops the others
    // from running.
    if (!requireSetDefined(kind) || checkScenarioLocked(what) || !requireSetInstalled(kind)) return;
    const std::string path = longNamePath(kind, set);
    std::string name = LongName(longSetName(kind, set)).str();
    if (!askString(textsOf(kind).nameTitle, "Type the long name for the", textsOf(kind).namePrompt,
                   name, true, LongName::kMaxLength)) {
        return;
    }
    // The name and the catalogue that shows it change together.
    xFileTransaction transaction;
    // The list is remade only once the new name is saved, since it is to show that name. The
    // result of remakeSetList is not looked at here, so a failure there can only come to light
    // through commit. A failed save is handed to the transaction as well, which lets the one
    // report below serve both cases.
    if (xFileSaveRecord(path, LongName(name))) {
        showBusyPointer();
        remakeSetList(kind);
    } else {
        transaction.fail(path);
    }
    if (!transaction.commit()) {
        return reportUnwritten("The name has not been changed!", transaction.failedPath());
    }
    refreshInfoPanel();
}

void createSet(SetKind kind, std::string_view typed) {
    constexpr std::string_view kRefusal = "It cannot be created!";
    const SetTexts& texts = textsOf(kind);
    const std::string set = setIdentifier(typed);
    // The typed text may leave nothing that can serve as an identifier, so the test is made on the
    // result and not on what was typed.
    if (set.empty()) return messageBox(texts.illegal, kRefusal);
    // A set that has lost a file is still somebody's work.
    if (isSetUsable(kind, set) || xFileExists(longNamePath(kind, set))) {
        return messageBox(texts.taken, kRefusal);
    }
    const std::string failure = strf("The %s set has not been created!", wordFor(kind));
    // An army set is copied from the bound one, so without a bound name there is no source to look
    // for. This has to come before missingSetSource, which reports a file and could not explain
    // this case.
    if (kind == SetKind::Army && gArmySetName.empty()) {
        std::fputs("CreateArmySet: no army set to copy.\n", stdout);
        return messageBox(failure, "There is no army set to copy.");
    }
    // A FailedFile holds a path when something went wrong and is empty on success, so the
    // condition is true on failure. Sources are checked before makeSetFiles begins, so a missing
    // one is reported before any file of the new set is made.
    if (const FailedFile missing = missingSetSource(kind)) return reportDamaged(failure, *missing);
    showBusyPointer();
    if (const FailedFile file = makeSetFiles(kind, set)) return reportUnwritten(failure, *file);
    messageBox(strf(texts.created, set));
}

void CreateArmySet(std::string_view typed) { createSet(SetKind::Army, typed); }
void createCitySet(std::string_view typed) { createSet(SetKind::City, typed); }

void askNewSet(SetKind kind, void (*create)(std::string_view typed)) {
    std::string typed;
    // The box limits the length, but createSet still turns the text into an identifier and checks
    // it. Nothing is created when askString returns false.
    if (askString(textsOf(kind).createTitle, textsOf(kind).createPrompt,
                  "set to create (up to 7 letters)", typed, true, kMaxSetIdentifier)) {
        create(typed);
    }
}

}  // namespace

void createArmySetCommand() { askNewSet(SetKind::Army, CreateArmySet); }
void createCitySetCommand() { askNewSet(SetKind::City, createCitySet); }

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
    // Goes by the long name file alone, so true does not mean that the set is whole. Call it after
    // requireSetDefined, as the path needs a bound name.
    if (xFileExists(longNamePath(kind, boundSetName(kind)))) return true;
    messageBox(textsOf(kind).notInstalled, "It must be installed before you can edit it.");
    return false;
}

bool requireSheets(SetKind kind) {
    const FailedFile sheet = loadSheets(kind);
    if (sheet) reportDamaged("The pictures cannot be edited!", *sheet);
    return !sheet;
}

bool saveSet(SetKind kind, std::string_view failure) {
    showBusyPointer();
    const FailedFile file = writeSet(kind);
    if (!file) return true;
    reportUnwritten(failure, *file);
    // The kind must have a createTitle, which rules out shields. For an army set the second line
    // ends "keep them with Create Army Set."
    messageBox("Your changes last while this set stays in use.",
               strf("Save it again, or keep them with %s.", textsOf(kind).createTitle));
    return false;
}

bool attachSet(SetKind kind, std::string_view set) {
    const std::string refusal = strf("That %s set cannot be used!", wordFor(kind));
    // Tested before the name file is written, so the scenario never comes to name a set that
    // failed this test.
    if (!isSetUsable(kind, set)) {
        messageBox(refusal, "Some of its files are missing.");
        return false;
    }
    const std::string path = scenarioPath(layoutOf(kind).nameFile);
    if (!writeNameFile(path, set)) {
        reportUnwritten(refusal, path);
        return false;
    }
    // No name is passed on, so the name file must be written by now for the new set to be picked
    // up.
    loadScenarioSets();
    return true;
}

}  // namespace builder
