/*
 * Passes the arguments, without the program's name, to the editor.
 */
#include "geomorph_editor/geomorph_editor.h"

int main(int argc, char** argv) { return geomorph::run({argv + 1, argv + argc}); }
