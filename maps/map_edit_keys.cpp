// The MAP EDIT screen's keys without a button (see map_edit_internal.h): Enter applies the code at
// the cursor, the hex prompts, the label and display switches, and the scenario keys (beach and
// river switches, a region or a new map for it, the location shown).
#include <cstdio>
#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/house_type_lock.h"
#include "gamedata/map_access.h"
#include "gamedata/nation_names.h"
#include "gamedata/preferences.h"
#include "maps/generator_state.h"
#include "maps/map_edit_internal.h"
#include "maps/map_generator.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Carries out the key presses that no button took. RunMapEditKey asks for a rebuild up front and
// lets the cases that need none take it back, then hands the longer jobs to helpers that ask and
// report on the message bar. A helper that rewrites hexes calls BeforeMapChange after the answer
// and before its first write, so a hook meets the old hexes and a refused question does not reach
// it. The region keys go on to the generator, which takes its location and requests from shared
// globals.
constexpr int KEY_ENTER = 13;
constexpr int REGION_ID_MAX = 250;
constexpr int REGION_FOR_GENERATOR = 500;

// Blocks for ms milliseconds with the text on show. The text state is put back before the wait,
// and the bar itself is left for the rebuild to redraw.
void Say(const char* text, uint32_t ms, int colour = PALETTE_BLACK) {
    const TextStateRec saved = SaveTextState();
    WipeMessageBar(colour);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = -1;
    PrintTextAt(5, 5, "%s", text);
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(ms);
}

// Any answer but y, a click included, keeps the labels. The strings and the hexes' label fields
// are zeroed together so that neither outlives the other, and the display of map text is switched
// on whatever the answer.
void ClearAllLabels(MapEditStateRec& s) {
    if (AskOnMessageBar("Clear all map text strings? Y/N", 2, 2, PALETTE_BLACK) == 'y') {
        BeforeMapChange(s);
        std::memset(gMapText, 0, sizeof gMapText);
        for (HexRec& hex : gBlock) hex.label = 0;
    }
    gShowMapText = 1;
    WipeMessageBar();
}

// One of the hex prompts: the typed number into the cursor hex's field; Esc changes nothing.
void HexPrompt(MapEditStateRec& s, const char* prompt, int16_t HexRec::*field) {
    // Has no value until EditNumber reports a typed number, so it may be read only under typed.
    int32_t value;
    const bool typed = EditNumber(PANE_SLOT_MESSAGE, prompt, &value);
    if (typed) {
        BeforeMapChange(s);
        // The typed number has 32 bits and the field 16, so it is held to the field's range first:
        // 40000 is stored as 32767 instead of wrapping to a negative height.
        gBlock[HexIndex(gCursorX, gCursorY)].*field =
            static_cast<int16_t>(value < INT16_MIN   ? INT16_MIN
                                 : value > INT16_MAX ? INT16_MAX
                                                     : value);
    }
    WipeMessageBar();
}

// A toggle that can lock only when a house type has been used. With nothing locked and
// gLastHouseType below 0 it takes the other branch and reports the houses as unlocked.
void HouseLock() {
    char text[48];
    if (gLockedHouseType == -1 && gLastHouseType >= 0) {
        LockHouseType();
        std::snprintf(text, sizeof text, "Locked house to type %d", gLockedHouseType);
    } else {
        gLockedHouseType = -1;
        std::snprintf(text, sizeof text, "Houses UNLOCKED ");
    }
    Say(text, 333);
}

