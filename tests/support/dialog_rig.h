// The rig, with the steps for the standard dialogs of the installer and the two editors.
#pragma once

#include "tests/support/rig.h"

namespace rig {

class DialogRig : public Rig {
protected:
    // The title of the message box on top, which is then dismissed; empty when there is none.
    std::string takeMessage();

    // Replaces the text of the string dialog and confirms it.
    void answerWith(std::string_view text);

    // Selects a text in a picker and confirms it.
    void pick(std::string_view entry);

    // Clicks the arrow at the far end of a horizontal scroll bar.
    void stepScrollbar(int id);
};

}  // namespace rig
