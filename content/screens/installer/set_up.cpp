// The dialogs of the installation, the sound set-up and the notes.
#include <cmath>

#include "content/screens/installer/installer_screens.h"
#include "installer/ids.h"

namespace content::installer_screens {
namespace {

namespace ids = installer::ids;
using ids::kCancel;
using ids::kOk;

// Offers one row for each script button. Names, sizes and the description are text items with ids,
// so the program can fill them in while it runs.
void addInstallOptions(Resources& resources) {
    using namespace ids::install_options;
    constexpr int kRowHeight = 24;
    // The height follows the number of rows, with 4 spare above and below them. Five rows would
    // give 5 * 24 + 8 = 128, and the description moves down with the list's end.
    constexpr Rect kList{kMargin + 1, 68, 358, kScriptButtons.count * kRowHeight + 8};
    Form form = lightDialog(resources, kDialog, 400, 288);
    form.title("Install");
    form.label({kMargin, kBodyTop, 360, 14}, "How much should be copied to this folder?");
    form.well(kList);
    for (int i = 0; i < kScriptButtons.count; ++i) {
        // Row 0 starts at 68 + 4 = 72 and row 1 at 96. The keys count along with the rows from
        // '1', which works for nine rows at most.
        const Rect row{kList.x + 12, kList.y + 4 + i * kRowHeight, kList.w - 24, kRowHeight};
        // The whole row takes the click, and lets the texts show through.
        form.button(kScriptButtons[i], row.origin(),
                    optionFaces(Canvas(row.w, row.h), "", kLightSkin), '1' + i);
        form.text(kNames[i], {row.x + 22, row.y, 220, row.h});
        form.text(kSizes[i], {row.right() - 90, row.y, 90, row.h}, Style::Text, kAlignRight);
    }
    form.text(kDescription, {10, kList.bottom() + 16, 380, kLineHeight}, Style::Value,
              kAlignCentre);
    form.okCancel(kOk, kCancel, "Install");
    form.finish();
}

// Paints two bars in one picture, each kBarHeight tall: the striped gold one above and the plain
// slate one below.
Canvas progressBars() {
    using namespace ids::progress;
    return painted(kBarWidth, 2 * kBarHeight, [](int x, int y) {
        // Runs from 0 at a bar's top row to 1 at its bottom row, and starts again for the second
        // bar. The divisor is a double, which keeps the fractions.
        const double down = y % kBarHeight / (kBarHeight - 1.0);
        if (y >= kBarHeight) return kSlate.part(1, 6).at(down, x, y);
        // Whole-number division makes slanting stripes 10 pixels wide: x + y from 0 to 9 adds
        // nothing, 10 to 19 adds 0.1, and so on in turn.
        const double stripe = (x + y) / 10 % 2 * 0.1;
        // Brightest a quarter of the way down, at 0.85, falling to 0.6 at the top and 0.1 at the
        // bottom. With a stripe the most is 0.95, so the shade stays below 1.
        return kGold.part(5, 15).at(0.85 - std::abs(down - 0.25) + stripe, x, y);
    });
}

void addProgress(Resources& resources) {
    using namespace ids::progress;
    // The size of one bar, although the picture holds two. A left edge of 60 centres a bar 280
    // wide in this dialog of 400; another kBarWidth needs another edge.
    constexpr Rect kBarArea{60, 98, kBarWidth, kBarHeight};
    resources.addPicture(kBarBitmap, progressBars());
    Form form = lightDialog(resources, kDialog, 400, 196);
    form.title(kHeading);
    form.text(kTitle, {10, kBodyTop, 380, kLineHeight}, Style::Value, kAlignCentre);
    form.text(kItem, {10, 70, 380, kLineHeight}, Style::Text, kAlignCentre);
    form.frame(kBarArea);
    form.drawnImage(kBar, kBarArea);
    form.text(kPercent, {160, 128, 80, kLineHeight}, Style::Text, kAlignCentre);
    form.answers({{kOk, "Close", kKeyEnter}}, kAlignCentre);
    form.finish();
}

// Sets out one row with a label, a sunken figure and a scroll bar. The bar ends at 120 + 110 = 230
// from the left, which is the kColumn of addSound, so the two have to change together.
void addSetting(Form& form, Point at, std::string_view label, ids::sound::SettingIds setting) {
    const Rect figure{at.x + 69, at.y + 1, 42, 20};
    form.label({at.x, figure.y, 66, figure.h}, label);
    form.well(figure);
    form.text(setting.text, figure, Style::Value, kAlignCentre);
    form.scrollBar(setting.bar, {at.x + 120, at.y + 3, 110, kScrollBarWidth});
}

void addSound(Resources& resources) {
    using namespace ids::sound;
    constexpr int kColumn = 230;
    // The right column starts after a margin, the left column and a gap of kMargin + 4. The
    // dialog's width is worked out from it and leaves a margin on the right.
    constexpr int kRight = 2 * kMargin + kColumn + 4;
    constexpr int kRows = 9;
    Form form = lightDialog(resources, kDialog, kRight + kColumn + kMargin, 398);
    form.title("Sound Set-up");

    form.group({kMargin, kBodyTop}, kColumn, "Sound effects");
    form.list(kEffectsList, {kMargin, 66}, kColumn, kRows, false);
    // The three settings are 26 apart, which leaves 6 between figures 20 high.
    addSetting(form, {kMargin, 224}, "Port", kPort);
    addSetting(form, {kMargin, 250}, "IRQ", kIrq);
    addSetting(form, {kMargin, 276}, "DMA", kDma);
    form.tickBox(kSpeech.off, kSpeech.on, {kMargin, 310, 100, 20}, "Speech");
    form.button(kTestEffects, {kMargin + 120, 308, 110, kButtonHeight}, "Test effects");

    form.group({kRight, kBodyTop}, kColumn, "Music");
    form.list(kMusicList, {kRight, 66}, kColumn, kRows);
    addSetting(form, {kRight, 224}, "MIDI port", kMidiPort);
    // One sentence split by hand over two labels 14 high. The length of the tune is plain text
    // here, so it has to be changed by hand if march gets a new score.
    form.label({kRight, 260, kColumn, 14}, "Every card plays through this computer's",
               Style::Small);
    form.label({kRight, 274, kColumn, 14}, "own sound. The tune lasts twelve seconds.",
               Style::Small);
    form.button(kTestMusic, {kRight + 120, 308, 110, kButtonHeight}, "Test music");

    // Only two pixels high, so the bevel's edges meet and make a dividing line from margin to
    // margin.
    form.canvas().bevel({kMargin, 344, form.bounds().w - 2 * kMargin, 2}, kLightSkin.shade,
                        kLightSkin.lit);
    form.okCancel(kOk, kCancel);
    form.finish();
}

// There is a scroll bar for up and down but none for sideways, which is why writeNotes holds its
// lines to this dialog's kTextWidth.
void addViewer(Resources& resources) {
    using namespace ids::viewer;
    Form form = lightDialog(resources, kDialog, 526, 358);
    form.title(kFileName);
    paintWell(form.canvas(), kPageArea, kLightSkin);
    form.drawnImage(kPage, kPageArea);
    // Starts one pixel above the page and ends one below it, hence the height plus 2. It takes the
    // arrow, page, Home and End keys, and leaves Enter to the Exit button.
    form.scrollBar(kScrollBar,
                   {kPageArea.right() + 2, kPageArea.y - 1, kScrollBarWidth, kPageArea.h + 2},
                   kTakesUpDown | kTakesPageKeys | kTakesHomeEnd);
    form.answers({{kOk, "Exit", kKeyEnter}}, kAlignCentre);
    form.finish();
}

}  // namespace

void addSetUpDialogs(Resources& resources) {
    addInstallOptions(resources);
    addProgress(resources);
    addSound(resources);
    addViewer(resources);
}

}  // namespace content::installer_screens
