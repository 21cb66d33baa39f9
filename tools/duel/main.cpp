// duel: two fixture types trade fire orders on a flat map.
//   duel FIRST SECOND [--range N] [--seed N] [--ground open|woods|dugin] [--facing front|flank]
//        [--trials N]
//   duel --scene barrage|dive|bombrun|gunship|paradrop|glider|spotting [--seed N] [--year Y]
//        [--trials N]
// One seed prints each order's message lines and the end state; --trials N runs seeds 1..N and
// prints an outcome table.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/duel/duel_battle.h"
#include "tools/duel/duel_scenes.h"

// A scene: one seed prints its messages, --trials N sums its outcomes over seeds 1..N.
static int RunScene(const std::string& scene, uint32_t seed, int year, int trials) {
    if (trials <= 0) {
        std::string text;
        SceneOutcome o;
        if (!RunDuelScene(scene, seed, year, &o, &text)) {
            std::fprintf(stderr, "duel: unknown scene (scenes: %s)\n", DuelSceneNames());
            return 2;
        }
        std::fputs(text.c_str(), stdout);
        std::printf("delay %d, volleys %d, shot down %d, climbed away %d, landed %d, casualties "
                    "%d, DZ error %d, targets hit %d\n",
                    o.delay, o.volleys, o.shotDown, o.climbedAway, o.landed, o.casualties,
                    o.dzError, o.targetsHit);
        return 0;
    }
    long sums[8] = {};
    int dzErrors[8] = {};
    for (int t = 1; t <= trials; ++t) {
        SceneOutcome o;
        if (!RunDuelScene(scene, static_cast<uint32_t>(t), year, &o, nullptr)) return 2;
        const int v[8] = {o.delay,  o.volleys,    o.shotDown, o.climbedAway,
                          o.landed, o.casualties, o.dzError,  o.targetsHit};
        for (int k = 0; k < 8; ++k) sums[k] += v[k];
        ++dzErrors[o.dzError < 7 ? o.dzError : 7];
    }
    std::printf("%s, year %d, %d trials\n", scene.c_str(), year, trials);
    std::printf("%8s %8s %8s %8s %8s %8s %8s %8s\n", "delay", "volleys", "down", "climbed",
                "landed", "lost", "dzerr", "hit");
    for (long v : sums) std::printf(" %8ld", v);
    std::printf("\nDZ error 0..7+:");
    for (int n : dzErrors) std::printf(" %d", n);
    std::printf("\n");
    return 0;
}

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--scene") {
            uint32_t seed = 1;
            int year = 44, trials = 0;
            for (int j = 1; j + 1 < argc; ++j) {
                const std::string a = argv[j];
                if (a == "--seed")
                    seed = static_cast<uint32_t>(std::strtoul(argv[j + 1], nullptr, 10));
                if (a == "--year") year = std::atoi(argv[j + 1]);
                if (a == "--trials") trials = std::atoi(argv[j + 1]);
            }
            return RunScene(argv[i + 1], seed, year, trials);
        }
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
                     "[--facing front|flank] [--trials N]\ntypes: %s\n",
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
    int wins[3] = {0, 0, 0};
    long sums[2][11] = {};
    for (int t = 1; t <= trials; ++t) {
        setup.seed = static_cast<uint32_t>(t);
        DuelOutcome o;
        if (!RunDuel(setup, &o, nullptr)) {
            std::fprintf(stderr, "duel: unknown type, ground or facing\n");
            return 2;
        }
        ++wins[o.winner < 0 ? 2 : o.winner];
        for (int u = 0; u < 2; ++u) {
            const long v[11] = {o.status[u] >= 5, o.hits[u],     o.penetrations[u], o.menLost[u],
                                o.immobilised[u], o.gunsOut[u],  o.pullBacks[u],    o.hitsDeck[u],
                                o.cover[u],       o.shotDown[u], o.brokeOff[u]};
            for (int k = 0; k < 11; ++k) sums[u][k] += v[k];
        }
    }
    std::printf("%s v %s, range %d, %s, %s, %d trials\n", setup.first.c_str(), setup.second.c_str(),
                setup.range, setup.ground.c_str(), setup.facing.c_str(), trials);
    std::printf("wins: %s %d, %s %d, neither %d\n", setup.first.c_str(), wins[0],
                setup.second.c_str(), wins[1], wins[2]);
    std::printf("%-10s %6s %6s %6s %6s %6s %6s %6s %6s %6s %6s %6s\n", "unit", "killed", "hits",
                "pens", "men", "immob", "gunout", "pullbk", "deck", "cover", "down", "broke");
    for (int u = 0; u < 2; ++u) {
        std::printf("%-10s", u ? setup.second.c_str() : setup.first.c_str());
        for (int k = 0; k < 11; ++k) std::printf(" %6ld", sums[u][k]);
        std::printf("\n");
    }
    return 0;
}
