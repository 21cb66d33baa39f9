// Start-up data: the game heap, the resource cache, the fonts, the interface shape tables, the
// palette, the text colour tables, the shape translations, the preferences, the leader and rank
// names. StartUpGameData runs once inside InitGameState; FreeGameData runs at the end.
#pragma once

#include <cstdint>

// Start-up exit codes (the process ends at once).
constexpr int EXIT_NO_MEMORY = 1;     // no game heap of 4,000,000 bytes, or no resource cache
constexpr int EXIT_NO_WORK_BLOCK = 2; // the screen-sized work block cannot be taken
constexpr int EXIT_NO_FONT = 3;       // a font file is missing or unreadable
constexpr int EXIT_NO_SHAPES = 4;     // an interface shape file is missing or unreadable
constexpr int EXIT_NO_PALETTE = 5;    // palette.lbm is missing or unreadable

constexpr int32_t GAME_HEAP_WANTED = 40000000;
constexpr int32_t GAME_HEAP_LEAST = 4000000;
constexpr int32_t GAME_HEAP_STEP = 100000;
constexpr int32_t RECORDER_HEAP_LEAST = 7500000;
constexpr int RESOURCE_CACHE_SLOTS = 4550;

// Fonts (whole images in the game heap).
extern uint8_t* gFont1;
extern uint8_t* gFont2;
extern uint8_t* gTextFont; // qvfont9 with UseLargeFont, else qvfont4
extern uint8_t* gQvFont6;
extern uint8_t* gQvFont1;
extern uint8_t* gQvFont7;
extern uint8_t* gQvFont8;
extern uint8_t* gQvFont9;

// Interface shape tables.
extern uint8_t* gMouseShapes;
extern uint8_t* gMbmuzShapes;
extern uint8_t* gPzbutShapes;
extern uint8_t* gMenuButtonShapes;
extern uint8_t* gMenuButtonShapes2;
extern uint8_t* gMenuButtonShapes3;
extern uint8_t* gActionMenuShapes;

extern uint8_t gGamePalette[768];

constexpr int LEADER_NATIONS = 100, LEADER_NAMES = 100, LEADER_NAME_BYTES = 16;
constexpr int RANK_NATIONS = 99, RANK_COUNT = 11, RANK_NAME_BYTES = 9;
extern char gLeaderNames[LEADER_NATIONS][LEADER_NAMES][LEADER_NAME_BYTES];
extern char gRankNames[RANK_NATIONS][RANK_COUNT][RANK_NAME_BYTES];

extern uint8_t gMarkTable[256];   // shape translation of the mark colours
extern uint8_t gShadowTable[256]; // every entry the shadow colour 83
extern uint8_t* gScreenWorkBlock; // gScreenWidth * gScreenHeight bytes

void StartUpGameData();
void FreeGameData();
// The game heap, as large as the machine gives (GAME_HEAP_WANTED down to GAME_HEAP_LEAST); the
// program ends with a message when not even the least is there.
void TakeGameHeap();
// Every map object off the map, each its own one-unit stack: the start-up state of gLoc.
void TakeMapObjectsOffTheMap();

// The steps of the start-up that tests and the companion programs call on their own.
void ReadLeaderNames();
void ReadRankNames();
// A font file read whole into the game heap and checked by the drawing library; null when it is
// missing or damaged (a damaged one is named on stderr and given back).
uint8_t* ReadFontFile(const char* path);
