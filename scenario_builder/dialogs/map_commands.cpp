/*
 * Carries out the commands that change the whole map or a large part of it: smoothing, rebuilding
 * the overview and importing a picture. The functions named as commands check the scenario's lock
 * and ask the user what is needed, then call plain functions that do the work without asking. An
 * import runs through the others: it sets the squares, smooths them and rebuilds the overview from
 * the result.
 */
#include "scenario_builder/dialogs/map_commands.h"

#include "library/vexa3.h"
#include "platform/kit/pcx.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/smoothing.h"
#include "scenario_builder/view/main_screen.h"
#include "scenario_builder/view/map_view.h"
#include "scenario_builder/view/overview_display.h"

namespace builder {
namespace {

constexpr int kMaxImportName = 40;
constexpr std::string_view kPictureExtension = ".pcx";

void smooth(Rect area) {
    showBusyPointer();
    smoothArea(area, terrainInfoFlag(), xDice);
    redrawMapView();
}

// The extension of a DOS name is replaced. A longer name or a path may bring its own.
std::string pictureNamed(const std::string& typed) {
    constexpr std::size_t kStemLength = 8;
    // A name is used as typed only if it ends in .pcx, in either case, and the file exists.
    if (lowerCase(typed).ends_with(kPictureExtension) && xFileExists(typed)) return typed;
    // "castle.bmp" has its dot at 6 and becomes "castle.pcx". In "mylongname.bmp" the dot is at
    // 10, past a DOS stem, so the name is kept whole and becomes "mylongname.bmp.pcx".
    const std::size_t dot = typed.find('.');
    return typed.substr(0, dot < kStemLength ? dot : typed.size()).append(kPictureExtension);
}

std::optional<PcxPicture> loadPicture(std::string_view path) {
    return decodePcx(xFileLoad(path).value_or(Bytes()));
}

void readMapPCX(std::string_view path) {
    std::optional<PcxPicture> picture = loadPicture(path);
    // Measures the decoded picture itself, as `importObstacle` compared only the header's size.
    // Squares are imported only from a picture that matches the map exactly.
    if (picture && picture->surface().bounds() == kMapRect) importSquares(picture->surface());
}

void importMap(const std::string& path) {
    // Comes before any change, so a refused file leaves the map as it was.
    if (const auto obstacle =
            importObstacle(path, kMapRect, "because it is not 112 x 156 pixels in size.")) {
        return messageBox(strf("Did not import file '%s'", path), *obstacle);
    }
    readMapPCX(path);
    // Smoothing alters the imported squares, so the overview's colours are rebuilt after it.
    smoothWholeMap();
    rebuildStrategicMap();
    refreshInfoPanel();
}

}  // namespace

// Neither checks the lock nor asks, so callers must have done both as needed.
void smoothWholeMap() { smooth(kMapRect); }

void smoothVisibleArea() {
    if (!checkScenarioLocked("the map")) smooth(viewRect());
}

void smoothAllCommand() {
    if (checkScenarioLocked("the map")) return;
    if (askYesNo("Smooth All", "This alters the whole map", "Any detail added may be lost!", "",
                 "Do you want to continue?")) {
        smoothWholeMap();
    }
}

void rebuildStrategicMap() {
    showBusyPointer();
    rebuildOverviewColours();
    refreshMainScreen(true, true, false);
}

void rebuildStrategicMapCommand() {
    if (!checkScenarioLocked("the map")) rebuildStrategicMap();
}

void importMapCommand() {
    std::string typed;
    if (checkScenarioLocked("the map")) return;
    if (askString("Import Map", "Type the name of the file to import",
                  "(112 x 156 pcx only - see example.pcx)", typed, true, kMaxImportName)) {
        importMap(pictureNamed(typed));
    }
}

// The result may be `wrongSize` itself, so that text must outlive the use of the result.
std::optional<std::string_view> importObstacle(std::string_view path, Rect size,
                                               std::string_view wrongSize) {
    constexpr const char* kNotPcx = "because it is not a PCX file.";
    xPCXHEADER header;
    const int error = xGetPCXHeader(path, header);
    // Every error other than `kErrNotPcx` is reported as a file that could not be found.
    if (error != kNoError) return error == kErrNotPcx ? kNotPcx : "because it could not be found.";
    // The header gives the first and last pixel, both included: 0 to 111 makes a width of 112.
    if (header.xmax - header.xmin + 1 != size.w || header.ymax - header.ymin + 1 != size.h) {
        return wrongSize;
    }
    // A sound header can precede picture data that does not decode, so the whole file is tried
    // once before the import is allowed.
    if (!loadPicture(path)) return kNotPcx;
    return std::nullopt;
}

}  // namespace builder
