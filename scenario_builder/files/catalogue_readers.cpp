/*
 * Reads the catalogues that list the installed sets and the scenarios, either from start to end
 * through an open handle or one entry at a time by number. The public functions for each kind only
 * pass their SetKind or record to shared helpers, and readersOf gathers them in a table for code
 * that chooses the kind at run time.
 */
#include "scenario_builder/files/catalogue_readers.h"

#include "common/catalogues.h"

namespace builder {
namespace {

using namespace common;

std::string pathOf(SetKind kind) { return listPath(layoutOf(kind).catalogue, usableListing()); }

xFHANDLE openList(SetKind kind) { return xFileOpen(pathOf(kind), kOpenRead); }

bool readNext(xFHANDLE list, SET_INFO& set) {
    // Only a full record counts, so the end of the list and a record cut short both give false.
    // The contents of set are not to be used then.
    return xFileRead(list, writableBytesOf(set)) == std::ssize(bytesOf(set));
}

template <Record T>
bool readAt(std::string_view path, int index, T& record) {
    const xFile file(path);
    // Records lie back to back from the start of the file: with records of 100 bytes, index 2
    // begins at byte 200.
    const int offset = index * static_cast<int>(sizeof(T));
    return file && xFileSeek(file.handle(), offset, dos::kFromStart) == offset &&
           file.read(writableBytesOf(record));
}

bool readEntry(SetKind kind, int n, SET_INFO& set) {
    // Entries count from 1, so entry 1 is the record at index 0. Entry 0 only asks whether the
    // catalogue exists and leaves set as it was.
    return n == 0 ? xFileExists(pathOf(kind)) : readAt(pathOf(kind), n - 1, set);
}

}  // namespace

// The handle passes to the caller, since nothing here closes it.
xFHANDLE openArmySetList() { return openList(SetKind::Army); }
xFHANDLE openCitySetList() { return openList(SetKind::City); }
xFHANDLE openShieldSetList() { return openList(SetKind::Shield); }
xFHANDLE openTerrainList() { return openList(SetKind::Terrain); }

bool readNextArmySet(xFHANDLE list, ARMY_INFO& set) { return readNext(list, set); }
bool readNextCitySet(xFHANDLE list, CITY_INFO& set) { return readNext(list, set); }
bool readNextShieldSet(xFHANDLE list, SHIELD_INFO& set) { return readNext(list, set); }
bool readNextTerrain(xFHANDLE list, TERRAIN_INFO& set) { return readNext(list, set); }

bool readArmySetEntry(int n, ARMY_INFO& set) { return readEntry(SetKind::Army, n, set); }
bool readCitySetEntry(int n, CITY_INFO& set) { return readEntry(SetKind::City, n, set); }
bool readShieldSetEntry(int n, SHIELD_INFO& set) { return readEntry(SetKind::Shield, n, set); }
bool readTerrainEntry(int n, TERRAIN_INFO& set) { return readEntry(SetKind::Terrain, n, set); }

const SetReaders& readersOf(SetKind kind) {
    // Indexed by the number of the kind, so the rows must keep the order army, city, shield,
    // terrain.
    static constexpr SetReaders kReaders[] = {
        {openArmySetList, readNextArmySet, readArmySetEntry},
        {openCitySetList, readNextCitySet, readCitySetEntry},
        {openShieldSetList, readNextShieldSet, readShieldSetEntry},
        {openTerrainList, readNextTerrain, readTerrainEntry}};
    return kReaders[static_cast<int>(kind)];
}

bool readScenarioEntry(int index, SCENARIO_INFO& scenario) {
    // The index counts from 0 here, unlike the entry numbers of the sets.
    return readAt(listPath(kScenarioCatalogue, usableListing()), index, scenario);
}

}  // namespace builder
