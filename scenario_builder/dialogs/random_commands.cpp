#include "scenario_builder/dialogs/random_commands.h"

#include "library/core/machine.h"
#include "library/files/file.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/sign_editor.h"

namespace builder {
namespace {

struct Wording {
    std::string_view one, many;
    std::string_view forAll, forUnnamed;
};

constexpr Wording kCities{"city", "cities", "random names, production & income",
                          "a random name, production & income"};
constexpr Wording kRuins{"ruin", "ruins", "random names & descriptions",
                         "a random name & description"};
constexpr Wording kSigns{"sign", "signs", "a random message", "a random message"};

bool confirmed(const Wording& words, Sites which) {
    const bool all = which == Sites::All;
    return !checkScenarioLocked(strf("the %s", words.many)) &&
           askYesNo(strf(all ? "All %s" : "Unnamed %s", capitalised(words.many)),
                    strf(all ? "This gives every %s on the map" : "This gives every unnamed %s",
                         words.one),
                    all ? words.forAll : words.forUnnamed, "", "Do you want to continue?");
}

}  // namespace

void withGenerator(const std::function<void(const Generator&)>& work) {
    constexpr std::string_view kPath = "DATA\\RANDOM.DAT";
    const auto data = xFileLoadRecord<RANDOMFILE>(kPath);
    if (!data) return messageBox("Random data not found", strf("%s is missing or damaged.", kPath));
    work({*data, xDice});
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
    if (!isScenarioInstalled()) return refuseSigns();
    if (!confirmed(kSigns, which)) return;
    withGenerator([&](const Generator& generator) {
        SignTable table = collectSigns(readSignFile());
        if (table.empty()) return;
        randomSignTexts(generator, table, which);
        if (const FailedFile failed = writeSigns(table)) {
            reportUnwritten("The signs have not been changed!", *failed);
        }
    });
}

}  // namespace builder
