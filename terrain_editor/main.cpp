/*
 * Starts the terrain editor with the arguments after the program's name.
 */
#include "terrain_editor/terrain_editor.h"

int main(int argc, char** argv) { return terrain::run({argv + 1, argv + argc}); }
