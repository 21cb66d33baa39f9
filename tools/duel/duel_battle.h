// A duel of two unit types on a flat map: they trade fire orders until one is destroyed,
// abandoned or broken, or ten orders pass. The types are the duel's own fixture types (a tank, a
// light tank, an infantry squad, a machine-gun team, an autocannon carrier, an attack helicopter,
// an AAA gun and a SAM team), so catalogue edits do not move its results.
#pragma once

#include <cstdint>
#include <string>

struct DuelSetup {
    std::string first, second; // type names
    int range = 10;            // hexes
    uint32_t seed = 1;
    std::string ground = "open";  // open, woods, dugin (the second unit's ground)
    std::string facing = "front"; // front or flank (the second unit's side toward the first)
};

struct DuelOutcome {
    int orders = 0;
    int16_t winner = -1; // 0 or 1, -1 none
    uint8_t status[2] = {0, 0};
    int men[2] = {0, 0};
    int menLost[2] = {0, 0};
    int hits[2] = {0, 0};         // hits the unit took (damage or men lost)
    int penetrations[2] = {0, 0}; // "Pen" lines against the unit where p >= a
    int immobilised[2] = {0, 0};
    int gunsOut[2] = {0, 0};
    int pullBacks[2] = {0, 0};
    int hitsDeck[2] = {0, 0};
    int cover[2] = {0, 0};
    int damage[2] = {0, 0};
    bool shotDown[2] = {false, false};
    bool brokeOff[2] = {false, false};
};

// The names the duel knows, separated by spaces.
const char* DuelTypeNames();
// Runs one duel; with text, each order's message lines and the end state are appended.
// False for an unknown type, ground or facing.
bool RunDuel(const DuelSetup& setup, DuelOutcome* outcome, std::string* text);
// The outcome table of seeds 1..trials: wins, then per unit killed, hits, penetrations, men
// lost, immobilised, gun out, pull-backs, hits the deck, takes cover, shot down, broke off.
// Empty for an unknown type, ground or facing.
std::string DuelOutcomeTable(DuelSetup setup, int trials);
// The standard tables over 200 seeds: tank v tank at 2, 10 and 25 hexes, front and flank;
// infantry under MG, autocannon and tank HE in the open, in woods and dug in; the attack
// helicopter against the AAA gun and the SAM team.
std::string DuelStandardTables();
