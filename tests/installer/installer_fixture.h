// The installer, with the steps that its tests share.
#pragma once

#include "common/dialog_ids.h"
#include "installer/ids.h"
#include "installer/installer.h"
#include "tests/support/dialog_rig.h"

namespace installer {

// Adds to the dialog rig the clicks that lead through the installer, for an installation as well
// as for the librarian.
class InstallerFixture : public rig::DialogRig {
protected:
    // All that the installer needs to start.
    void placeInstaller() {
        const std::filesystem::path disc = rig::mediumFolder() / "VIRURIZI";
        std::filesystem::copy(disc / "INST", hostPath("INST"));
        std::filesystem::copy(disc / "VEXA3.ERR", hostPath("VEXA3.ERR"));
    }

    // Expects the main screen. Script 0 is not clicked, because the options open with it selected.
    void installSize(int script) {
        clickButton(ids::main_screen::kInstall);
        // A question may come before the options, and is then answered with OK.
        if (dialogId() == common::kInstallerDialogs.yesNo) clickButton(ids::kOk);
        if (script != 0) clickButton(ids::install_options::kScriptButtons[script]);
        clickButton(ids::kOk);
    }

    // --- The librarian ---

    void openLibrarian(ItemKind kind) {
        clickButton(ids::main_screen::kLibrary);
        // The librarian opens on the scenarios, so their button needs no click.
        if (kind != ItemKind::Scenario) clickButton(ids::librarian::kModes[kind]);
    }

    static std::vector<std::string> rowsOf(const ids::librarian::PaneIds& pane) {
        std::vector<std::string> rows;
        // The names fill a pane from the top, so the first empty row ends the list.
        for (int row = 0; row < pane.names.count && !shownText(pane.names[row]).empty(); ++row) {
            rows.push_back(shownText(pane.names[row]));
        }
        return rows;
    }

    // Finds only names in view; a row scrolled out fails here, and the failed ASSERT leaves this
    // function, not the test.
    void select(const ids::librarian::PaneIds& pane, std::string_view name) {
        const std::vector<std::string> rows = rowsOf(pane);
        const auto row = std::ranges::find(rows, name);
        ASSERT_NE(row, rows.end()) << name << " is not listed";
        clickButton(pane.rows[row - rows.begin()]);
    }
};

}  // namespace installer
