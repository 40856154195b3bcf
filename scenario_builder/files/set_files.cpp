/*
 * Saves the bound army or city set in place, or copies it under a new name. Each part of a set
 * comes either from memory, when its change flag is set, or from its files: `writeChanges` handles
 * the first and `sourcesOf` lists the second, using the same flags, so the two together make up a
 * full copy. The flags are cleared by `bindSet`, which runs only after a successful commit, so a
 * failed save leaves the changes pending.
 */
#include "scenario_builder/files/set_files.h"

#include "common/catalogues.h"
#include "common/id_range.h"
#include "common/resource_ids.h"
#include "library/vexa3.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/bitmaps.h"

namespace builder {
namespace {

using namespace common;
using namespace ids::bitmap;

IdRange sheetsOf(SetKind kind) {
    if (kind == SetKind::Army) return {kFirstArmySheet, kArmySheetCount};
    // Every kind but the army is treated as a city set.
    return {kFirstCitySheet, kCitySheetCount};
}

// City sheet 2 ends in "2.pcx". Army sheets are numbered likewise, except the extra one, which
// ends in "s.pcx".
std::string sheetEnding(SetKind kind, int sheet) {
    return (kind == SetKind::Army ? armySheetEnding(sheet) : std::to_string(sheet)) + ".pcx";
}

std::string setPath(SetKind kind, std::string_view set, std::string_view ending) {
    return std::string(layoutOf(kind).folder) + fileOfSet(set, ending);
}

void writeSheets(SetKind kind, std::string_view set, xFileTransaction& transaction) {
    // The sheets are saved under their own palette. The loop never returns early, so the game
    // palette comes back even after a failed sheet.
    xSetPal(kSheetPalette);
    for (int sheet = 0; sheet < sheetsOf(kind).count; ++sheet) {
        const int id = sheetsOf(kind)[sheet];
        const std::string path = setPath(kind, set, sheetEnding(kind, sheet));
        const std::optional<xBITMAP> bitmap = xGetBmap(id);
        // A sheet that is not in memory stops the save just as a failed write does. The bitmap's
        // size is needed for the inclusive corners, so it is checked first.
        if (!bitmap || xMakePCXBM(id, path, 0, 0, bitmap->width - 1, bitmap->height - 1) != 0) {
            transaction.fail(path);
        }
    }
    xSetPal(kGamePalette);
}

void saveArmyPictures(std::string_view set, xFileTransaction& transaction) {
    writeSheets(SetKind::Army, set, transaction);
}

void writeChanges(SetKind kind, std::string_view set, xFileTransaction& transaction) {
    // A city set has no records here, only pictures.
    if (kind == SetKind::City) {
        if (gCityPicturesChanged) writeSheets(kind, set, transaction);
        return;
    }
    if (gArmyDataChanged && !saveArmyData(set)) {
        transaction.fail(setPath(SetKind::Army, set, kArmyRecordsEnding));
    }
    if (gArmyPicturesChanged) saveArmyPictures(set, transaction);
}

void bindSet(SetKind kind, std::string_view set) {
    kind == SetKind::Army ? bindArmySet(set) : bindCitySet(set);
}

struct SourceFile {
    std::string ending;
    std::string path;
};

SourceFile boundSetFile(SetKind kind, std::string_view ending) {
    return {std::string(ending),
            kindFilePath(pathKindOf(kind), fileOfSet(boundSetName(kind), ending))};
}

// Without what comes from memory, whose files may be gone: that is why a save can fail.
std::vector<SourceFile> sourcesOf(SetKind kind) {
    // One flag covers all sheets of a set: once any is changed, `writeSheets` writes every one
    // from memory, so none is listed as a source.
    const bool inMemory = kind == SetKind::Army ? gArmyPicturesChanged : gCityPicturesChanged;
    std::vector<SourceFile> sources;
    for (int sheet = 0; !inMemory && sheet < sheetsOf(kind).count; ++sheet) {
        sources.push_back(boundSetFile(kind, sheetEnding(kind, sheet)));
        // With no city set bound, the sheets come from the pictures folder as cityset0.pcx and so
        // on. The ending stays "0.pcx", so the copy is named like any other set.
        if (kind == SetKind::City && gCitySetName.empty()) {
            sources.back().path = kindFilePath(kPathPictures, strf("cityset%d.pcx", sheet));
        }
    }
    if (kind == SetKind::Army) {
        if (!gArmyDataChanged) sources.push_back(boundSetFile(kind, kArmyRecordsEnding));
        // The builder has no use for a tenth numbered sheet, but some sets bring one.
        const SourceFile tenth = boundSetFile(kind, "9.pcx");
        if (xFileExists(tenth.path)) sources.push_back(tenth);
    }
    return sources;
}

}  // namespace

std::string setIdentifier(std::string_view typed) {
    // Cut to seven characters first and put in lower case, so the list below needs no capitals.
    // "eLVES 2" becomes "elves 2", is cut at the space and ends as "Elves". A text that starts
    // with another character gives an empty name.
    const std::string name = lowerCase(typed.substr(0, kMaxSetIdentifier));
    return capitalised(
        name.substr(0, name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789")));
}

FailedFile loadSheets(SetKind kind) {
    for (int sheet = 0; sheet < sheetsOf(kind).count; ++sheet) {
        // Loads by slot number, so it relies on the file names that `bindArmySet` or `bindCitySet`
        // gave the slots. The path returned on failure is the one in the game folder, even if the
        // sheet was sought on the CD.
        if (xLoadPic(sheetsOf(kind)[sheet]) != kNoError) {
            return setPath(kind, boundSetName(kind), sheetEnding(kind, sheet));
        }
    }
    return std::nullopt;
}

FailedFile writeSet(SetKind kind) {
    xFileTransaction transaction;
    writeChanges(kind, boundSetName(kind), transaction);
    if (FailedFile failure = commit(transaction)) return failure;
    // Binding the same set again clears its change flags and rereads army records from the new
    // file. Done before the commit, it would lose the changes if that failed.
    bindSet(kind, boundSetName(kind));
    return std::nullopt;
}

FailedFile missingSetSource(SetKind kind) {
    for (const SourceFile& source : sourcesOf(kind)) {
        if (!xFileExists(source.path)) return source.path;
    }
    return std::nullopt;
}

FailedFile makeSetFiles(SetKind kind, std::string_view set) {
    const SetLayout& layout = layoutOf(kind);
    xFileTransaction transaction;
    // The folder of the kind is made before the set's own folder inside it.
    xFileMakeDir(layout.folder);
    xFileMakeDir(std::string(layout.folder).append(set));
    for (const SourceFile& source : sourcesOf(kind)) {
        xFileCopy(source.path, setPath(kind, set, source.ending));
    }
    writeChanges(kind, set, transaction);
    // The long name starts out the same as the folder name.
    xFileSaveRecord(longNamePath(kind, set), decltype(SET_INFO::longname)(set));
    // The name file goes into the scenario's folder in the game folder, so a scenario that is only
    // on the CD is passed over as well as a locked one.
    if (isScenarioInstalled() && !isScenarioLocked()) {
        const std::string nameFile = scenarioPath(layout.nameFile);
        if (!writeNameFile(nameFile, set)) transaction.fail(nameFile);
    }
    // The catalogue lists the new set from the moment it is there.
    remakeSetList(kind);
    if (FailedFile failure = commit(transaction)) return failure;
    // Only a committed copy is bound. After a failure the former set stays bound with its changes.
    bindSet(kind, set);
    return std::nullopt;
}

}  // namespace builder
