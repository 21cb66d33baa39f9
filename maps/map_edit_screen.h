// The MAP EDIT screen: the map view on the left, two pages of terrain and command buttons on the
// right; a click paints the current terrain code on the hex (a right click on the hex and its six
// neighbours), a line tool lays a road, railway, stream, hedgerow or trench between two picks. The
// scenario editor, the purchase map view and hexforge open it. hexforge runs the same screen with
// a record of hooks; a null hook (or no record) is the game's behaviour.
#pragma once

#include <cstdint>

struct ButtonMenuRec;

constexpr int16_t TERRAIN_CODE_SELECT = 6; // a click only selects the hex
constexpr int LINE_TOOL_COUNT = 7;

// Command ids of the screen that other code names.
constexpr int16_t MAP_EDIT_ZOOM_IN = 2, MAP_EDIT_ZOOM_OUT = 3, MAP_EDIT_STREAMS_TO_RIVERS = 20,
                  MAP_EDIT_BEACH_STRIP = 21, MAP_EDIT_CITY_GRID = 23, MAP_EDIT_QUIT = 26,
                  MAP_EDIT_ERASE = 27, MAP_EDIT_SAVE = 33, MAP_EDIT_FILL = 111,
                  MAP_EDIT_FILL_RANGE = 112, MAP_EDIT_JUNGLE = 121, MAP_EDIT_NEXT_PAGE = 300,
                  MAP_EDIT_GENERATOR = 312, MAP_EDIT_REGION = 313, MAP_EDIT_HELP = 333;

// The state of one run of the screen, open to the hooks.
struct MapEditStateRec {
    int16_t code = TERRAIN_CODE_SELECT; // current terrain code
    int16_t page = 0;                   // 0 or 1
    int16_t topHillLevel = 5;           // 5..15: the top hill command's code is level + 32
    int16_t fillRange = 5;
    uint8_t started[LINE_TOOL_COUNT] = {}; // per line tool: a start hex is picked
    int16_t startX = 0, startY = 0;        // the start hex, shared by the tools
    int16_t direction = -1;                // the last segment's direction, shared
    uint8_t climateAtEntry = 0;
    uint8_t rebuild = 1;       // the column and the map are drawn again next cycle
    uint8_t message = 0;       // a label was typed: the next cycle rebuilds
    uint8_t pickWithMouse = 1; // 0 for Enter: the cursor hex is picked without the mouse
    uint8_t quit = 0;
};

// The screen's hooks. Every pointer may be null; null keeps the game's behaviour.
struct MapEditHooksRec {
    // After the game's entry steps.
    void (*entry)(MapEditStateRec& s);
    // Just before the map changes: a painting click (not under codes 0 and 6, not a line tool's
    // first pick), a command that changes the map after its questions were answered, the hex
    // prompts once a number was typed, '#' after its yes.
    void (*beforeChange)(MapEditStateRec& s);
    // Whether a button of the game's table is offered, given what the game would do (shown: the
    // page and condition hold). Lets a program show a button on the other page or drop it.
    bool (*offerButton)(const MapEditStateRec& s, int16_t id, bool shown);
    // Builds the right column in place of the game's pages; false leaves it to the game.
    bool (*buildColumn)(MapEditStateRec& s, ButtonMenuRec* menu);
    // Adds buttons after the game's page (below the Help button).
    void (*addButtons)(MapEditStateRec& s, ButtonMenuRec* menu);
    // Every cycle of the loop, after the status line and before the command runs, with what the
    // poll gave (MENU_NONE when nothing was pressed): returns the command to carry out. A timer of
    // the program's (an autosave on the virtual clock) is served here.
    int16_t (*preDispatch)(MapEditStateRec& s, int16_t command);
    // A command of its own, or one of the game's done its way: true when handled.
    bool (*command)(MapEditStateRec& s, int16_t id);
    // A key without a button, before the game's key table: true when handled.
    bool (*key)(MapEditStateRec& s, int key);
    // Before the screen's own leaving steps.
    void (*leave)(MapEditStateRec& s);
    // 1: command 26 leaves without "Really exit" (hexforge).
    uint8_t quitWithoutQuestion;
    // 1: the scenario keys '$', '^', ',', '=' and '|' are not handled.
    uint8_t noScenarioKeys;
    // The MAP GENERATOR screen's title when this screen opens it; null for the game's.
    const char* generatorTitle;
};

// The kind 0..3 of special building the special building button cycles through (codes 31..34).
extern int16_t gSpecialBuildingKind;

// Runs the screen until its quit question is answered "y" or Esc; the map is changed in place.
void RunMapEditScreen(const MapEditHooksRec* hooks = nullptr);

// One click's painting: the code on the hex, then the whole-map passes that bring the building
// footprints, the water and the hex edges in line with it (the screen then redraws).
void PaintMapEditHex(int16_t x, int16_t y, int16_t code);

// For hooks that build their own column: adds button id of the game's table as the current page
// shows it (nothing when the page does not show it).
void AddMapEditButton(const MapEditStateRec& s, ButtonMenuRec* menu, int16_t id);
// The MAP GENERATOR screen with the screen's copy of the requests around it (a change: the hook's
// beforeChange runs first).
void OpenGeneratorWithRequests(MapEditStateRec& s);
// "," : "Enter map region (0..250) or 500 for the Map Generator: "; 500 opens the MAP GENERATOR
// screen, a region from 0 up becomes the location and, after "Do you want to generate a new random
// map?" (or at once without askToGenerate), a new map is made for it; Esc or a negative number
// changes nothing.
void RegionOrGenerator(MapEditStateRec& s, bool askToGenerate);
// "=" : a new map of the current region. In the scenario editor the new map has no objectives
// yet (the designer places them); a battle's map keeps those the generation placed.
void RegenerateMapForRegion(MapEditStateRec& s);
// The message bar wiped to colour, the text at (x, y), presented; waits for a key or click and
// returns the key lower-cased (0 for a click), leaving no key pending.
int AskOnMessageBar(const char* text, int x, int y, int colour);
// The message bar wiped to colour, the text at (x, y), presented.
void ShowTextOnMessageBar(const char* text, int x, int y, int colour);
// The message bar wiped to colour 0.
void WipeMessageBar(int colour = 0);
