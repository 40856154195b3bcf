// Where the data sets and scenarios lie, in the game folder and on the game CD.
#pragma once

#include <string>
#include <string_view>

namespace common {

// Whether the program has found the game CD, and in which drive.
extern bool gHasCDRom;
extern char gCDRomDrive;

// Where a path of the game folder lies on the CD.
std::string pathOnCD(std::string_view path);

enum class SetKind { Army, City, Shield, Terrain };

struct SetLayout {
    std::string_view folder;     // "army\", which holds a folder for each set
    std::string_view extension;  // ".arm", of the file that marks a set and holds its long name
    std::string_view catalogue;  // "armyset"
    std::string_view nameFile;   // "armyname.dat", by which a scenario or terrain set names one
};
const SetLayout& layoutOf(SetKind kind);

constexpr std::string_view kScenarioFolder = "scenario\\";
constexpr std::string_view kScenarioRecordFile = "scenario.dat";
constexpr std::string_view kUnlockedMarker = "user.dat";

// "valdren\valdren.dat" for the ending ".dat": a file named after its folder.
std::string fileOfSet(std::string_view set, std::string_view ending);

// "army\valdren\valdren.arm".
std::string longNamePath(SetKind kind, std::string_view set);

// The set that a name file names. Empty when the file is missing or holds no plain DOS name.
std::string readNameFile(std::string_view path);
[[nodiscard]] bool writeNameFile(std::string_view path, std::string_view set);

// A long name as it is shown: without the line end that its file may have, and what follows that.
std::string_view firstLineOf(std::string_view longName);

// Deletes the files of a set's or scenario's folder and the folder with them, all together or
// not at all. A folder that holds other folders keeps them, and stays with them.
enum class FolderDeletion { Failed, FilesOnly, Whole };
FolderDeletion deleteItemFolder(std::string_view folder);

}  // namespace common
