#include "scenario_builder/model/list_files.h"

#include <cstdlib>

#include "platform/base/text.h"

namespace builder {
namespace {

// The columns of an item's line.
constexpr std::size_t kTypeColumn = 21;
constexpr std::size_t kBonusColumn = 23;

// Removes the first line from the text and returns it without its end.
std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Anything but a digit counts as 0, so that the value still fits its column when written back.
int digitValue(char c) { return isDigit(c) ? c - '0' : 0; }

std::string replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::ranges::replace(result, from, to);
    return result;
}

}  // namespace

std::string formatItems(const ItemList& items) {
    std::string file = strf("%2d\r\n", kItemCount);
    for (const ITEMREC& item : items) {
        file += strf("%-20s %1d %1d\r\n", replaced(item.name, ' ', '_'), item.type, item.bonus);
    }
    return file;
}

int parseItems(std::string_view file, ItemList& items) {
    const int announced = std::atoi(std::string(takeLine(file).substr(0, 2)).c_str());
    int count = 0;
    while (count < std::min(announced, kItemCount)) {
        const std::string_view line = takeLine(file);
        if (line.size() <= kBonusColumn) break;
        items[count++] = {replaced(line.substr(0, line.find(' ')), '_', ' '),
                          digitValue(line[kTypeColumn]), digitValue(line[kBonusColumn])};
    }
    return count;
}

bool isNamed(const HERONAME& hero) { return !hero.name.empty() && hero.name.chars[0] != ' '; }

std::string formatHeroNames(const HeroNames& heroes) {
    std::string file;
    for (const HERONAME& hero : heroes) {
        if (isNamed(hero)) file += strf("#%1d %s\r\n", hero.flag, hero.name);
    }
    return file;
}

HeroNames parseHeroNames(std::string_view file) {
    HeroNames heroes{};
    for (HERONAME& hero : heroes) {
        const std::string_view line = takeLine(file);
        const std::size_t name = line.find_first_not_of(" \t", 2);
        if (name == line.npos || line[0] != '#' || !isDigit(line[1])) break;
        hero = {line.substr(name), digitValue(line[1])};
        file.remove_prefix(std::min(file.find_first_not_of(" \t\r\n"), file.size()));
    }
    return heroes;
}

}  // namespace builder
