// The set-up screens' shared rules (see battle_types.h).
#include "frontend/battle_types.h"

#include <cstdio>

#include "frontend/battle_date_rules.h"
#include "frontend/battle_setup_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "shell/startup_settings.h"

namespace {

// Keeps the missions, date and timed-objective value in gScenario within their rules while a
// battle is set up. The battle type is worked out from the mission pair on demand, and one table
// serves both directions as well as the help text. A date step changes its field first, then lets
// the nations' clamp correct it, passing on the direction of the step.
constexpr int YEAR_FIRST = 46, YEAR_LAST = 120;

uint8_t SettingsNation(uint8_t nation, uint8_t fallback) {
    return nation >= 1 && nation <= 92 ? nation : fallback;
}

} // namespace

void ReadSetupNationsAndDate() {
    ReadGameSettings();
    gScenario.nation[0] = SettingsNation(QvrPlayer0, 7);
    gScenario.nation[1] = SettingsNation(QvrPlayer1, 11);
    gScenario.month = QvrScenarioMonth >= 1 && QvrScenarioMonth <= 12 ? QvrScenarioMonth : 5;
    gScenario.year = QvrScenarioYear;
    if (gScenario.year < YEAR_FIRST) gScenario.year = YEAR_FIRST;
    if (gScenario.year > YEAR_LAST) gScenario.year = YEAR_LAST;
}

// The index is the type id. Types t and 4 - t hold the same missions swapped, and no pair occurs
// twice, so a search by missions matches at most one row.
const BattleTypeRec kBattleTypes[BATTLE_TYPES] = {
    {{MISSION_DEFEND, MISSION_ASSAULT}, "PLAYER 2 ASSAULTS PLAYER 1", "%s Assaults %s", false},
    {{MISSION_DELAY, MISSION_ADVANCE}, "PLAYER 2 ADVANCES", "%s Advances vs %s", false},
    {{MISSION_ADVANCE, MISSION_ADVANCE},
     "MEETING ENGAGEMENT",
     "Meeting Engagement between %s and %s",
     true},
    {{MISSION_ADVANCE, MISSION_DELAY}, "PLAYER 1 ADVANCES", "%s Advances vs %s", true},
    {{MISSION_ASSAULT, MISSION_DEFEND}, "PLAYER 1 ASSAULTS PLAYER 2", "%s Assaults %s", true},
};

int BattleTypeOfMissions() {
    for (int t = 0; t < BATTLE_TYPES; ++t)
        if (kBattleTypes[t].mission[0] == gScenario.mission[0] &&
            kBattleTypes[t].mission[1] == gScenario.mission[1])
            return t;
    return -1;
}

void SetBattleType(int type) {
    // An id outside the table leaves the missions as they are, so the -1 of BattleTypeOfMissions
    // can be passed in.
    if (type < 0 || type >= BATTLE_TYPES) return;
    gScenario.mission[0] = kBattleTypes[type].mission[0];
    gScenario.mission[1] = kBattleTypes[type].mission[1];
}

const char* BattleTypeHelp(int type) {
    static char text[120];
    if (type < 0 || type >= BATTLE_TYPES) return "";
    const BattleTypeRec& b = kBattleTypes[type];
    const char* n0 = NationName(gScenario.nation[0]);
    const char* n1 = NationName(gScenario.nation[1]);
    // Type 0 has playerOneFirst false, so player 2's nation fills the first %s and is named as the
    // one assaulting. The next call overwrites the text.
    std::snprintf(text, sizeof text, b.help, b.playerOneFirst ? n0 : n1,
                  b.playerOneFirst ? n1 : n0);
    return text;
}

void StepBattleMonth(int up) {
    if (up)
        gScenario.month = static_cast<uint8_t>(gScenario.month >= 12 ? 1 : gScenario.month + 1);
    else
        gScenario.month = static_cast<uint8_t>(gScenario.month <= 1 ? 12 : gScenario.month - 1);
    ClampMonthToNations(up ? 1 : 0);
}

void StepBattleYear(int by, bool wrap) {
    int year = gScenario.year + by;
    // From 115 a step of 10 gives 125, which becomes 46 with wrap and 120 without.
    if (year < YEAR_FIRST) year = wrap ? YEAR_LAST : YEAR_FIRST;
    if (year > YEAR_LAST) year = wrap ? YEAR_FIRST : YEAR_LAST;
    gScenario.year = static_cast<uint8_t>(year);
    ClampYearToNations(by > 0 ? 1 : 0);
}

void StepTimedObjectives() {
    int value = gTimedSetting + 3;
    // 30 + 3 = 33 passes the maximum and starts again at 0.
    if (value > TIMED_VALUE_MAX) value = 0;
    gTimedSetting = static_cast<uint8_t>(value);
    gScenario.timedValue = gTimedSetting;
}
