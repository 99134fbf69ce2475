/*
 * Packs a whole application from the command line; exits with 2 on bad usage, 1 on failure.
 */
#include <fmt/core.h>

#include <cstdio>

#include "pack/Packer.h"

int main(int argc, char** argv) {
    if (argc < 3 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: tavlo-pack SOURCE [MORE-SOURCES...] PACKAGE\n");
        return 2;
    }
    try {
        // The last argument is the package: for "a b out", argc is 4 and the sources are a and b.
        Tavlo::Pack({argv + 1, argv + argc - 1}, argv[argc - 1], Tavlo::Whole::Application);
        return 0;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "tavlo-pack: {}\n", exception.what());
        return 1;
    }
}
