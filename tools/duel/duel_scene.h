// A duel scene: units of the duel's fixture types at hexes of the flat map, their ground, riders
// on carriers, and fire orders given in turn, read from a small text file:
//   unit NAME TYPE X Y SIDE [dugin] [hidden] [on CARRIER]
//   ground X Y open|woods
//   order FIRER TARGET
//   seed N
// One run prints the message lines of each order and every unit's end state; trials run seeds
// 1..N and print a loss table per unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DuelSceneUnit {
    std::string name, type;
    int x = 0, y = 0, side = 0;
    bool dugIn = false, hidden = false;
    std::string carrier; // the unit it rides on, empty for none
};

struct DuelScene {
    std::vector<DuelSceneUnit> units;
    std::vector<std::pair<int, int>> woods;                  // hexes with trees
    std::vector<std::pair<std::string, std::string>> orders; // firer, target
    uint32_t seed = 1;
};

// Reads a scene; false with a message naming the line when it is not one.
bool ReadDuelScene(const std::string& text, DuelScene* scene, std::string* error);
// Men lost and whether the unit was hit (men lost, damage or suppression), per scene unit.
struct DuelSceneResult {
    std::vector<int> menLost;
    std::vector<bool> hurt;
    std::vector<bool> thrownOff; // riders no longer on their carrier
};
bool RunDuelScene(const DuelScene& scene, uint32_t seed, DuelSceneResult* result,
                  std::string* text);
