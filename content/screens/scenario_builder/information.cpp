/*
 * Builds the two popups, the About box and System Information, and writes the text files that go
 * with the last one. The dialogs are laid out around text items that are known by id, while System
 * Information holds a reference to its text file and writeTextFiles puts the lines into it. The
 * ids and the order of those lines depend on each other, so both must change together.
 */
#include "scenario_builder/ids/information.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/sets/templates.h"
#include "content/theme/form.h"
#include "platform/base/text.h"
#include "scenario_builder/files/path_kinds.h"

namespace content::builder_screens {
namespace {

namespace ids = builder::ids;

constexpr std::string_view kTextFileName = "QKSCEN";
constexpr std::string_view kEditionFile = "DATA\\EDITION.TEX";

Canvas defenceSymbol() {
    constexpr std::pair<char, int> kLegend[] = {
        {'#', kBlack}, {'w', kGrey[15]}, {'l', kGrey[12]}, {'g', kGrey[8]}};
    return Canvas::fromGrid(R"(
#### ##### ####
#wl# #wll# #lg#
#wl###wll###lg#
#wllllllllllgg#
#wllglllglllgg#
 #wlllllllllg#
 #wgll###llgg#
 #wll#####llg#
 #wll#####lgg#
 #ggg#####ggg#
 #############)",
                            kLegend);
}

void addPopups(Resources& resources) {
    using namespace ids::popup;
    // The symbol keeps the place that kDefenceSymbol gives it, so the sheet must reach past that
    // rectangle's right and bottom edges.
    Canvas sheet(kDefenceSymbol.right() + 1, kDefenceSymbol.bottom() + 1);
    sheet.draw(defenceSymbol(), kDefenceSymbol.origin());
    resources.addPicture(kDefenceBitmap, sheet);

    for (const int id : {kSquareDialog, kSignDialog}) {
        const bool sign = id == kSignDialog;
        Form form(resources, {.id = id, .width = kSize.w, .height = kSize.h, .titled = false});
        if (sign) {
            form.canvas().draw(planks(kSize.w, kSize.h, 1), {});
        } else {
            paintTitleBand(form.canvas(),
                           {kFrameWidth, kFrameWidth, kSize.w - 2 * kFrameWidth, 27});
        }
        // The first line of a square's popup lies at 8, inside the title band; a sign has no band,
        // and its lines stand closer together, at 18 and 39.
        const int tops[] = {sign ? 18 : 8, sign ? 39 : 42};
        for (int line = 0; line < kLines.count; ++line) {
            const Rect room{(kSize.w - kLineWidth) / 2, tops[line], kLineWidth, kLineHeight};
            form.text(kLines[line], room, line == 0 && !sign ? Style::Value : Style::Text,
                      kAlignCentre);
            // Shares its place with the larger text above, so filling both ids of a line would
            // print one over the other.
            form.text(kSmallLines[line], room, Style::SmallValue, kAlignCentre);
        }
        form.finish();
    }
}

void addAbout(Resources& resources) {
    using namespace ids::about;
    const Canvas picture = scenarioPicture();
    const Rect frame = picture.bounds().moved(kMargin + kFrameWidth, kBodyTop + kFrameWidth);
    // frame.x is the margin plus the frame's width, so twice that leaves the same room on the
    // right as on the left.
    Form form(resources, {.id = kDialog, .width = frame.w + 2 * frame.x, .height = 380});
    form.title("Scenario Builder");
    form.canvas().draw(picture, frame.origin());
    form.frame(frame);
    const Rect line{frame.x, frame.bottom() + 14, frame.w, kLineHeight};
    form.label(line, "Vuriviziv uv Plurex", Style::Heading, kAlignCentre);
    form.text(kVersion, line.moved(0, 24), Style::Text, kAlignCentre);
    form.answers({{kClose, "OK", kKeyEnter}}, kAlignCentre);
    form.finish();
}

void addSystemInformation(Resources& resources) {
    using namespace ids::system_info;
    constexpr int kWidth = 360;
    // Stores a file name and a kind of path, not the text; the file itself comes from
    // writeTextFiles.
    resources.add(kResTextFile, kTextFile, bytesOf(xTEXTREF{kTextFileName, builder::kPathData}));
    Form form(resources, {.id = kDialog, .width = kWidth + 2 * kMargin, .height = 356});
    form.title("System Information");

    const auto caption = [](int y) { return Rect{kMargin, y, 100, kLineHeight}; };
    const auto column = [](int index, int y) { return Rect{126 + 87 * index, y, 80, kLineHeight}; };
    form.group({kMargin, kBodyTop}, kWidth, "Memory");
    form.label(caption(80), "Conventional");
    form.label(caption(98), "Expanded");
    for (int index = 0; const std::string_view heading : {"Free", "Used", "Total"}) {
        form.label(column(index, 62), heading, Style::Small, kAlignRight);
        form.text(kConventional[index], column(index, 80), Style::Text, kAlignRight);
        form.text(kExpanded[index], column(index, 98), Style::Text, kAlignRight);
        // Raised last, so that the heading and both figures of a column use the same index: 0 for
        // Free, 1 for Used, 2 for Total.
        ++index;
    }

    form.group({kMargin, 128}, kWidth, "Machine");
    constexpr std::pair<String, std::string_view> kFacts[] = {
        {kProcessor, "Processor"}, {kChipset, "Graphics"}, {kSpeed, "Speed"}};
    for (int y = 146; const auto& [id, name] : kFacts) {
        form.label(caption(y), name);
        form.text(id, {126, y, 254, kLineHeight});
        y += kLineHeight;
    }

    form.group({kMargin, 212}, kWidth, "Program");
    form.text(kVersion, {kMargin, 230, kWidth, kLineHeight});
    for (int y = 230; const int id : kEditionLines) {
        // y grows before it is used, so the first line comes one line height below the version at
        // 230.
        form.text(id, {kMargin, y += kLineHeight, kWidth, kLineHeight}, Style::Label);
    }
    form.answers({{kClose, "OK", kKeyEnter}}, kAlignCentre);
    form.finish();
}

}  // namespace

void addInformation(Resources& resources) {
    addPopups(resources);
    addAbout(resources);
    addSystemInformation(resources);
}

void writeTextFiles(const Medium& medium) {
    using namespace ids::system_info;
    std::string text = "%d KB\nNone\nVESA display\n";
    // None and VESA display are chipsets 0 and 1, so the numbered names begin at 2. They must fill
    // the ids up to kVersionFormat, or the lines after them would move: if that lies five after
    // kFirstChipsetName, chipsets 2, 3 and 4 are written.
    for (int chipset = 2; kFirstChipsetName + chipset < kVersionFormat; ++chipset) {
        text += strf("SVGA chipset %d\n", chipset);
    }
    // The doubled percent sign leaves a plain %s in the file, to be filled in later, while the
    // second %s is replaced by the edition file's name now. The next line bypasses strf, so its
    // percent signs are single.
    text += strf("Scenario Builder %%s\n%s\n", kEditionFile);
    text += "processor %d.%03d, graphics %d.%03d\n";
    medium.writeText(strf("DATA\\%s.TEX", kTextFileName), text);
    medium.writeText(kEditionFile,
                     "The next three lines are shown under System Information.\n"
                     "Vuriviziv uv Plurex\n"
                     "With the realm of Valdren\n"
                     "Built on the Vexa3 application library\n");
}

}  // namespace content::builder_screens
