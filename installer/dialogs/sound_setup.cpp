/*
 * Edits a working copy of the saved sound configuration through two card lists, four scroll bars
 * and a speech switch. Events change the copy and then redraw everything from it, so a new card
 * also updates the settings that depend on it. The tests run on the copy as it stands, and nothing
 * reaches the file until OK.
 */
#include "installer/dialogs/sound_setup.h"

#include "installer/dialogs/dialog.h"
#include "installer/files/sound_choice.h"

namespace installer {
namespace {

using namespace ids::sound;
using ids::kCancel;
using ids::kOk;

constexpr int kListWidth = 40;

// The working copy. kSettings holds references to its fields, so a new configuration is assigned
// into this object.
SOUNDFILE snd;

// A figure that a scroll bar steps through a list.
struct Setting {
    SettingIds ids;
    int& value;
    const int& port;  // of its card: 0 when that takes no settings
    std::span<const int> values;
    const char* format;
};

// The interrupt and DMA rows hang on the effects port, while the MIDI port depends on itself
// alone. Ports are shown in hexadecimal, so 544 appears as 220.
const Setting kSettings[] = {
    {kMidiPort, snd.MidiPort, snd.MidiPort, kMidiPorts, "%x"},
    {kPort, snd.Port, snd.Port, kPorts, "%x"},
    {kIrq, snd.IRQ, snd.Port, kIrqs, "%d"},
    {kDma, snd.DMA, snd.Port, kDmas, "%d"},
};

void drawSetting(const Setting& setting) {
    const auto [text, bar] = setting.ids;
    // A port of 0 blocks the row, and the stored value is left alone.
    if (setting.port == 0) {
        xSetStrv(text, "-");
        xDisableScrollbar(bar);
        return;
    }
    xSetStrvf(text, setting.format, setting.value);
    xEnableScrollbar(bar);
    const int index = indexIn(setting.values, setting.value);
    if (xGetScrollbar(bar) != index) xSetScrollbar(bar, index);
}

void soundLegal() {
    const FX& card = fx[snd.FXIndex];
    common::enableButtons({kOk, kCancel});
    common::allowButton(kTestEffects, card.Driver != kNoSound && card.Driver != kSpeakerDriver);
    common::allowButton(kTestMusic, music[snd.MusicIndex].Driver != kNoSound);
    // Speech shows as on only if the card can do it. The user's choice is not cleared here when it
    // cannot.
    common::showSwitch(kSpeech.off, kSpeech.on, card.IsSpeech && snd.SpeechOn, card.IsSpeech);
}

void drawIt() {
    std::ranges::for_each(kSettings, drawSetting);
    xLegalButtons();
    xRefresh();
}

void save() {
    // The dialog closes whether or not the file was written, and the message follows once it is
    // gone.
    const bool saved = writeSoundFile(snd);
    xCloseDialog();
    if (!saved) common::sendMessage("Error", "Unable to save the", "sound configuration");
}

void runTest(std::optional<TestFailure> (*test)(const SOUNDFILE&)) {
    showBusy();
    if (const auto failure = test(snd))
        common::sendMessage("Error", failure->line1, failure->line2);
}

void onButton(int id) {
    switch (id) {
        case kOk: return save();
        case kCancel: return xCloseDialog();
        case kTestMusic: return runTest(testMusic);
        case kTestEffects: return runTest(testFX);
    }
    // The buttons handled above have returned, so this is one of the two speech faces. Pressing
    // the "off" face turns speech on.
    snd.SpeechOn = id == kSpeech.off;
    drawIt();
}

int soundEvent(const xEVENT& event) {
    if (event.what == kEventButton) {
        onButton(event.message);
    } else if (event.what == kEventListSelect) {
        (event.message == kEffectsList ? chooseEffectsCard : chooseMusicCard)(snd, event.data);
        drawIt();
    } else if (event.what == kEventScroll) {
        for (const Setting& setting : kSettings) {
            // The position of the bar is an index into the values. It stays in range because
            // initSound limits the bar to size - 1.
            if (setting.ids.bar == event.message) setting.value = setting.values[event.data];
        }
        drawIt();
    }
    return 0;
}

template <class Card, std::size_t N>
void fillList(int id, const Card (&cards)[N], int selected) {
    xSetListboxWidth(id, kListWidth);
    for (const Card& card : cards) xAddListboxData(id, card.Name);
    xSetListbox(id, selected);
    xShowListbox(id, selected);
}

}  // namespace

void initSound() {
    // Read before the dialog opens, because soundLegal already looks up the chosen cards.
    snd = readSoundFile();
    if (!common::openDialog(kDialog, soundEvent, soundLegal)) return;
    fillList(kEffectsList, fx, snd.FXIndex);
    fillList(kMusicList, music, snd.MusicIndex);
    for (const Setting& setting : kSettings) {
        // A list of five values gives the range 0 to 4.
        xSetScrollbarRange(setting.ids.bar, 0, static_cast<int>(setting.values.size()) - 1);
        xSetScrollbarPage(setting.ids.bar, 1);
    }
    // Comes after the ranges are set, as it moves the bars to the saved values.
    drawIt();
}

}  // namespace installer
