// hexforge's MAP EDIT screen: the game's screen with the editor's hooks. It keeps an undo state
// before every change, offers the user snapshot, a selection mode with copy, cut, paste and zone
// clearing, the removal of all damage, direct map loading, location and generation commands, a
// quick save and an automatic save to map slot 999 five quiet minutes after the last one.
#pragma once

#include <cstdint>

struct MapEditHooksRec;

constexpr int AUTO_SAVE_MAP_SLOT = 999;
constexpr uint32_t AUTO_SAVE_INTERVAL_MS = 300000;

// The editor's command ids beside the game's.
constexpr int16_t EDITOR_SNAPSHOT = 334, EDITOR_UNDO = 335, EDITOR_REDO = 336, EDITOR_RESTORE = 337,
                  EDITOR_LOAD_MAP = 338, EDITOR_MARK = 339, EDITOR_SET = 340, EDITOR_STOP = 341,
                  EDITOR_COPY = 342, EDITOR_CUT = 343, EDITOR_ALL = 344, EDITOR_SELECT = 345,
                  EDITOR_QUICK_SAVE = 346, EDITOR_MAP_LOC = 347, EDITOR_RND_MAP = 348,
                  EDITOR_PASTE = 349, EDITOR_CLEAR_CURSOR = 350, EDITOR_MAP_DAMAGE = 351,
                  EDITOR_ZAP = 352, EDITOR_ZONE_DAMAGE = 353, EDITOR_MAP_GEN = 354;

// 1 once a copy or cut was made in this run of the program: the Paste button is offered.
extern uint8_t gPasteOffered;
// 1 when the map changed since it was last saved, loaded or automatically saved.
extern uint8_t gEditorMapChanged;
// When the screen's automatic save last ran (or the screen opened), in timeGetTime milliseconds.
extern uint32_t gLastAutoSaveMs;

// The hooks that make the game's screen the editor's (the MAP EDIT suite runs them too).
extern const MapEditHooksRec kEditorMapEditHooks;

// Runs the screen until command 26 or Esc.
void RunEditorMapEditScreen();

// Writes the map with its objects to slot 999 under "AUTO-SAVE MAP 999", telling the user before
// and after; the title is written only after the map file. False (and the failure shown) when
// the file could not be written.
bool QuickSaveMap();
// The same write without notices, for the end of the program; false when it failed.
bool WriteAutoSaveMap();
