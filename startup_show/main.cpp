/*
 * Hands the arguments after the program name to show::run and returns its result.
 */
#include "startup_show/show.h"

int main(int argc, char** argv) { return show::run({argv + 1, argv + argc}); }
