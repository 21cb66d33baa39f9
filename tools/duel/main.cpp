// duel: two fixture types trade fire orders on a flat map.
//   duel FIRST SECOND [--range N] [--seed N] [--ground open|woods|dugin] [--facing front|flank]
//        [--trials N]
//   duel --tables
// One seed prints each order's message lines and the end state; --trials N runs seeds 1..N and
// prints an outcome table; --tables prints the standard tables
// (tests/tools/golden/duel_tables.txt).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/duel/duel_battle.h"

int main(int argc, char** argv) {
    DuelSetup setup;
    int trials = 0;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--range" && more) {
            setup.range = std::atoi(argv[++i]);
        } else if (arg == "--seed" && more) {
            setup.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--ground" && more) {
            setup.ground = argv[++i];
        } else if (arg == "--facing" && more) {
            setup.facing = argv[++i];
        } else if (arg == "--tables") {
            std::fputs(DuelStandardTables().c_str(), stdout);
            return 0;
        } else if (arg == "--trials" && more) {
            trials = std::atoi(argv[++i]);
        } else if (positional == 0) {
            setup.first = arg;
            ++positional;
        } else if (positional == 1) {
            setup.second = arg;
            ++positional;
        } else {
            positional = 9;
        }
    }
    if (positional != 2) {
        std::fprintf(stderr,
                     "usage: duel FIRST SECOND [--range N] [--seed N] [--ground open|woods|dugin] "
                     "[--facing front|flank] [--trials N] | duel --tables\ntypes: %s\n",
                     DuelTypeNames());
        return 2;
    }
    if (trials <= 0) {
        std::string text;
        if (!RunDuel(setup, nullptr, &text)) {
            std::fprintf(stderr, "duel: unknown type, ground or facing (types: %s)\n",
                         DuelTypeNames());
            return 2;
        }
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    const std::string table = DuelOutcomeTable(setup, trials);
    if (table.empty()) {
        std::fprintf(stderr, "duel: unknown type, ground or facing\n");
        return 2;
    }
    std::fputs(table.c_str(), stdout);
    return 0;
}