// The beach landing and the river crossing switches: a map is never both, and one of them on a
// map without an assaulting side asks which side assaults.
void AssaultMapSwitch(MapEditStateRec& s, bool beach) {
    // References to the two globals, so one body serves both keys and its writes land in the
    // scenario's own switches.
    uint8_t& flag = beach ? gBeach : gWideRiver;
    uint8_t& other = beach ? gWideRiver : gBeach;
    const char* kind = beach ? "BEACH LANDING" : "RIVER CROSSING ASSAULT";
    char text[160];
    if (flag == 1)
        std::snprintf(text, sizeof text, "This is a %s map - change to a normal map (Y/N)?", kind);
    else
        std::snprintf(text, sizeof text, "This is a normal map - change to a %s map (Y/N)?", kind);
    if (AskOnMessageBar(text, 5, 5, PALETTE_BLACK) == 'y') {
        BeforeMapChange(s);
        flag = static_cast<uint8_t>(1 - flag);
        // The other kind is dropped only when this one was just switched on; switching this one
        // off leaves a normal map.
        if (flag == 1 && other == 1) other = 0;
    }
    WipeMessageBar();
    // Reached after a refusal too: a map that already is of this kind and has no assaulting side
    // gets the side question again each time the key is used.
    if (flag != 1 || gScenario.mission[0] == MISSION_ASSAULT ||
        gScenario.mission[1] == MISSION_ASSAULT)
        return;
    const char* n0 = NationName(gScenario.nation[0]);
    const char* n1 = NationName(gScenario.nation[1]);
    {
        const TextStateRec saved = SaveTextState();
        WipeMessageBar(PALETTE_PROMPT_BACK);
        gCurrentTextPane = PANE_SLOT_MESSAGE;
        gTextBackColour = -1;
        PrintTextAt(5, 5, "%s",
                    beach ? "NEITHER side is assigned the assault, and this is a BEACH map!"
                          : "NEITHER side is assigned the assault, and this is a RIVER CROSSING "
                            "ASSAULT map!");
        PrintTextAt(5, 15, "Please choose a side to assault 0 for %s or 1 for %s [0 or 1]", n0, n1);
        PumpAndPresent();
        RestoreTextState(saved);
    }
    // Zeroed before the wait so that an older key cannot pass for the answer. A click leaves it at
    // 0, which matches neither side and leads to the warning below.
    gLastKey = 0;
    WaitForKeyOrClick();
    const int key = gLastKey;
    gLastKey = 0;
    ClearMouseClicks();
    const char* verb = beach ? "%s will conduct an amphibious assault against %s"
                             : "%s will conduct a river crossing assault against %s";
    if (key == '0' || key == '1') {
        // The digit is the index of the assaulting side and 1 - a is its opponent: key 1 gives
        // mission[1] the assault, mission[0] the defence, and names n1 first in the message.
        const int a = key - '0';
        gScenario.mission[a] = MISSION_ASSAULT;
        gScenario.mission[1 - a] = MISSION_DEFEND;
        std::snprintf(text, sizeof text, verb, a == 0 ? n0 : n1, a == 0 ? n1 : n0);
        Say(text, 1000);
        return;
    }
    const TextStateRec saved = SaveTextState();
    WipeMessageBar();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = -1;
    PrintTextAt(5, 5, "%s",
                beach ? "NOBODY will conduct an amphibious assault though this is a BEACH "
                        "ASSAULT map"
                      : "NOBODY will conduct an assault though this is a RIVER CROSSING "
                        "ASSAULT map");
    PrintTextAt(5, 15, "This MAY cause problems with your scenario design!");
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(1000);
    DelayMs(1000);
}

} // namespace

// The value 500 is tested before the range is applied, as it would otherwise be cut to region 250.
// A negative number passes through every branch and just wipes the bar.
void RegionOrGenerator(MapEditStateRec& s, bool askToGenerate) {
    char prompt[80];
    std::snprintf(prompt, sizeof prompt,
                  "Enter map region (0..%d) or 500 for the Map Generator: ", REGION_ID_MAX);
    gLastKey = 0;
    int32_t id;
    const bool typed = EditNumber(PANE_SLOT_MESSAGE, prompt, &id);
    if (typed && id == REGION_FOR_GENERATOR) {
        OpenGeneratorWithRequests(s);
    } else if (typed && id >= 0 && !askToGenerate) {
        GenerateForRegion(s, id);
    } else if (typed && id >= 0) {
        // A number between the last region and the generator's code, such as 300, becomes 250. The
        // location stays changed even if the new map is then declined.
        gScenario.locationId = static_cast<uint16_t>(id > REGION_ID_MAX ? REGION_ID_MAX : id);
        // A request left above 0 would replace the region's own town level in GenerateRandomMap.
        gUrbanisationRequest = 0;
        ShowLocationNotice("using");
        DelayMs(1000);
        // Here only n declines; a click or another key goes ahead with the generation.
        if (AskOnMessageBar("Do you want to generate a new random map?  Y/N ", 16, 2,
                            PALETTE_PROMPT_BACK) != 'n') {
            ShowLocationNotice("using");
            BeforeMapChange(s);
            GenerateMapForRegion(1);
            gShowMapText = 1;
            DelayMs(1000);
        }
    }
    WipeMessageBar();
}

