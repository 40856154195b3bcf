// Failures on demand, so that tests can reach every failure path of a save.
#pragma once

#include <string_view>

namespace dos::faults {

// A step is the creation of a file, a write to it, or its close. Scratch files count too.
// The n-th step from now (counting from 1) fails, once.
void failWriteStep(int n);

// Whether that step has been reached, which tells a test when it has tried them all.
bool writeStepFailed();

// Every open, for reading or creating, of a path that ends in `ending` fails. Case is ignored.
void failOpen(std::string_view ending);

void clear();

}  // namespace dos::faults
