/*
 * Passes the arguments after the program's name to `builder::run`.
 */
#include "scenario_builder/builder.h"

int main(int argc, char** argv) { return builder::run({argv + 1, argv + argc}); }
