/*
 * Runs the city editor and the ruin editor, which share l_slot, the site on show, and differ in
 * their fields and buttons. initCityEdit and initRuinEdit find the site nearest to a square, and
 * moveToSite either opens the dialog or switches the open one to that site. The event handlers
 * call the same functions for a click on the overview. Each change goes into the site's record,
 * after which showCity or showRuin draws it all again and has the buttons worked out anew.
 */
#include "scenario_builder/dialogs/site_editors.h"

#include "scenario_builder/dialogs/editing.h"
#include "scenario_builder/dialogs/random_commands.h"
#include "scenario_builder/ids/site_editors.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/view/overview_display.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::site_editor;
namespace city_ids = ids::city_editor;
namespace ruin_ids = ids::ruin_editor;

constexpr int kMaxIncome = 99;
constexpr int kMaxTemples = 4;

// Of the site that the open editor shows.
int l_slot = kNoSlot;

// Whether there is another site to show.
bool moveToSite(int slot, int dialog, xEventFn event, xLegalFn legal) {
    // Any open dialog is taken for the editor that is asking, so call this only from that editor
    // or with no dialog open.
    const bool open = g_dialogLevel > 0;
    // The same slot is turned down only while the editor is open. After closing, l_slot keeps its
    // old value, and choosing that site again must open the dialog.
    if (slot == kNoSlot || (open && slot == l_slot)) return false;
    // Set before openDialog, because the dialog's callbacks reach their records through it.
    l_slot = slot;
    return open || openDialog(dialog, event, legal);
}

// A site's name, followed by the lines of its description.
template <auto site, auto texts>
constexpr Fields siteFields(IdRange ids) {
    // Field 0 is the name and field n is description line n - 1, so field 2 shows texts()[1]. The
    // two functions are template arguments, so the lambdas capture nothing and the table can be
    // constexpr. They are called anew each time, which is how one table follows l_slot from site
    // to site.
    return {ids,
            [](int index) { return index == 0 ? site().name.str() : texts()[index - 1].str(); },
            [](int index, std::string_view text) {
                if (index == 0) {
                    site().name = text;
                } else {
                    texts()[index - 1] = text;
                }
            },
            true};
}

// --- Cities ---

CITYREC& city() { return usedCities()[l_slot]; }
// Texts and records are matched by slot alone, so both must keep the same order. l_slot must be a
// real slot here.
SiteTexts& cityTexts() { return gScenario.cityTexts[l_slot]; }

constexpr Fields kCityFields = siteFields<city, cityTexts>(city_ids::kFields);

void showCity() {
    xSetStrvf(city_ids::kIncome, "%d gp", city().income);
    for (const auto& [type, cell] : troopCells(ids::city_editor::kGrid)) {
        drawGridCell(type, produces(city(), type), cell.origin());
    }
    showFields(kCityFields);
    showSiteOnOverview(markCitiesOnOverview, l_slot);
    xLegalButtons();
}

void onProductionClick(Point where) {
    for (const auto& [type, cell] : troopCells(ids::city_editor::kGrid)) {
        if (cell.contains(where)) toggleProduction(city(), type);
    }
    showCity();
}

void randomCityEdit() {
    withGenerator([](const Generator& generator) { randomizeCity(generator, l_slot); });
}

void onCityButton(int id) {
    switch (id) {
        // Returns at once, as showCity must not draw into a dialog that has been closed.
        case kClose: return xCloseDialog();
        // No limit is tested here. cityedLegal withholds this button at 99 and the other at 0, and
        // showCity has that decided again after each change.
        case city_ids::kMoreIncome: ++city().income; break;
        case city_ids::kLessIncome: --city().income; break;
        case city_ids::kRandom: randomCityEdit(); break;
    }
    showCity();
}

void cityedLegal() {
    enableButtons({kClose, city_ids::kRandom});
    allowButton(city_ids::kLessIncome, city().income > 0);
    allowButton(city_ids::kMoreIncome, city().income < kMaxIncome);
    xEnablePads(kOverviewPad);
    xEnablePads(city_ids::kProductionPad);
    xRefresh();
}

int cityedEvent(const xEVENT& event) {
    attendToFields(kCityFields, event);
    if (const auto square = squareChosenBy(event)) {
        initCityEdit(square->x, square->y);
    } else if (event.what == kEventPadDown) {
        // The overview was tried first, so a press that chose no square is taken for one on the
        // production grid. Outside every cell it toggles nothing.
        onProductionClick(event.where);
    } else if (event.what == kEventButton) {
        onCityButton(event.message);
    }
    return 0;
}

// --- Ruins ---

RUINREC& ruin() { return usedRuins()[l_slot]; }
SiteTexts& ruinTexts() { return gScenario.ruinTexts[l_slot]; }

constexpr Fields kRuinFields = siteFields<ruin, ruinTexts>(ruin_ids::kFields);

void showRuin() {
    showFields(kRuinFields);
    showSiteOnOverview(markRuinsOnOverview, l_slot);
    xLegalButtons();
}

void randomRuinEdit() {
    withGenerator([](const Generator& generator) { randomizeRuin(generator, l_slot); });
}

void onRuinButton(int id) {
    switch (id) {
        case kClose: return xCloseDialog();
        case ruin_ids::kMakeRuin: ruin().kind = kRuin; break;
        case ruin_ids::kMakeTemple: ruin().kind = kTemple; break;
        case ruin_ids::kRandom: randomRuinEdit(); break;
    }
    showRuin();
}

void ruinedLegal() {
    using namespace ruin_ids;
    enableButtons({kClose, kRandom, kMakeRuin});
    // Counts the temples of the whole scenario, the one on show included: with three the button is
    // allowed, with four it is not.
    allowButton(kMakeTemple,
                std::ranges::count(usedRuins(), kTemple, &RUINREC::kind) < kMaxTemples);
    // Comes after the buttons are allowed, so that a temple is still marked as chosen when it is
    // itself the fourth.
    xSetButton(ruin().kind == kTemple ? kMakeTemple : kMakeRuin, kButtonChosen);
    xEnablePads(kOverviewPad);
    xRefresh();
}

int ruinedEvent(const xEVENT& event) {
    attendToFields(kRuinFields, event);
    if (const auto square = squareChosenBy(event)) initRuinEdit(square->x, square->y);
    if (event.what == kEventButton) onRuinButton(event.message);
    return 0;
}

}  // namespace

void initCityEdit(int x, int y) {
    if (moveToSite(nearestCity(x, y), city_ids::kDialog, cityedEvent, cityedLegal)) showCity();
}

void initRuinEdit(int x, int y) {
    if (moveToSite(nearestRuin(x, y), ruin_ids::kDialog, ruinedEvent, ruinedLegal)) showRuin();
}

}  // namespace builder
