/*
 * Builds the paths of sets from one table, and reads, writes and deletes what lies there. The
 * paths are relative unless pathOnCD puts the CD's drive in front.
 */
#include "common/sets.h"

#include "library/files/file.h"
#include "platform/base/text.h"

namespace common {
namespace {

using namespace std::string_view_literals;

constexpr int kMaxSetName = 8;

// Indexed by SetKind, so the rows must keep the order of its values.
constexpr SetLayout kLayouts[] = {
    {"army\\", ".arm", "armyset", "armyname.dat"},
    {"city\\", ".cit", "cityset", "cityname.dat"},
    {"shield\\", ".shi", "shields", "shldname.dat"},
    {"terrain\\", ".ter", "terrain", "terrname.dat"},
};

}  // namespace

bool gHasCDRom = false;
char gCDRomDrive = 'D';

std::string pathOnCD(std::string_view path) { return strf("%c:\\virurizi\\%s", gCDRomDrive, path); }

const SetLayout& layoutOf(SetKind kind) { return kLayouts[static_cast<int>(kind)]; }

std::string fileOfSet(std::string_view set, std::string_view ending) {
    return strf("%s\\%s%s", set, set, ending);
}

std::string longNamePath(SetKind kind, std::string_view set) {
    const SetLayout& layout = layoutOf(kind);
    return std::string(layout.folder) + fileOfSet(set, layout.extension);
}

std::string readNameFile(std::string_view path) {
    const Bytes file = xFileLoad(path).value_or(Bytes());
    // Cuts at 8 bytes, then at a line end, then at a blank: "VALDREN" followed by a blank and a
    // line end gives "VALDREN". A missing file gives an empty name.
    std::string_view name = firstLineOf(bytesText(file).substr(0, kMaxSetName));
    name = name.substr(0, name.find(' '));
    return std::string(dos::isPlainName(name) ? name : "");
}

bool writeNameFile(std::string_view path, std::string_view set) {
    return xFileSave(path, textBytes(std::string(set) + '\0'));
}

std::string_view firstLineOf(std::string_view longName) {
    // The `sv` suffix keeps the leading NUL in the set of characters. As a plain C string the set
    // would be empty and nothing would be cut.
    return longName.substr(0, longName.find_first_of("\0\t\n\r\x1A"sv));
}

FolderDeletion deleteItemFolder(std::string_view folder) {
    xFileTransaction transaction;
    const bool files = xFileDeleteAll(folder);
    // The folder goes in the same commit as its files, so that no kill leaves it empty.
    const bool whole = files && xFileRemoveDir(folder);
    // A folder that cannot be removed does not count as a failure, and the deletion of its files
    // is still committed.
    if (!files || !transaction.commit()) return FolderDeletion::Failed;
    return whole ? FolderDeletion::Whole : FolderDeletion::FilesOnly;
}

}  // namespace common
