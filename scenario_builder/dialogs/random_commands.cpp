/*
 * Gives cities, ruins or signs random contents, either all of them or just the unnamed ones. Each
 * command first checks the lock and asks, then loads the word file through withGenerator and lets
 * the model do the work. Cities and ruins need no further step here, while signs are read from a
 * file, changed in a table and written back.
 */
#include "scenario_builder/dialogs/random_commands.h"

#include "library/core/machine.h"
#include "library/files/file.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/sign_editor.h"

namespace builder {
namespace {

struct Question {
    std::string_view title, line1, line2;
};

struct Wording {
    std::string_view lockWord;
    Question all, unnamed;
};

constexpr Wording kCities{
    "the cities",
    {"All Cities", "This gives every city on the map", "random names, production & income"},
    {"Unnamed Cities", "This gives every unnamed city", "a random name, production & income"}};
constexpr Wording kRuins{
    "the ruins",
    {"All Ruins", "This gives every ruin on the map", "random names & descriptions"},
    {"Unnamed Ruins", "This gives every unnamed ruin", "a random name & description"}};
constexpr Wording kSigns{"the signs",
                         {"All Signs", "This gives every sign on the map", "a random message"},
                         {"Unnamed Signs", "This gives every unnamed sign", "a random message"}};

bool confirmed(const Wording& words, Sites which) {
    const auto& [title, line1, line2] = which == Sites::All ? words.all : words.unnamed;
    // The lock is tested first, so that nobody is asked about a change that would then be refused.
    return !checkScenarioLocked(words.lockWord) &&
           askYesNo(title, line1, line2, "", "Do you want to continue?");
}

std::optional<RANDOMFILE> loadRandomData() {
    constexpr std::string_view kPath = "DATA\\RANDOM.DAT";
    const auto data = xFileLoadRecord<RANDOMFILE>(kPath);
    if (!data) messageBox("Random data not found", strf("%s is missing or damaged.", kPath));
    return data;
}

}  // namespace

void withGenerator(const std::function<void(const Generator&)>& work) {
    // The generator is a temporary that lasts only for this call, so the work must not keep a
    // reference to it.
    if (const auto data = loadRandomData()) work({*data, xDice});
}

void randomCitiesCommand(Sites which) {
    if (!confirmed(kCities, which)) return;
    withGenerator([&](const Generator& generator) { randomizeCities(generator, which); });
}

void randomRuinsCommand(Sites which) {
    if (!confirmed(kRuins, which)) return;
    withGenerator([&](const Generator& generator) { randomizeRuins(generator, which); });
}

void randomSignsCommand(Sites which) {
    // Signs are kept in a file of the scenario, so an installed scenario is needed before anything
    // is asked.
    if (!isScenarioInstalled()) return refuseSigns();
    if (!confirmed(kSigns, which)) return;
    withGenerator([&](const Generator& generator) {
        const auto file = readSignFile();
        if (!file) return;
        SignTable table = collectSigns(*file);
        // Without signs the file is left unwritten.
        if (table.empty()) return;
        randomSignTexts(generator, table, which);
        // A value here means failure and names the file. Until this step only the local table has
        // changed.
        if (const FailedFile failed = writeSigns(table)) {
            reportUnwritten("The signs have not been changed!", *failed);
        }
    });
}

}  // namespace builder
