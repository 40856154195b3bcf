/*
 * Turns the text of a terrain set's information into a TERRINFO and back, one item to a line, in
 * an order that parseTerrInfo and formatTerrInfo must share. The take functions each consume the
 * front of a view, so the order of their calls is the file format. Parsing has no failure result:
 * absent lines read as empty. g_ti holds the loaded information between loadTerrInfo,
 * writeTerrInfo and freeTerrInfo.
 */
#include "common/terrain_info.h"

#include <charconv>
#include <vector>

#include "library/files/file.h"
#include "platform/base/text.h"

namespace common {
namespace {

constexpr std::string_view kWorkCopy = "QKTDATA\\TERRINFO.DAT";
constexpr std::string_view kDefaultFlightName = "Flight";
constexpr std::string_view kBlanks = " \t";

bool isKnownType(int type) { return type >= 0 && type < kSchemeTypeCount; }

// The numbers of a scheme in the order of its line.
std::vector<Int16*> numbersOf(COLORSCHEME& scheme) {
    std::vector<Int16*> numbers;
    // A fractal has nine numbers, its elevation, seven colours and its peak, while other types
    // have colours alone. Reader and writer both walk this list, so a change here alters the
    // format for both. The pointers lead into `scheme` and must not outlive it.
    const bool fractal = scheme.Type == kSchemeFractal;
    if (fractal) numbers.push_back(&scheme.Elevation);
    for (Int16& colour : std::span(scheme.Color, schemeColourCount(scheme.Type))) {
        numbers.push_back(&colour);
    }
    if (fractal) numbers.push_back(&scheme.Peak);
    return numbers;
}

void drop(std::string_view& text, std::size_t count) {
    // The limit lets callers pass npos, which empties the text.
    text.remove_prefix(std::min(count, text.size()));
}

// A carriage return ends a line, and the byte after it goes with it.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\r'));
    // Skips the line and two bytes more: "1\r\nRoad" gives "1" and leaves "Road". Without a
    // carriage return the rest of the text is the line.
    drop(text, line.size() + 2);
    return line;
}

std::optional<int> takeNumber(std::string_view& text) {
    drop(text, text.find_first_not_of(kBlanks));
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) drop(text, 1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    drop(text, end - text.data());
    return number;
}

std::uint8_t parseFlag(std::string_view line) { return takeNumber(line).value_or(0); }

void parsePattern(std::string_view cells, COLORSCHEME& scheme) {
    drop(cells, cells.find_first_not_of(kBlanks));
    for (std::size_t i = 0; i < kPatternCells && i < cells.size(); ++i) {
        const int slot = cells[i] - '0';
        // Anything but '0' to '3' becomes slot 0, and cells beyond a short line stay 0.
        scheme.Pattern[i] = slot >= 0 && slot < kPatternSlots ? slot : 0;
    }
}

COLORSCHEME parseScheme(std::string_view line) {
    COLORSCHEME scheme;
    // An empty line gives 0 - 48 = -48, which is no known type, so no numbers are read for it.
    scheme.Type = static_cast<std::int8_t>((line.empty() ? '\0' : line[0]) - '0');
    drop(line, 2);
    for (Int16* field : numbersOf(scheme)) {
        const std::optional<int> number = takeNumber(line);
        if (number) *field = *number;
        // A line may stop early, and the fields not reached keep their initial values. A pattern
        // is read only if a comma follows the last number.
        if (!number || !line.starts_with(',')) return scheme;
        drop(line, 1);
    }
    if (schemeHasPattern(scheme.Type)) parsePattern(line, scheme);
    return scheme;
}

// Takes a copy, so that writing an unknown type as solid leaves the caller's scheme alone. A solid
// scheme of colour 12 gives "0,12".
std::string formatScheme(COLORSCHEME scheme) {
    if (!isKnownType(scheme.Type)) scheme.Type = kSchemeSolid;
    std::string line = std::to_string(scheme.Type);
    for (const Int16* number : numbersOf(scheme)) line += strf(",%d", *number);
    if (schemeHasPattern(scheme.Type)) {
        line += ',';
        for (int slot : std::span(scheme.Pattern, kPatternCells)) {
            // The remainder keeps to the digits that parsePattern accepts: slot 5 is written as
            // '1'.
            line += static_cast<char>('0' + slot % kPatternSlots);
        }
    }
    return line;
}

}  // namespace

std::optional<TERRINFO> g_ti;

int schemeColourCount(int type) {
    // In the order of SchemeType. No count may exceed kSchemeSlots, as numbersOf takes that many
    // entries of `Color`.
    constexpr int kCounts[kSchemeTypeCount] = {1, 4, 7, 4, 3, 2, 5, 7, 6};
    return isKnownType(type) ? kCounts[type] : 0;
}

bool hasBackdrop(const TERRINFO& info) {
    // Only the start of the name is compared, so whatever follows the marker is ignored.
    return !equalNoCase(info.BGFile.view().substr(0, kNoBackdrop.size()), kNoBackdrop);
}

TERRINFO parseTerrInfo(std::string_view text) {
    TERRINFO info;
    info.fPutHillsAroundMountains = parseFlag(takeLine(text));
    for (auto& name : info.Name) name = takeLine(text);
    for (auto& description : info.Description) description = takeLine(text);
    info.BGFile = takeLine(text);
    for (COLORSCHEME& scheme : info.ColorScheme) scheme = parseScheme(takeLine(text));
    for (std::uint8_t& flag : info.MoveFlag) flag = parseFlag(takeLine(text));
    info.FlightName = takeLine(text);
    if (info.FlightName.empty()) info.FlightName = kDefaultFlightName;
    return info;
}

std::string formatTerrInfo(const TERRINFO& info) {
    std::string text;
    const auto addLine = [&](std::string_view line) { text.append(line).append("\r\n"); };
    // Any value but 0 is written as "1", so a flag of 5 comes back as 1.
    const auto addFlag = [&](int flag) { addLine(flag != 0 ? "1" : "0"); };

    addFlag(info.fPutHillsAroundMountains);
    for (const auto& name : info.Name) addLine(name);
    for (const auto& description : info.Description) addLine(description);
    addLine(info.BGFile);
    for (const COLORSCHEME& scheme : info.ColorScheme) addLine(formatScheme(scheme));
    for (int flag : info.MoveFlag) addFlag(flag);
    addLine(info.FlightName.empty() ? kDefaultFlightName : info.FlightName.view());
    return text;
}

bool loadTerrInfo() {
    const std::optional<Bytes> file = xFileLoad(kWorkCopy);
    // A failed load leaves the information already held as it was.
    if (file) g_ti = parseTerrInfo(bytesText(*file));
    return file.has_value();
}

// With nothing loaded this is false and no file is written.
bool writeTerrInfo() { return g_ti && xFileSave(kWorkCopy, textBytes(formatTerrInfo(*g_ti))); }

void freeTerrInfo() { g_ti.reset(); }

}  // namespace common
