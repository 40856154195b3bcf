// The settings dialog: the set's name, its rules, its backdrop and the sets that go with it.
#include "common/catalogues.h"
#include "common/dialogs.h"
#include "common/editor_program.h"
#include "common/picker.h"
#include "common/resource_ids.h"
#include "common/terrain_info.h"
#include "common/work_folder.h"
#include "library/ui/painting.h"
#include "library/vexa3.h"
#include "terrain_editor/dialogs.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/tile_graphics.h"

namespace terrain {
namespace {

using namespace ids::settings;
using common::g_ti;
using common::SetKind;

// Serves both as the value of BGFile that turns the backdrop on and as the stem of the band files,
// so the first band is BG0.PCX and the second BG1.PCX.
constexpr std::string_view kBackdropFile = "BG";
constexpr int kMaxBackdropPath = 15;
constexpr int kShowTicks = 10;

constexpr common::TerrainItem kMoveItems[] = {common::kItemWoods, common::kItemHills,
                                              common::kItemMountains, common::kItemMarsh};

// One set that goes with the terrain. `name` holds the choice while the dialog is open; it reaches
// the file at nameFile() in writeSettings().
struct DefaultSet {
    SetKind kind;
    std::string_view title;
    std::string name;

    std::string nameFile() const { return common::workPath(common::layoutOf(kind).nameFile); }
};

// The order matters: kSetNames and kSetButtons index this array by position, and l_city finds its
// element by the value of SetKind::City.
DefaultSet l_sets[] = {
    {SetKind::Army, "Army Set"}, {SetKind::City, "City Set"}, {SetKind::Shield, "Shield Set"}};
// A reference, so it follows whatever the user picks, while l_initcity is a copy taken when the
// dialog opens. accept() compares the two.
const std::string& l_city = l_sets[static_cast<int>(SetKind::City)].name;
std::string l_initcity;

bool usesBackdrop() { return equalNoCase(g_ti->BGFile, kBackdropFile); }

// Refills the texts from the stored state rather than from what was typed, which is how a name
// that could not be written disappears from its field.
void drawIt() {
    const auto& names = g_ti->Name;
    for (int i = 0; i < kSetNames.count; ++i) xSetStrv(kSetNames[i], l_sets[i].name);
    for (int i = 0; i < kMoveTexts.count; ++i) {
        xSetStrvf(kMoveTexts[i], "Move through %s", names[kMoveItems[i]]);
    }
    common::setFittedText(
        kHillsText, strf("%s around %s", names[common::kItemHills], names[common::kItemMountains]),
        kRuleWidth);
    xSetStre(kNameField, common::getTerrainName());
    xSetStre(kFlightField, g_ti->FlightName);
    xLegalButtons();
}

// The background goes first: with the backdrop off nothing else is drawn, and the old preview
// would stay. The preview is the top kPreviewHeight rows of the first band.
void setDraw(int) {
    const Point at = xWhereIsImage(kPreview);
    const Rect top{0, 0, common::kOverviewWidth, kPreviewHeight};
    redrawBackground(top.moved(at.x, at.y));
    if (usesBackdrop()) blitArea(ids::bitmaps::kBackdrop[0], top, at, false);
}

void setLegal() {
    common::enableButtons({ids::kOk, ids::kCancel});
    common::enableButtons(kSetButtons);
    // A picture can be imported only while the backdrop is switched on.
    common::allowButton(kImportBackdrop, usesBackdrop());
    showPair(kBackdropOn, kBackdropOff, usesBackdrop());
    showPair(kHillsOn, kHillsOff, g_ti->fPutHillsAroundMountains != 0);
    for (int i = 0; i < kMoveOn.count; ++i) {
        showPair(kMoveOn[i], kMoveOff[i], g_ti->MoveFlag[i] != 0);
    }
    xRefresh();
}

// Cuts the bands from the picture on the screen.
bool writeBackdrop() {
    // The bands are read from the screen, so the picture must still be showing at kImportPlace,
    // where doImport() has put it.
    const Point corner = xScreenPoint(kImportPlace.x, kImportPlace.y);
    xFileTransaction transaction;
    for (int i = 0; const common::OverviewBand& band : common::kOverviewBands) {
        const Rect area{corner.x, corner.y + band.top, common::kOverviewWidth, band.height};
        const std::string file = common::workPath(strf("%s%d.PCX", kBackdropFile, i++));
        // A band that fails returns before commit(), so a mixture of new and old bands is not
        // committed.
        if (xMakePCX(file, area.x, area.y, area.right(), area.bottom()) != kNoError) return false;
    }
    return transaction.commit();
}

void doImport(std::string_view typed) {
    const std::string file = pcxPath(typed);
    if (!xFileExists(file)) {
        common::sendMessage("File Error", "Cannot open the PCX file you", "specified");
        return;
    }
    // The size is checked before anything is drawn, because writeBackdrop() cuts at fixed places
    // and would take in whatever lay beside a smaller picture.
    if (!checkPicture(file, common::kOverviewWidth, common::kOverviewHeight)) return;
    xSetMouseCursor(common::kBusyPointer);
    xMove(kImportPlace.x, kImportPlace.y);
    if (xShowPCX(file, kShowKeepPalette) != kNoError) return reportNotPcx();
    const bool written = writeBackdrop();
    xWait(kShowTicks);
    // The bands in memory are still the old ones. Dropping them before the redraw makes the
    // preview read the new files.
    unloadSetPictures();
    xRedraw();
    if (!written) reportNotWritten();
}

void initOtherList(DefaultSet& set) {
    // Holding `set` by reference is sound after this function returns, since it is an element of
    // the static l_sets. An empty name, as from an empty list, keeps the earlier choice.
    const auto picked = [&set](int, std::string_view name) {
        if (!name.empty()) set.name = capitalised(name);
        drawIt();
    };
    if (!common::openPicker(set.title, {ids::set_picker::kDialog, picked})) return;
    std::vector<std::string> names;
    for (const common::SET_INFO& record : common::readSetCatalogue(set.kind)) {
        names.push_back(record.filename.str());
    }
    // The catalogue is in order of long names, but the picker shows folder names, so they need a
    // sort of their own.
    std::ranges::sort(names);
    common::fillPicker(names);
}

// One transaction spans the terrain info, the name files and, if asked for, the tile strips. A
// failure in one of them returns without the commit.
bool writeSettings(bool withCities) {
    xFileTransaction transaction;
    if (!common::writeTerrInfo()) return false;
    for (const DefaultSet& set : l_sets) {
        if (!common::writeNameFile(set.nameFile(), set.name)) return false;
    }
    // Must follow the loop above: defaultCitySet() reads the city set back from the name file that
    // the loop has just written.
    if (withCities) setupCity(defaultCitySet());
    return (!withCities || writeOutTerrain()) && transaction.commit();
}

bool writeSettingsAndCities() {
    xSetMouseCursor(common::kBusyPointer);
    common::sendProgress("Updating Terrain", "Default city set has changed, so",
                         "terrain will be updated");
    const bool written = writeSettings(true);
    // The strips in memory now hold the new cities. After a failed write they would differ from
    // the files, so they are dropped either way.
    unloadSetPictures();
    xWait(kShowTicks);
    // Takes down the progress box. The settings dialog stays open until accept() closes it, which
    // happens only when the write succeeded.
    xCloseDialog();
    return written;
}

// Composing the cities is slow, so it is done only when the city set differs from the one at
// opening. Case is ignored: VALDREN picked over Valdren counts as no change. The strips must be
// loaded first, as setupCity() draws into them; if one is missing, nothing is written and the
// dialog stays open.
void accept() {
    const bool cities = !equalNoCase(l_city, l_initcity);
    if (cities && !loadStrips("Settings Not Saved")) return;
    const bool written = cities ? writeSettingsAndCities() : writeSettings(false);
    written ? xCloseDialog() : reportNotWritten();
}

// Changes g_ti in memory only; the file is written on OK. The last branch takes whatever id is
// left, so a new button needs its own branch before it.
void changeChoice(int id) {
    if (id == kHillsOn || id == kHillsOff) {
        g_ti->fPutHillsAroundMountains = id == kHillsOn;
    } else if (kMoveOn.contains(id)) {
        g_ti->MoveFlag[kMoveOn.indexOf(id)] = 1;
    } else if (kMoveOff.contains(id)) {
        g_ti->MoveFlag[kMoveOff.indexOf(id)] = 0;
    } else {
        g_ti->BGFile = id == kBackdropOn ? kBackdropFile : common::kNoBackdrop;
        xMarkImage(kPreview);
    }
    xLegalButtons();
}

void onButton(int id) {
    if (id == ids::kCancel) {
        xTurnOffStre();  // a name still being typed is dropped with the rest
        return xCloseDialog();
    }
    // Finishes a field still being edited, so that its text counts before the button acts.
    common::commitField();
    if (g_dialog.id != kDialog) return;  // the name could not be written, and a message says so

    if (id == ids::kOk) {
        accept();
    } else if (id == kImportBackdrop) {
        askText("Import backdrop",
                {"Type the name of a 224 x 312", "PCX file to import as a", "backdrop"}, "",
                kMaxBackdropPath, doImport);
    } else if (kSetButtons.contains(id)) {
        initOtherList(l_sets[kSetButtons.indexOf(id)]);
    } else {
        changeChoice(id);
    }
}

// The flight name stays in g_ti until OK, but the set's name goes to its file at once. After a
// failure the order matters: editing ends first, drawIt() then restores the stored name while this
// dialog is still the current one, and the message comes last.
void onField(int id) {
    if (id == kFlightField) g_ti->FlightName = g_eventString;
    const bool failed =
        id == kNameField && !common::writeNameFile(common::terrainNamePath(), g_eventString);
    if (failed) xTurnOffStre();
    drawIt();
    if (failed) reportNotWritten();
}

int setEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    if (event.what == kEventFieldDone) onField(event.message);
    return 0;
}

}  // namespace

void initSettings() {
    if (!common::loadTerrInfo()) return;
    for (DefaultSet& set : l_sets) set.name = common::readNameFile(set.nameFile());
    // Taken after the names are read and before the user can pick, so it holds the city set that
    // the present tiles were made for.
    l_initcity = l_city;
    if (openInfoDialog(kDialog, setEvent, setLegal, setDraw)) drawIt();
}

}  // namespace terrain
