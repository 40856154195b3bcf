// All four dialogs are a few switches and one piece of work.
#include "installer/dialogs/packing.h"

#include "installer/dialogs/dialog.h"
#include "installer/dialogs/install_progress.h"
#include "installer/dialogs/librarian.h"
#include "installer/files/packed_files.h"

namespace installer {
namespace {

using ids::kCancel;
using ids::kOk;

constexpr PerSet<const char*> kPackTitles{
    {"Pack Armies", "Pack Cities", "Pack Shields", "Pack Terrain"}};
constexpr PerSet<const char*> kUnpackTitles{
    {"Unpack Armies", "Unpack Cities", "Unpack Shields", "Unpack Terrain"}};

// Ties a pair of button faces to the flag they control. A switch that is not allowed is drawn as
// off whatever its flag holds, so whoever builds one must also see that the flag is false.
struct Switch {
    ids::SwitchIds faces;
    bool* value;
    bool allowed = true;
};

// What the open dialog will do on OK. The item is a copy, because the librarian's lists, where it
// came from, are replaced when they are read again.
struct Job {
    ItemKind kind = ItemKind::Scenario;
    OBJREC item;  // is deleted after the work, if the user wishes
    std::vector<Switch> switches;
    std::function<Outcome()> work;
};

Job l_job;
// The switches point at these flags. They are file-wide so that the pointers stay good when a Job
// is copied or moved, and so that the work reads the user's final choice.
bool l_compress = true;
bool l_delete = false;
SetChoice l_sets;

void packLegal() {
    common::enableButtons({kOk, kCancel});
    for (const auto& [faces, value, allowed] : l_job.switches) {
        common::showSwitch(faces.off, faces.on, *value && allowed, allowed);
    }
    xRefresh();
}

void doJob() {
    showBusy();
    Outcome outcome = l_job.work();
    // The item is deleted only if the work succeeded, so a failed pack or unpack never costs the
    // user the original. From here on the outcome is that of the deletion.
    if (!outcome.failed() && l_delete) outcome = deleteItem(l_job.kind, l_job.item);
    // The dialog has to go before updateLists, which needs the librarian on top. It closes after a
    // failure as well.
    xCloseDialog();
    updateLists(outcome);
}

void onButton(int id) {
    if (id == kOk) return doJob();
    if (id == kCancel) return xCloseDialog();
    for (const Switch& each : l_job.switches) {
        // The face that shows "off" is the one pressed to switch on, so its id sets the flag and
        // the other id clears it.
        if (id == each.faces.off || id == each.faces.on) *each.value = id == each.faces.off;
    }
    xLegalButtons();
}

int packEvent(const xEVENT& event) {
    if (event.what == kEventButton) onButton(event.message);
    return 0;
}

// The texts go to the dialog's strings from the first on.
void openJob(int dialog, Job job, std::initializer_list<std::string_view> texts) {
    // The job and flags are set before the dialog opens, because packLegal reads them. l_sets is
    // not reset here: the scenario dialogs fill it themselves before they call this.
    l_job = std::move(job);
    l_compress = true;
    l_delete = false;
    if (!common::openDialog(dialog, packEvent, packLegal)) return;
    common::setTexts(ids::kPackingLines, texts);
    xRefresh();
}

Switch deleteSwitch(ids::SwitchIds faces, ItemKind kind, const OBJREC& item) {
    // Deleting is offered only where it can work: not on a CD, and not for a locked item.
    return {faces, &l_delete, !isOnCD(item.path) && !isLocked(kind, item.Directory)};
}

}  // namespace

// The work runs on OK, long after this function has returned, so it captures copies of its
// arguments. l_compress is file-wide and not captured, and is therefore read at that later time.
void initPackObject(ItemKind kind, const OBJREC& set, const std::string& dest) {
    using namespace ids::pack_set;
    openJob(kDialog,
            {kind,
             set,
             {{kCompress, &l_compress}, deleteSwitch(kDelete, kind, set)},
             [=] { return packSet(kind, set, dest, l_compress); }},
            {kPackTitles[setKindOf(kind)], "This will pack the object to the file",
             packedFileName(kind, set)});
}

void initPackScenario(const OBJREC& scenario, const std::string& source, const std::string& dest) {
    using namespace ids::pack_scenario;
    Job job{ItemKind::Scenario,
            scenario,
            {{kCompress, &l_compress}, deleteSwitch(kDelete, ItemKind::Scenario, scenario)},
            [=] { return packScenario(scenario, source, dest, l_compress, l_sets); }};
    const SetNames names = findNames(scenario, source);
    for (const SetKind kind : kSetKinds) {
        // A set may be only on the CD, and one that was declined in unpacking is an empty folder.
        const std::string folder = itemFolder(source, itemKindOf(kind), names[kind]);
        const bool present = !names[kind].empty() && !xFileList(folder + "\\*.*").empty();
        // Terrain starts switched off even when it is there, but its switch stays usable. An
        // absent set is off and cannot be switched on.
        l_sets[kind] = present && kind != SetKind::Terrain;
        job.switches.push_back({kSets[kind], &l_sets[kind], present});
    }
    openJob(kDialog, job, {packedFileName(ItemKind::Scenario, scenario)});
}

void initUnpackObject(ItemKind kind, const OBJREC& file, const std::string& dest) {
    using namespace ids::unpack_set;
    openJob(kDialog,
            {kind,
             file,
             {deleteSwitch(kDelete, kind, file)},
             [=] {
                 // Capturing by reference is enough here, since unpackShowingProgress returns the
                 // outcome of the unpacking and so ends after it.
                 return unpackShowingProgress(file.Name, dest, [&](const Progress& progress) {
                     return unpackSet(kind, file.path, dest, progress);
                 });
             }},
            {kUnpackTitles[setKindOf(kind)], strf("Unpack the file %s to", upperCase(file.Name)),
             common::fitPath(dest, ids::kDestWidth)});
}

void initUnpackScenario(const OBJREC& file, const std::string& dest) {
    using namespace ids::unpack_scenario;
    PACKSCNHDR header;
    // The header tells which sets the file holds, so it is read before there is a dialog. On
    // failure the librarian is still on top and can report at once.
    if (const Outcome outcome = readScenarioHeader(file.path, header); outcome.failed()) {
        return updateLists(outcome);
    }
    Job job{ItemKind::Scenario, file, {deleteSwitch(kDelete, ItemKind::Scenario, file)}, [=] {
                return unpackShowingProgress(file.Name, dest, [&](const Progress& progress) {
                    return unpackScenario(file.path, dest, l_sets, progress);
                });
            }};
    const SetChoice allowed = unpackableSets(header, dest);
    for (const SetKind kind : kSetKinds) {
        // Sets that can be unpacked start switched on. The same value then serves as the
        // permission, so the others stay off for good.
        l_sets[kind] = allowed[kind];
        job.switches.push_back({kSets[kind], &l_sets[kind], l_sets[kind]});
    }
    openJob(kDialog, job, {common::fitPath(dest, ids::kDestWidth)});
}

}  // namespace installer
