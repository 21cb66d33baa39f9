// Scenes of the artillery and air rules on the duel's flat map: a registered barrage of an off-map
// battery called by an observer, a dive attack on tanks under an AA gun and a SAM team, a bomb run,
// a gunship orbit, a paradrop, a glider landing and a spotting run. The barrage comes in three
// kinds: at a registered point (barrage), observed (observed) and with a spotter who cannot see
// the hex (unobserved). One seed prints what a player would read; over many seeds the outcomes
// count into a table.
#pragma once

#include <cstdint>
#include <string>

struct SceneOutcome {
    int delay = 0;                     // the mission's delay as ordered (sixths)
    int volleys = 0;                   // "<name> firing" lines of the battery
    int shotDown = 0;                  // aircraft lost
    int climbedAway = 0;               // dive attacks that climbed away
    int landed = 0;                    // dropped or landed units that came down unhurt
    int casualties = 0;                // men lost on landing
    int dzError = 0;                   // hexes between the drop zone and the first jumper
    int targetsHit = 0;                // enemy units destroyed, pinned or worse
    int impacts = 0;                   // bombardment shells that landed
    int impactRange[4] = {0, 0, 0, 0}; // shells 0, 1, 2 and 3 or more hexes from the aim
    int firstTarget = 0;               // dive: whom it targeted first (DIVE_TARGET_*)
    int aaShots = 0;                   // dive: shots of the AA gun and the SAM team at it
    int squadLost[4] = {0, 0, 0, 0};   // paradrop: men each squad lost
    int squadGap[3] = {0, 0, 0};       // paradrop: hexes between squads 1-2, 2-3, 3-4 (-1 none)
};

enum { DIVE_TARGET_NONE, DIVE_TARGET_TANK, DIVE_TARGET_AA, DIVE_TARGET_SAM };

// The scene names, separated by spaces.
const char* DuelSceneNames();
// Writes a picture of the last scene run: one 8 x 8 block a hex, the map grey, every impact of a
// shell or bomb red (darker for the earlier ones), the aim yellow, units blue (the firing side)
// and green (the other side) where they ended; false when the file cannot be written.
bool WriteScenePng(const char* path);
// The outcome tables of a scene over seeds 1..trials: every scene's sums, the impacts by distance
// and the DZ errors, and for the dive attack its ends, first targets and AA fire, for the
// paradrop the spacing of its squads and their losses, for the glider its landings; empty for an
// unknown scene.
std::string DuelSceneTables(const std::string& scene, int year, int trials);
// Runs one scene with the seed and year; false for an unknown scene.
bool RunDuelScene(const std::string& scene, uint32_t seed, int year, SceneOutcome* outcome,
                  std::string* text);
