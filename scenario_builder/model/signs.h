// The messages of the signposts, and the .sgn file that holds them.
#pragma once

#include <span>
#include <vector>

#include "scenario_builder/model/records.h"

namespace builder {

using SignTable = std::vector<SIGNREC>;

// The signs editor's table: the map's first `kMaxSigns` signposts row by row, with the messages
// that any record of the file has for them.
SignTable signsByRows(ByteView file);

// The generator's table: the first of them column by column, with the messages of `signInFile`.
SignTable collectSigns(ByteView file);

// A square's record among those that the file announces; one with empty lines when it has none.
SIGNREC signInFile(ByteView file, Point square);

// Null when the table lacks the square.
SIGNREC* findSign(SignTable& table, Point square);

// Replaces the entry of the same square, if the table has one.
void storeSignText(SignTable& table, const SIGNREC& sign);

Bytes formatSigns(std::span<const SIGNREC> table);

}  // namespace builder
