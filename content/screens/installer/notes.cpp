/*
 * Writes the notes for map makers that the installer's viewer shows. The text is held whole in
 * kNotes, and writeNotes measures it line by line in the common text font before it writes
 * anything. The limit is the viewer's own text width, so a change to that width, to the font or to
 * the wording can make the check fail.
 */
#include <sstream>

#include "content/screens/installer/installer_screens.h"
#include "content/toolkit/require.h"
#include "installer/ids.h"

namespace content::installer_screens {
namespace {

// A raw string: line breaks, blank lines and spaces go into the file just as they stand here. The
// text starts right after the bracket, so that the file has no empty first line.
constexpr std::string_view kNotes = R"(VURIVIZIV UV PLUREX - NOTES FOR MAP MAKERS

Welcome to Valdren. These tools make the worlds that the game is
played in. Start each of them in the folder that you installed to.

THE PROGRAMS

QKSCEN, the scenario builder, paints the map, places cities, ruins
and signposts, and edits sides, armies, items and heroes.

QKTERR, the terrain editor, makes terrain sets. It exports their tiles
to one PCX sheet for your paint program, and imports them again.

QKGEO, the geomorph editor, edits a terrain set's blocks and edges.

QKDS plays the opening show. With -demo it repeats until Escape.

INSTALL installs, sets up sound and holds the librarian.

WHAT STAYS ON THE DISC

The smaller installations leave sets, scenarios or the show's films
on the disc, which must then be in its drive. The terrain editor and
the geomorph editor work on terrain sets in your own folder: copy
one there with the librarian, or install again in a larger size.
Installing again leaves the sets and scenarios that you made alone.

SHARING YOUR WORK

Open the Library, select a scenario and press Pack. The file that
ends in .SCZ holds the scenario and the sets that you tick. Tick the
terrain set too if it is one of your own. A set alone packs into a file
that ends in .ARZ, .CIZ, .SHZ or .TEZ.

To use a file that you were given, put it into your game folder,
select it in the Library and press Unpack. Its files replace those of
a scenario or set with the same folder name. If the packed file turns
out to be damaged, or the disk is full, nothing is changed.

The default sets and the scenario Valdren are locked. Make a copy
under a new name in the editors, and change that.

IF A SET IS MISSING FROM A LIST

After you have copied or deleted folders by hand, run INSTALL -u.
It rebuilds the lists of sets and scenarios.

IF THERE IS NO SOUND

Press Sound in the installer, choose a card for effects and one for
music, and test both. Music needs a General MIDI sound font on
your computer.
)";

}  // namespace

void writeNotes(const Medium& medium) {
    // getline takes off the line break, so only the visible text is measured. Blank lines pass
    // through the same check.
    std::istringstream lines{std::string(kNotes)};
    for (std::string line; std::getline(lines, line);) {
        // A line exactly as wide as kTextWidth still passes. The message quotes the line that has
        // to be broken earlier.
        require(themeFont(common::kTextFont).width(line) <= installer::ids::viewer::kTextWidth,
                "\"%s\" is too wide for the viewer", line);
    }
    medium.writeText(installer::ids::kNotesFile, kNotes);
}

}  // namespace content::installer_screens
