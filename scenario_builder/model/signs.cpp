/*
 * Matches sign records from a file with the signposts on the map. Both table builders start from
 * blank entries for the map's squares, so records for other squares are dropped, and formatSigns()
 * writes a table back as a count and its records.
 */
#include "scenario_builder/model/signs.h"

#include "scenario_builder/model/slots.h"

namespace builder {
namespace {

std::optional<SIGNREC> signRecord(ByteView file, int index) {
    // Record 2 starts at byte 2 + 2 * 104 = 210.
    return recordAt<SIGNREC>(file, sizeof(Int16) + index * sizeof(SIGNREC));
}

Point squareOf(const SIGNREC& sign) { return {sign.x, sign.y}; }

SignTable blankSigns(const std::vector<Point>& squares) {
    SignTable table(std::min<std::size_t>(squares.size(), kMaxSigns));
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {squares[i].x, squares[i].y};
    return table;
}

}  // namespace

SignTable signsByRows(ByteView file) {
    SignTable table = blankSigns(signSquares());
    // The count in the file is ignored and reading goes on until no whole record is left. Of two
    // records for one square the last wins here, but the first in signInFile().
    for (int index = 0; const auto record = signRecord(file, index); ++index) {
        storeSignText(table, *record);
    }
    return table;
}

SignTable collectSigns(ByteView file) {
    std::vector<Point> squares = signSquares();
    // Sorting comes before the cut to kMaxSigns, so it decides which signs are kept. Being stable,
    // it leaves each column ordered from top to bottom.
    std::ranges::stable_sort(squares, {}, &Point::x);
    SignTable table = blankSigns(squares);
    for (SIGNREC& sign : table) sign = signInFile(file, squareOf(sign));
    return table;
}

SIGNREC signInFile(ByteView file, Point square) {
    // A missing, zero or negative count still lets the first record be tried.
    const int count = std::clamp<int>(recordAt<Int16>(file).value_or(0), 1, kMaxSigns);
    for (int index = 0; index < count; ++index) {
        const auto record = signRecord(file, index);
        if (record && squareOf(*record) == square) return *record;
    }
    return {square.x, square.y};
}

SIGNREC* findSign(SignTable& table, Point square) {
    const auto sign = std::ranges::find(table, square, squareOf);
    return sign == table.end() ? nullptr : &*sign;
}

void storeSignText(SignTable& table, const SIGNREC& sign) {
    if (SIGNREC* entry = findSign(table, squareOf(sign))) *entry = sign;
}

Bytes formatSigns(std::span<const SIGNREC> table) {
    Bytes file;
    append(file, bytesOf(Int16(static_cast<int>(table.size()))));
    for (const SIGNREC& sign : table) append(file, bytesOf(sign));
    return file;
}

}  // namespace builder
