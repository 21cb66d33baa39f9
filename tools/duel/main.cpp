// duel: two fixture types trade fire orders on a flat map, or a scene file's units do.
//   duel FIRST SECOND [--range N] [--seed N] [--ground open|woods|dugin] [--facing front|flank]
//        [--trials N]
//   duel --tables
//   duel --scene FILE [--seed N] [--trials N]
//   duel --scene barrage|observed|unobserved|dive|bombrun|gunship|paradrop|glider|spotting
//        [--seed N] [--year Y] [--png FILE]
//        [--trials N]
// One seed prints each order's message lines and the end state; --trials N runs seeds 1..N and
// prints an outcome table; --tables prints the standard tables
// (tests/tools/golden/duel_tables.txt); a scene prints its units' end states or a loss table.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/duel/duel_battle.h"
#include "tools/duel/duel_scene.h"
#include "tools/duel/duel_scenes.h"

// A scene: one run printed, or trials over seeds 1..N as a loss table per unit.
static int RunSceneFile(const char* path, long seed, int trials) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "duel: cannot read %s\n", path);
        return 2;
    }
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    DuelScene scene;
    std::string error;
    if (!ReadDuelScene(text, &scene, &error)) {
        std::fprintf(stderr, "duel: %s: %s\n", path, error.c_str());
        return 2;
    }
    if (trials <= 0) {
        std::string out;
        if (!RunDuelScene(scene, seed >= 0 ? static_cast<uint32_t>(seed) : scene.seed, nullptr,
                          &out)) {
            std::fprintf(stderr, "duel: unknown type in %s (types: %s)\n", path, DuelTypeNames());
            return 2;
        }
        std::fputs(out.c_str(), stdout);
        return 0;
    }
    const size_t n = scene.units.size();
    std::vector<long> hurt(n), lost(n), thrown(n);
    for (int t = 1; t <= trials; ++t) {
        DuelSceneResult r;
        if (!RunDuelScene(scene, static_cast<uint32_t>(t), &r, nullptr)) return 2;
        for (size_t i = 0; i < n; ++i) {
            hurt[i] += r.hurt[i];
            lost[i] += r.menLost[i];
            thrown[i] += r.thrownOff[i];
        }
    }
    std::printf("%s, %d trials\n%-10s %-10s %6s %8s %8s\n", path, trials, "unit", "type", "hurt",
                "men lost", "thrown");
    for (size_t i = 0; i < n; ++i)
        std::printf("%-10s %-10s %6ld %8ld %8ld\n", scene.units[i].name.c_str(),
                    scene.units[i].type.c_str(), hurt[i], lost[i], thrown[i]);
    return 0;
}

// A scene: one seed prints its messages, --trials N sums its outcomes over seeds 1..N.
static int RunNamedScene(const std::string& scene, uint32_t seed, int year, int trials,
                         const char* png) {
    if (trials <= 0) {
        std::string text;
        SceneOutcome o;
        if (!RunDuelScene(scene, seed, year, &o, &text)) {
            std::fprintf(stderr, "duel: unknown scene (scenes: %s)\n", DuelSceneNames());
            return 2;
        }
        std::fputs(text.c_str(), stdout);
        if (png && !WriteScenePng(png)) {
            std::fprintf(stderr, "duel: cannot write %s\n", png);
            return 1;
        }
        std::printf("delay %d, volleys %d, shot down %d, climbed away %d, landed %d, casualties "
                    "%d, DZ error %d, targets hit %d\n",
                    o.delay, o.volleys, o.shotDown, o.climbedAway, o.landed, o.casualties,
                    o.dzError, o.targetsHit);
        return 0;
    }
    const std::string tables = DuelSceneTables(scene, year, trials);
    if (tables.empty()) {
        std::fprintf(stderr, "duel: unknown scene (scenes: %s)\n", DuelSceneNames());
        return 2;
    }
    std::fputs(tables.c_str(), stdout);
    return 0;
}

static bool IsReadableFile(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

int main(int argc, char** argv) {
    // A built-in scene by name; a scene file is read below.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--scene" && !IsReadableFile(argv[i + 1])) {
            uint32_t seed = 1;
            int year = 44, trials = 0;
            const char* png = nullptr;
            for (int j = 1; j + 1 < argc; ++j) {
                const std::string a = argv[j];
                if (a == "--seed")
                    seed = static_cast<uint32_t>(std::strtoul(argv[j + 1], nullptr, 10));
                if (a == "--year") year = std::atoi(argv[j + 1]);
                if (a == "--trials") trials = std::atoi(argv[j + 1]);
                if (a == "--png") png = argv[j + 1];
            }
            return RunNamedScene(argv[i + 1], seed, year, trials, png);
        }
    DuelSetup setup;
    int trials = 0;
    int positional = 0;
    const char* scene = nullptr;
    long sceneSeed = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--range" && more) {
            setup.range = std::atoi(argv[++i]);
        } else if (arg == "--scene" && more) {
            scene = argv[++i];
        } else if (arg == "--seed" && more) {
            setup.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
            sceneSeed = static_cast<long>(setup.seed);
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
    if (scene && positional == 0) return RunSceneFile(scene, sceneSeed, trials);
    if (positional != 2) {
        std::fprintf(stderr,
                     "usage: duel FIRST SECOND [--range N] [--seed N] [--ground open|woods|dugin] "
                     "[--facing front|flank] [--trials N] | duel --tables\n       duel --scene "
                     "FILE|NAME [--seed N] [--year Y] [--png FILE] [--trials N]\ntypes: %s\n",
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
