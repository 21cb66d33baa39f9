// Rank names "game data/ranks/rnk00.dat" .. "rnk98.dat": the eleven rank abbreviations of a
// nation, recruit to general, one a line, from its rank set in data/ranks/ranks.txt. The game
// keeps 8 characters of a line and only characters 32..122, so the kit refuses anything else.
#include <cstdio>
#include <map>

#include "tools/datakit/nation_table.h"
#include "tools/datakit/products.h"

constexpr int kRankNations = 99;
constexpr int kRanks = 11;
constexpr size_t kRankChars = 8;

static bool RankFits(const std::string& rank) {
    if (rank.empty() || rank.size() > kRankChars) return false;
    for (char c : rank) {
        if (c < 32 || c > 122) return false;
    }
    return true;
}

void WriteRankNames(const KitOutput& out) {
    std::vector<KitNationRec> nations;
    std::string text;
    if (!ReadKitNations(out, &nations) || !ReadKitSource(out, "ranks/ranks.txt", &text)) return;
    std::map<std::string, std::vector<std::string>> sets;
    for (const std::vector<std::string>& tokens : SplitKitSource(text)) {
        if (tokens.size() != kRanks + 1) {
            KitFail("ranks.txt: rank set " + tokens[0] + " has not eleven ranks");
            continue;
        }
        bool fits = true;
        for (size_t i = 1; i < tokens.size(); ++i) {
            if (!RankFits(tokens[i])) {
                KitFail("ranks.txt: rank " + tokens[i] + " of " + tokens[0] +
                        " is longer than 8 characters or has characters outside 32..122");
                fits = false;
            }
        }
        if (fits) sets[tokens[0]] = std::vector<std::string>(tokens.begin() + 1, tokens.end());
    }
    for (int n = 0; n < kRankNations; ++n) {
        auto it = sets.find(nations[n].rankSet.empty() ? "default" : nations[n].rankSet);
        if (it == sets.end()) {
            KitFail("ranks.txt: no rank set " + nations[n].rankSet);
            continue;
        }
        std::string lines;
        for (const std::string& rank : it->second) lines += rank + "\n";
        char path[64];
        std::snprintf(path, sizeof path, "game data/ranks/rnk%02d.dat", n);
        WriteKitText(out, path, lines);
    }
}
