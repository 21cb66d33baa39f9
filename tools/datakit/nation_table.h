// The kit's table of nations: for each nation number 0..99 the name list its leader names come
// from and the rank set of its rank abbreviations (data/nations.txt), with its date range and name
// from the game's own nation table. Also the small text helpers the kit's readers of data/ share.
#pragma once

#include <string>
#include <vector>

#include "tools/datakit/kit_output.h"

constexpr int KIT_NATIONS = 100;

struct KitNationRec {
    std::string nameList; // file name in data/names/ without ".txt"; empty when not listed
    std::string rankSet;  // row of data/ranks/ranks.txt
    // The months in which the nation exists, both ends included (years from 1900).
    int firstMonth = 1, firstYear = 46, lastMonth = 12, lastYear = 120;
    std::string name;
};

// Reads data/nations.txt; false (with a report) when it cannot be read or is malformed.
bool ReadKitNations(const KitOutput& out, std::vector<KitNationRec>* nations);

// The lines of a source text with comments ("#" to the end of the line) removed, each split at
// blanks and tabs; blank lines are dropped.
std::vector<std::vector<std::string>> SplitKitSource(const std::string& text);
