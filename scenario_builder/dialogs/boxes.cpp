/*
 * Shows modal boxes over whatever is open. A box is opened, its texts are set, and runBox drives a
 * nested loop until the event callback returns something other than 0; the box is then closed and
 * that value becomes the answer. The question boxes share two globals, one telling the Legal
 * callback about the second button and one carrying typed text out of the closed dialog. The wait
 * box runs no loop and stays until its caller closes it.
 */
#include "scenario_builder/dialogs/boxes.h"

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/ids/boxes.h"

namespace builder {
namespace {

// What a box's loop ends with. A forced exit gives 0.
enum Answer : int { kNoAnswer, kDismissed, kConfirmed, kRefused };

constexpr xEVENTMASK kBoxEventMask = 0x2DFE3E;

bool gBoxSecondButton = false;
std::string gBoxWorkText;

int runBox() {
    xLegalButtons();
    xRefresh();
    const int answer = xMainLoop();
    xCloseDialog();
    return answer;
}

void showLines(std::string_view first, std::optional<std::string_view> second) {
    using namespace ids::message_box;
    // A single message gets the program's name as heading and has a line position of its own; with
    // two, the first takes the heading's place.
    common::setFittedText(kLines[0], second ? first : "Scenario Builder", kLineWidth);
    common::setFittedText(second ? kLines[1] : kOnlyLine, second.value_or(first), kLineWidth);
}

void messageLegal() { xEnablePads(ids::message_box::kScreenPad); }

int messageEvent(const xEVENT& event) {
    const bool closes =
        event.what == kEventKey || event.what == kEventPadDown || event.what == kEventPadDrag;
    return closes ? kDismissed : kNoAnswer;
}

void showMessage(std::string_view first, std::optional<std::string_view> second,
                 std::string_view hint) {
    if (!openDialog(ids::message_box::kDialog, messageEvent, messageLegal)) return;
    xSetEventMask(kBoxEventMask);
    showLines(first, second);
    xSetStrv(ids::message_box::kHint, hint);
    // Anything but a dismissal means that the loop was forced to end, so the exit is passed on to
    // the loops outside.
    if (runBox() != kDismissed) xForceExit();
}

// The yes/no box and the string box number their buttons alike.
static_assert(ids::yes_no_box::kYes == ids::string_box::kOk &&
              ids::yes_no_box::kNo == ids::string_box::kCancel);

void questionLegal() {
    enableButtons({ids::string_box::kOk});
    if (gBoxSecondButton) enableButtons({ids::string_box::kCancel});
}

int questionEvent(const xEVENT& event) {
    using namespace ids::string_box;
    const bool ok = event.what == kEventButton && event.message == kOk;
    // Finishing the field counts as pressing OK. The text is fetched now because runBox closes the
    // dialog before askString can use it.
    if (ok || event.what == kEventFieldDone) {
        gBoxWorkText = xGetStre(kField);
        return kConfirmed;
    }
    return event.what == kEventButton ? kRefused : kNoAnswer;
}

void choiceLegal() { enableButtons(ids::choice_box::kButtons); }

// The button number itself is the answer, so the buttons must be numbered like SaveChoice: 2 comes
// back as Discard.
int choiceEvent(const xEVENT& event) { return event.what == kEventButton ? event.message : 0; }

int ignoreEvent(const xEVENT&) { return 0; }

}  // namespace

void messageBox(std::string_view first, std::optional<std::string_view> second) {
    showMessage(first, second, common::kDismissHint);
}

void reportUnwritten(std::string_view outcome, std::string_view path) {
    messageBox(outcome, strf("Cannot write %s", upperCase(path)));
}

bool askYesNo(std::string_view title, std::string_view line1, std::string_view line2,
              std::string_view line3, std::string_view question) {
    using namespace ids::yes_no_box;
    // Set before the dialog opens, as questionLegal reads it.
    gBoxSecondButton = true;
    if (!openDialog(kDialog, questionEvent, questionLegal)) return false;
    setTexts(kLines, {title, line1, line2, line3, question});
    return runBox() == kConfirmed;
}

bool askString(std::string_view title, std::string_view line1, std::string_view line2,
               std::string& text, bool offerCancel, int maxChars) {
    using namespace ids::string_box;
    gBoxSecondButton = offerCancel;
    if (!openDialog(kDialog, questionEvent, questionLegal)) return false;
    setTexts(kLines, {title, line1, line2});
    xSetStre(kField, text);
    xSetStreMaxChars(kField, maxChars);
    xActivateBoxStre(kField);
    if (runBox() != kConfirmed) return false;
    text = gBoxWorkText;
    return true;
}

SaveChoice askThreeChoice(std::string_view title, std::string_view line1, std::string_view line2) {
    using namespace ids::choice_box;
    if (!openDialog(kDialog, choiceEvent, choiceLegal)) return SaveChoice::Cancel;
    setTexts(kLines, {title, line1, line2});
    const int button = runBox();
    // A forced exit gives 0, which is no button, and so counts as Cancel: callers then neither
    // save nor discard.
    return kButtons.contains(button) ? static_cast<SaveChoice>(button) : SaveChoice::Cancel;
}

void showWaitBox(std::string_view first, std::optional<std::string_view> second) {
    const host::Drawing drawing;  // seen with its lines from the first
    if (!openDialog(ids::message_box::kDialog, ignoreEvent, nullptr)) return;
    showLines(first, second);
    // With no loop to do it, the box has to be brought to the screen here before the caller starts
    // work.
    xRefresh();
    host::present();
}

void closeWaitBox() { xCloseDialog(); }

bool checkScenarioLocked(std::string_view what) {
    if (!isScenarioLocked()) return false;
    // An empty short name is taken to mean that there is no scenario yet, so the hint then offers
    // creating or loading one.
    showMessage("Scenario is locked!", strf("You cannot edit %s!", what),
                gScenarioInfo.shortname.empty()
                    ? "Create or load a scenario first, from the Scenario menu"
                    : "Save As makes a copy that you can edit");
    return true;
}

}  // namespace builder
