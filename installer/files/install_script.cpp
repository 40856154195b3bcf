/*
 * Reads install scripts, either just the label and description for a summary or the whole list of
 * steps. A full script holds a header with the total, a label, a title and then sections, each a
 * header with a count and that many names. The helpers share one open file and go on where the
 * last one stopped, so the order of the calls is the format.
 */
#include "installer/files/install_script.h"

#include "library/core/text_files.h"
#include "library/files/file.h"
#include "platform/base/text.h"

namespace installer {
namespace {

constexpr int kLineSize = 80;
constexpr int kLabelLine = 1;
constexpr int kDescriptionLine = 2;
constexpr int kLongestName = 49;
constexpr int kLongestSize = 19;

// The next line that holds more than blanks, without those around it.
std::optional<std::string> readln(const xFile& file) {
    for (std::string line; xFileReadLine(file.handle(), line, kLineSize) >= 0;) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        // For "  ab " the first character is at 2 and the last at 3, so the length is 3 + 1 - 2 =
        // 2.
        return line.substr(first, line.find_last_not_of(' ') + 1 - first);
    }
    return std::nullopt;
}

std::optional<int> numberAfter(std::string_view start, const std::string& line) {
    int number = 0;
    // At most nine digits are read, which an int can hold.
    if (!line.starts_with(start) || std::sscanf(&line[start.size()], "%9d", &number) != 1)
        return {};
    return number;
}

std::optional<int> readHeader(const xFile& file, std::string_view header) {
    // At the end of the file the empty line fails to match the header, so no number comes back.
    return numberAfter(header, readln(file).value_or(""));
}

// Plain names only, so no drive, root or ".." can lead out of the game folder.
bool isPlainPath(std::string_view path) {
    for (std::size_t end = 0; (end = path.find('\\')) != std::string_view::npos;) {
        if (!dos::isPlainFileName(path.substr(0, end))) return false;
        path.remove_prefix(end + 1);
    }
    return dos::isPlainFileName(path);
}

bool readSection(const xFile& file, const ScriptSection& section, std::vector<ScriptStep>& steps) {
    const std::optional<int> count = readHeader(file, section.header);
    if (!count) return false;
    // An item to copy must be a single name, while other actions may name a path below the game
    // folder.
    const auto isSafe = section.action == Action::CopyItem ? dos::isPlainName : isPlainPath;
    for (int i = 0; i < *count; ++i) {
        const std::optional<std::string> line = readln(file);
        // One bad or missing name ends the section. Steps added before it stay in the list, and
        // readScript marks the script as not complete.
        if (!line || !isSafe(*line)) return false;
        steps.push_back({section.action, section.kind, *line});
    }
    return true;
}

}  // namespace

std::string installFileName(std::string_view source, int script) {
    return strf("%s%s", source, kScriptNames[script]);
}

ScriptSummary readScriptSummary(std::string_view path) {
    const std::string label = xTextFile(path, kLabelLine).value_or("");
    // "Full-12 Mb" gives the name "Full", the size "-12 Mb" and 12 megabytes. With no hyphen the
    // size is empty and the megabytes are 0.
    const std::string size = label.substr(std::min(label.rfind('-'), label.size()), kLongestSize);
    return {.name = label.substr(0, std::min<std::size_t>(label.find('-'), kLongestName)),
            .size = size,
            .megabytes = numberAfter("-", size).value_or(0),
            .description = xTextFile(path, kDescriptionLine).value_or("")};
}

int Script::percentAfter(int stepsDone) const {
    // Without a positive total the number of steps counts as the whole, and at least 1, so the
    // division is never by zero. 3 steps of 8 give 37, and 12 of 8 are held at 100.
    const std::int64_t whole = total > 0 ? total : std::max<std::int64_t>(std::ssize(steps), 1);
    return static_cast<int>(std::min<std::int64_t>(stepsDone, whole) * 100 / whole);
}

std::optional<Script> readScript(std::string_view path) {
    const xFile file(path);
    if (!file) return std::nullopt;
    const std::optional<int> total = readHeader(file, kScriptHeader);
    readln(file);  // the label
    Script script{.title = readln(file).value_or(""), .total = total.value_or(0)};
    // all_of stops at the first section that fails. The script is still returned, with its title,
    // and complete tells whether its steps can be used.
    script.complete = total && std::ranges::all_of(kScriptSections, [&](const auto& section) {
                          return readSection(file, section, script.steps);
                      });
    return script;
}

}  // namespace installer
