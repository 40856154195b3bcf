/*
 * Turns item lists and hero names into text and back, and tells whether a file would come through
 * that unharmed. Each format has one reader that yields both the entries and a `whole` flag, so
 * parsing and checking follow the same path. Readers cut lines off the front of a shrinking view,
 * take what they can and stop at the first line they cannot use.
 */
#include "scenario_builder/model/list_files.h"

#include <cstdlib>

#include "platform/base/text.h"

namespace builder {
namespace {

// The columns of an item's line.
constexpr std::size_t kTypeColumn = 21;
// Must agree with the format in `formatItems`: name in columns 0 to 19, type in 21, bonus in 23,
// blanks between.
constexpr std::size_t kBonusColumn = 23;

// Removes the first line from the text and returns it without its end.
std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a line end, so the step past it is limited to what is left.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == text.npos; }

// Anything but a digit counts as 0, so that the value still fits its column when written back.
int digitValue(char c) { return isDigit(c) ? c - '0' : 0; }

std::string replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::ranges::replace(result, from, to);
    return result;
}

// Whether the line is one that the builder writes: reading it back and writing it keeps it whole.
bool isItemLine(std::string_view line) {
    // The length test comes first because the later ones index up to the bonus column.
    if (line.size() <= kBonusColumn || !isBlank(line.substr(kBonusColumn + 1))) return false;
    const std::string_view name = line.substr(0, kTypeColumn - 1);
    // The reader cuts a name at its first blank, so "Ice Sword" would come back as "Ice" and fails
    // here, while "Ice_Sword" passes.
    return isBlank(name.substr(std::min(name.find(' '), name.size()))) &&
           line[kTypeColumn - 1] == ' ' && isDigit(line[kTypeColumn]) &&
           line[kBonusColumn - 1] == ' ' && isDigit(line[kBonusColumn]);
}

// Wants a digit because `atoi` also gives 0 for text without a number.
bool isCountLine(std::string_view line, int count) {
    return isBlank(line.substr(std::min<std::size_t>(2, line.size()))) && count >= 0 &&
           count <= kItemCount && line.find_first_of("0123456789") != line.npos;
}

struct ItemsRead {
    int count = 0;
    bool whole = true;
};

ItemsRead readItemLines(std::string_view file, ItemList& items) {
    if (isBlank(file)) return {};
    const std::string_view head = takeLine(file);
    const int announced = std::atoi(std::string(head.substr(0, 2)).c_str());
    ItemsRead read{.whole = isCountLine(head, announced)};
    while (read.count < std::min(announced, kItemCount)) {
        const std::string_view line = takeLine(file);
        read.whole = read.whole && isItemLine(line);
        // A line too short for its columns ends the list, as does the end of the file, which
        // yields empty lines.
        if (line.size() <= kBonusColumn) break;
        items[read.count++] = {replaced(line.substr(0, line.find(' ')), '_', ' '),
                               digitValue(line[kTypeColumn]), digitValue(line[kBonusColumn])};
    }
    read.whole = read.whole && isBlank(file);
    return read;
}

struct HeroesRead {
    HeroNames heroes{};
    bool whole = true;
};

HeroesRead readHeroLines(std::string_view file) {
    HeroesRead read;
    for (HERONAME& hero : read.heroes) {
        const std::string_view rest = file;
        const std::string_view line = takeLine(file);
        const std::size_t name = line.find_first_not_of(" \t", 2);
        // For a line of fewer than three characters `name` is `npos`, so this test must come
        // before the two that index the line.
        if (name == line.npos || line[0] != '#' || !isDigit(line[1])) {
            // Puts the refused line back, so that the check for leftovers below sees it.
            file = rest;
            break;
        }
        hero = {line.substr(name), digitValue(line[1])};
        file.remove_prefix(std::min(file.find_first_not_of(" \t\r\n"), file.size()));
    }
    read.whole = isBlank(file);
    return read;
}

}  // namespace

std::string formatItems(const ItemList& items) {
    std::string file = strf("%2d\r\n", kItemCount);
    for (const ITEMREC& item : items) {
        file += strf("%-20s %1d %1d\r\n", replaced(item.name, ' ', '_'), item.type, item.bonus);
    }
    return file;
}

int parseItems(std::string_view file, ItemList& items) { return readItemLines(file, items).count; }

bool isWholeItemFile(std::string_view file) {
    ItemList items{};
    return readItemLines(file, items).whole;
}

bool isNamed(const HERONAME& hero) { return !hero.name.empty() && hero.name.chars[0] != ' '; }

std::string formatHeroNames(const HeroNames& heroes) {
    std::string file;
    for (const HERONAME& hero : heroes) {
        // Skipped entries leave no gap: if only the first and third are named, they are read back
        // as the first and second.
        if (isNamed(hero)) file += strf("#%1d %s\r\n", hero.flag, hero.name);
    }
    return file;
}

HeroNames parseHeroNames(std::string_view file) { return readHeroLines(file).heroes; }

bool isWholeHeroNameFile(std::string_view file) { return readHeroLines(file).whole; }

}  // namespace builder
