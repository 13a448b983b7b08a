// upvane: converts an older edition's league folder. With --from and --to it runs without a
// window and prints a summary.

#include <iostream>
#include <string>
#include <vector>

#include "converter/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tolvane::upvane::runHeadless(args, std::cout, std::cerr);
}
