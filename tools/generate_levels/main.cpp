// Fills data/levels.json with the campaign's rooms. Run from the project root: the working
// directory is the resource store. Takes no arguments.

#include "content/GenerateLevels.h"

#include <iostream>

int main() { return tuckery::GenerateLevels::run(".", std::cout); }
