// SetUpBattleLocation (see battle_setup_screen.h): the region of a new battle from the campaign's
// location lists, the region table and the location rules, and what the region gives the battle
// (season, climate, name, water).
#include <cstdio>
#include <cstring>

#include "frontend/battle_date_rules.h"
#include "frontend/battle_header.h"
#include "frontend/battle_location.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/side_styles.h"
#include "gamedata/game_state.h"
#include "maps/battle_regions.h"
#include "maps/region_season.h"
#include "shell/random.h"

namespace {

// Settles where a new battle is fought and passes the result on to season, name and water. A
// starting row comes from the nations or a campaign list, a scan of the region table may move it,
// and outside the campaign lists the location rules have the last word. The chosen row then sets
// the season and supplies a name unless the rules left a pending one. Water comes last, because it
// depends on the row's map kind, the missions and the player's setting.
constexpr int LAST_NAMED_REGION = 250; // rows 251..349 have no name and are never chosen
// Marks both locationChoice and locationId as unset.
constexpr int NO_CHOICE = 999;
constexpr int REGION_ANY_NATION = 99;
// First rows of three campaign lists, each holding five consecutive rows for choices 0 to 4.
constexpr int CAMPAIGN_LIST_FIRST[3] = {126, 131, 136};

bool NationFits(int rowNation, int a, int b) {
    return rowNation == REGION_ANY_NATION || rowNation == a || rowNation == b;
}

// A row fits when both its nations are the battle's (or any), its year is the battle's (or any)
// and its month the battle's (or any).
bool RegionFits(const MapRegionRec& r, int a, int b, int year, int month) {
    if (!NationFits(r.nation[0], a, b) || !NationFits(r.nation[1], a, b)) return false;
    // With two named nations the row must match the pair in either order. The checks above are not
    // enough: a row naming nation 11 twice would pass them for a battle of 11 against 7, but fails
    // here.
    if (r.nation[0] != REGION_ANY_NATION && r.nation[1] != REGION_ANY_NATION &&
        !((r.nation[0] == a && r.nation[1] == b) || (r.nation[0] == b && r.nation[1] == a)))
        return false;
    return (r.year == 0 || r.year == year) && (r.month == 0 || r.month == month);
}

// Nations outside 0 to 99 give 0, which keeps the table index in range.
int FirstRegionOf(int nation) {
    return nation >= 0 && nation < 100 ? gNationFirstRegion[nation] : 0;
}

bool CampaignListEntryInUse() {
    return gCamp && gScenario.locationChoice != NO_CHOICE && gScenario.locationId != NO_CHOICE;
}

} // namespace

void SetUpBattleLocation() {
    const int year = gScenario.year, month = gScenario.month;
    const int a = gScenario.nation[0], b = gScenario.nation[1];
    int start = FirstRegionOf(a) > FirstRegionOf(b) ? FirstRegionOf(a) : FirstRegionOf(b);
    gLocationState = 0;

    if (gCamp && (gCampNum == 1 || gCampNum == 5)) {
        int list = 0;
        // List 0 gets 60 in 100 and list 1 another 24. The remaining 16 go to list 2 if side 0
        // defends, and otherwise back to list 0.
        if (RandomBelow(100) >= 60) {
            if (RandomBelow(100) < 60)
                list = 1;
            else
                list = gScenario.mission[0] == MISSION_DEFEND ? 2 : 0;
        }
        // The bounds keep the row inside its list: list 1 with choice 3 gives 131 + 3 = 134. Any
        // other choice leaves locationId alone.
        if (gScenario.locationChoice != NO_CHOICE && gScenario.locationChoice >= 0 &&
            gScenario.locationChoice < 5)
            gScenario.locationId =
                static_cast<uint16_t>(CAMPAIGN_LIST_FIRST[list] + gScenario.locationChoice);
    }
    if (CampaignListEntryInUse()) start = gScenario.locationId;

    // The starting row is not itself tested; it stands when no later row fits.
    int choice = start;
    bool found = false;
    for (int row = start + 1; row <= LAST_NAMED_REGION; ++row) {
        const MapRegionRec* r = FindBattleRegion(row);
        if (!r || !RegionFits(*r, a, b, year, month)) continue;
        // The first fitting row is taken outright. Outside a campaign each later one replaces it
        // with a chance of 15 in 99; in a campaign the first stays.
        if (!found || (gCamp == 0 && RandomBelow(99) < 15)) choice = row;
        found = true;
    }
    if (!CampaignListEntryInUse()) {
        gLocationState = 0;
        const int32_t picked = PickBattleLocation(year, month, a, b);
        // A negative answer means the rules did not decide, and the row from the table scan
        // stands.
        if (picked >= 0) choice = picked;
        gScenario.locationId = static_cast<uint16_t>(choice);
    }

    const MapRegionRec* region = FindBattleRegion(choice);
    static constexpr MapRegionRec kNoRegion = {};
    if (!region) region = &kNoRegion;
    SetSeasonFromRegion(choice, month, 0);
    const bool editing = gMapFlags[MAPFLAG_SCENARIO] == 1;
    DeriveSideStyles();

    // When the scenario flag is 1, this block is skipped, so it neither draws a new visibility nor
    // replaces the location name.
    if (!editing) {
        RandomizeVisibility();
        gScenario.locationId = static_cast<uint16_t>(choice);
        const char* name = choice >= 0 && choice < BATTLE_REGION_COUNT && gRegionNames[choice]
                               ? gRegionNames[choice]
                               : "";
        // A name set by the location rules takes precedence over the region's own.
        if (gPendingLocationName[0]) name = gPendingLocationName;
        // A name of 30 characters fills the field without a terminator; readers bound it.
        char copy[LOCATION_NAME_SIZE];
        std::snprintf(copy, sizeof copy, "%.30s", name);
        std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
        std::memcpy(gScenario.locationName, copy, std::strlen(copy));
        // Cleared once used, so that the name cannot carry over to the next battle.
        std::memset(gPendingLocationName, 0, sizeof gPendingLocationName);
        PrintBattleHeader(0);
    }

    const bool assault =
        gScenario.mission[0] == MISSION_ASSAULT || gScenario.mission[1] == MISSION_ASSAULT;
    if (region->mapKind == REGION_MAP_RIVER && assault) gWideRiver = 1;
    if (region->mapKind == REGION_MAP_BEACH && assault) gBeach = 1;
    // A campaign battle with a location choice keeps the water found so far. In others the
    // player's setting overrides it, and each case sets both flags so that river and beach exclude
    // each other; no setting leaves the region's water in place.
    if (!(gCamp && gScenario.locationChoice != NO_CHOICE)) {
        switch (gWaterCondition) {
        case WATER_RIVER_NS:
            gWideRiver = 1;
            gMapFlags[MAPFLAG_RIVER_COURSE] = 0;
            gBeach = 0;
            break;
        case WATER_BEACH:
            gWideRiver = 0;
            gMapFlags[MAPFLAG_RIVER_COURSE] = 0;
            gBeach = 1;
            break;
        case WATER_RIVER_RANDOM:
            gWideRiver = 1;
            gMapFlags[MAPFLAG_RIVER_COURSE] = 1;
            gBeach = 0;
            break;
        default:
            break;
        }
    }
}