void RegenerateMapForRegion(MapEditStateRec& s) {
    ShowLocationNotice("using");
    BeforeMapChange(s);
    // A finished generation zeroes the request globals, so they are filled again from the edit
    // copy before each new one.
    RequestsFromEditCopy();
    GenerateMapForRegion(1);
    // Read back from the generator's records, because gSavannah, gArid and gJungleFieldsRequest
    // are already zero after a finished run.
    gEditRequestCopy.savannah = gMapGenSavannah;
    gEditRequestCopy.arid = gMapGenRecord.arid;
    gEditRequestCopy.jungleFields = gMapGenRecord.jungleFields;
    // GenerateRandomMap places objectives on scenario maps as well, so they are reset here to the
    // values ResetObjectivesAndSectors uses.
    if (gMapFlags[MAPFLAG_SCENARIO] == 1) {
        for (int i = 0; i < VICTORY_HEX_COUNT; ++i) {
            gScenario.vhX[i] = gScenario.vhY[i] = 222;
            gScenario.vhValue[i] = 50;
            gScenario.vhOwner[i] = 2;
            // Off the map, where nothing draws or reads them.
            SetObjectLocation(static_cast<int16_t>(LOC_VICTORY_FLAG_FIRST + i), -1, -1);
        }
    }
    gShowMapText = 1;
    DelayMs(1000);
    WipeMessageBar();
}

void RunMapEditKey(MapEditStateRec& s, int key) {
    const bool scenarioKeys = !MapEditHooks().noScenarioKeys;
    s.rebuild = 1;
    switch (key) {
    case KEY_ENTER:
        // Enter poses as a left click without the mouse. The rebuild request has to be withdrawn,
        // since the loop calls PickOnMap in this pass only when none is pending.
        s.pickWithMouse = 0;
        gLeftClick = 1;
        s.rebuild = 0;
        break;
    case '#':
        ClearAllLabels(s);
        break;
    case '*':
        HexPrompt(s, "Set hex height > ", &HexRec::height);
        break;
    case '<':
        HexPrompt(s, "Set Obstacle height > ", &HexRec::obstacleHeight);
        break;
    case '>':
        HexPrompt(s, "Set Density of terrain > ", &HexRec::density);
        break;
    case '.':
        gPref[PREF_HEX_SIDE] = static_cast<int16_t>(1 - gPref[PREF_HEX_SIDE]);
        CentreViewOnHex(gCursorX, gCursorY, 1, 2);
        break;
    case ';':
        HouseLock();
        break;
    case '_':
        gPref[PREF_OBJ_FLAGS] = static_cast<int16_t>(gPref[PREF_OBJ_FLAGS] == 0 ? 1 : 0);
        Say(gPref[PREF_OBJ_FLAGS] ? "Victory hex display ENABLED" : "DISABLED Victory hex display",
            1000);
        break;
    case 'm':
        // Any value other than 1 counts as off and turns the text on.
        gShowMapText = static_cast<uint8_t>(gShowMapText == 1 ? 0 : 1);
        Say(gShowMapText ? "Map text ENABLED" : "Map text OFF", 1000);
        break;
    case '$':
    case '^':
        if (scenarioKeys) AssaultMapSwitch(s, key == '$');
        break;
    case ',':
        if (scenarioKeys) RegionOrGenerator(s, true);
        break;
    case '=':
        if (scenarioKeys) RegenerateMapForRegion(s);
        break;
    case '|':
        if (scenarioKeys) {
            ShowLocationNotice("Currently using");
            DelayMs(2000);
            WipeMessageBar();
        }
        break;
    default:
        s.rebuild = 0;
        break;
    }
}
