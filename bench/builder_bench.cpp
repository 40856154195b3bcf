// What the scenario builder does while its user waits.
#include <benchmark/benchmark.h>

#include "common/catalogues.h"
#include "library/vexa3.h"
#include "platform/kit/pcx.h"
#include "scenario_builder/dialogs/army_picture.h"
#include "scenario_builder/dialogs/city_picture.h"
#include "scenario_builder/dialogs/map_commands.h"
#include "scenario_builder/dialogs/scenario_list.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/ids/picture_editors.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/storage.h"
#include "scenario_builder/view/main_screen.h"
#include "scenario_builder/view/map_view.h"
#include "scenario_builder/view/overview_display.h"
#include "tests/support/folders.h"

namespace {

using namespace builder;

// The builder's main screen on the example map, with woods, hills and roads in view.
struct OpenBuilder {
    OpenBuilder() {
        // The files go in and the folder is mounted before anything is loaded, because the
        // resource file and example.pcx are named by relative paths.
        rig::installInto(folder.path());
        dos::mount("", folder.path().string());
        // These settings precede xInit, so that the library starts without communications or sound
        // and already knows its resource file.
        xSetInitComm(false);
        xSetInitSound(false);
        xSetResourceFile("data\\qkscen.fgi");
        xRegisterPathnameFn(kindPathnameFn);
        if (xInit() != kNoError || initMainScreen(true) != kNoError) std::abort();
        importSquares(decodePcx(xFileLoad("example.pcx").value()).value().surface());
        // Smoothing follows the import, since it works on the squares just read from the picture.
        smoothWholeMap();
        setViewCentre(45, 40);
        // A true result means failure here, as it does for writeScenario below.
        if (makeScenarioFiles("Bench", false)) std::abort();
    }
    ~OpenBuilder() {
        // The screen goes before the library. The folder is a member, so it is removed after this
        // body has run, when nothing has its files open through the library.
        xCloseScreen();
        xClose();
    }

    rig::TemporaryFolder folder;
};

void inTheBuilder(benchmark::State& state, void (*work)()) {
    // Built outside the loop, so that starting the builder is not part of the measured time.
    const OpenBuilder open;
    for (auto _ : state) work();
}
BENCHMARK_CAPTURE(inTheBuilder, redrawMapView, redrawMapView);
BENCHMARK_CAPTURE(inTheBuilder, smoothWholeMap, smoothWholeMap);
BENCHMARK_CAPTURE(inTheBuilder, rebuildOverviewColours, rebuildOverviewColours);
// Wrapped in a lambda because `work` returns nothing and the result has to be checked. Real time
// is used since waiting for the disk does not count as processor time.
BENCHMARK_CAPTURE(inTheBuilder, writeScenario, [] {
    if (writeScenario()) std::abort();
})->UseRealTime();

void editBoatInAllVariants() {
    // The editor must be open first: the event goes to whatever handler g_eventfn holds at that
    // moment.
    editBoatPicture();
    g_eventfn(xMakeEvent(kEventButton, {}, ids::army_picture::kAllVariants));
}

// The buttons take turns, so that every press changes the pixel and its previews.
void paintOnePixel(benchmark::State& state, void (*openEditor)(), const PixelItems& items) {
    constexpr int kRed = 53;
    const OpenBuilder open;
    openEditor();
    // Hands the event straight to the current handler, aimed at the centre of a cell, so that no
    // mouse input or event queue is part of the measurement.
    const auto press = [](int pad, Rect cell, int button) {
        g_eventfn(xMakeEvent(kEventPadDown, cell.centre(), pad, button));
    };
    // The colour is chosen once, before the timing starts.
    press(items.palettePad, items.palette.cell(kRed), kLeftButton);
    bool left = false;
    for (auto _ : state) {
        // The first pass presses the left button, the second the right, and so on.
        left = !left;
        press(items.zoomPad, items.zoom.cell(0), left ? kLeftButton : kRightButton);
    }
    xCloseDialog();
}
BENCHMARK_CAPTURE(paintOnePixel, army, editBoatInAllVariants, ids::army_picture::kItems);
BENCHMARK_CAPTURE(paintOnePixel, city, editCitySet, ids::city_picture::kItems);

// Names in the order of their folders are the sort's worst case.
void rebuildAFullSetCatalogue(benchmark::State& state) {
    const OpenBuilder open;
    for (int n = 0; n < common::kMaxListedSets; ++n) {
        // Four digits with leading zeros make the order of the text that of the numbers: S0009
        // comes before S0010. The count equals the limit of the list, so every folder made here
        // gets an entry.
        rig::writeHostFile(open.folder.path() / strf("ARMY/S%04d/S%04d.ARM", n, n),
                           textBytes(strf("Army set %04d", n)));
    }
    for (auto _ : state) common::remakeArmySetList();
}
BENCHMARK(rebuildAFullSetCatalogue)->UseRealTime();

void openAFullScenarioList(benchmark::State& state) {
    const OpenBuilder open;
    Bytes catalogue;
    for (int n = 0; n < common::kMaxListedScenarios; ++n) {
        // The catalogue is bare records end to end, the form in which readList takes it apart.
        append(catalogue, bytesOf(newScenarioInfo(strf("Tale%03d", n))));
    }
    xFileSave("data\\scenario.dat", catalogue);
    for (auto _ : state) {
        // Each pass closes what it opened, so dialogs do not pile up. The closing is therefore
        // part of the time.
        initLoadScenario();
        xCloseDialog();
    }
}
BENCHMARK(openAFullScenarioList)->UseRealTime();

}  // namespace
