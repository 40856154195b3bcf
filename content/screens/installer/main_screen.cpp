/*
 * Lays out the installer's opening screen: a banner, two panels of facts about the computer and
 * its sound cards, and a row of commands. Captions are fixed text painted here, whereas the facts
 * are text items known by id. addMainScreen starts the form, hands it to addFacts and addCommands,
 * and finishes it last, once all the items are in. Positions are screen pixels, counted from the
 * rectangles at the top.
 */
#include "content/screens/installer/icons.h"
#include "content/screens/installer/installer_screens.h"
#include "installer/ids.h"

namespace content::installer_screens {
namespace {

using namespace installer::ids::main_screen;

constexpr Rect kBanner{16, 14, 608, 220};
// The two panels are 14 apart and together as wide as the banner: 16 + 297 + 14 + 297 = 624 = 16 +
// 608. Change one width and the others must follow.
constexpr Rect kComputer{16, 248, 297, 130};
constexpr Rect kSoundCards{327, 248, 297, 130};
constexpr Rect kCommands{16, 392, 608, 74};

struct Fact {
    std::string_view label;
    int id;
    Style style = Style::Value;
};

void addFacts(Form& form, Rect panel, std::string_view title, int labelWidth, int step,
              std::initializer_list<Fact> facts) {
    const Rect band{panel.x, panel.y, panel.w, 25};
    form.panel(panel);
    paintTitleBand(form.canvas(), band);
    form.label(band, title, Style::Title, kAlignCentre);
    // Rows start 8 below the title band. In kSoundCards that is 248 + 25 + 8 = 281, and with a
    // step of 24 the fourth row starts at 353, inside the panel's end at 378.
    Rect row{panel.x + 12, band.bottom() + 8, labelWidth, kLineHeight};
    for (const auto& [label, id, style] : facts) {
        form.label(row, label);
        form.text(id, {row.x + labelWidth, row.y, panel.w - labelWidth - 20, row.h}, style);
        row.y += step;
    }
}

void addCommands(Form& form) {
    struct Command {
        int id;
        std::string_view caption;
        Icon picture;
        int key;
        std::string_view hint;
    };
    constexpr Command kRow[] = {
        {kInstall, "Install", Icon::Disc, 'i', "Copy the game to this folder"},
        {kSound, "Sound", Icon::Horn, 's', "Choose and test the cards"},
        {kLibrary, "Library", Icon::Books, 'l', "Share scenarios and sets"},
        {kExit, "Exit", Icon::Door, kKeyEscape, "Leave the installer"},
    };
    form.panel(kCommands);
    // Four buttons of 137 and three gaps of 12 take 584, which is the panel's 608 less 12 at
    // either end. A fifth command needs narrower buttons.
    Rect area{kCommands.x + 12, kCommands.y + 11, 137, 38};
    for (const auto& [id, caption, picture, key, hint] : kRow) {
        form.button(id, area,
                    {.caption = caption, .icon = icon(picture), .primary = id == kInstall}, key);
        // Hints are wider than their buttons by 5 on each side, which still leaves 2 between
        // neighbours.
        form.label({area.x - 5, area.bottom() + 5, area.w + 10, 14}, hint, Style::Small,
                   kAlignCentre);
        area.x += area.w + 12;
    }
}

}  // namespace

void addMainScreen(Resources& resources) {
    Form form = Form::screen(resources, 0, kLightSkin);
    form.canvas().paste(banner(kBanner.w, kBanner.h), kBanner.origin());
    form.frame(kBanner);
    addFacts(form, kComputer, "Computer", 80, kLineHeight,
             {{"Processor", kProcessor},
              {"Memory", kMemory},
              {"Expanded", kExpandedMemory},
              {"Graphics", kGraphicsCard},
              {"Video", kVideoMemory}});
    addFacts(form, kSoundCards, "Sound", 64, 24,
             {{"Effects", kEffectsCard},
              {"Settings", kEffectsPort},
              {"Music", kMusicCard},
              {"Settings", kMidiPort}});
    addCommands(form);
    form.finish();
}

}  // namespace content::installer_screens
