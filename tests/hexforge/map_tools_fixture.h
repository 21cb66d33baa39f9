// A 20 x 20 test map for the map editor's tools, with the editor's records empty, the notices
// collected instead of waited for, and everything the tools change put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "apps/hexforge/map_selection.h"
#include "apps/hexforge/paste_buffer.h"
#include "apps/hexforge/undo_ring.h"
#include "gamedata/map_access.h"
#include "shell/map_view.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"

// Lets tests call the map editor's tools directly and check the notices they draw. SetUp saves the
// draw hook, the wait switch and the cursor, then sends drawn text into two global lists. The
// static helpers work on the global map, selection and object records, so a case needs no running
// screen. TearDown puts the saved values back and resets the rest.
inline std::vector<std::string> gToolTexts;
inline std::vector<std::pair<int, int>> gToolTextPlaces; // (x, y) of each text

// A null text is skipped before either list grows, so both lists keep matching indexes.
inline void CollectToolText(VfxPane, int x, int y, const uint8_t*, const char* text) {
    if (!text) return;
    gToolTexts.emplace_back(text);
    gToolTextPlaces.emplace_back(x, y);
}

class MapToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the collector goes in, or TearDown would put the collector back.
        savedHook = gTextDrawHook;
        savedWaits = gWaitsEnabled;
        savedCursorX = gCursorX;
        savedCursorY = gCursorY;
        gTextDrawHook = CollectToolText;
        gWaitsEnabled = 0;
        gToolTexts.clear();
        gToolTextPlaces.clear();
        ResetGameTables();
        MakeTestMap();
        ResetUndoRing();
        ResetSelection();
        gPasteBuffer.full = 0;
        gPasteBuffer.width = gPasteBuffer.height = -1;
    }
    void TearDown() override {
        ResetUndoRing();
        ResetSelection();
        gPasteBuffer.full = 0;
        gPasteBuffer.width = gPasteBuffer.height = -1;
        gTextDrawHook = savedHook;
        gWaitsEnabled = savedWaits;
        gCursorX = savedCursorX;
        gCursorY = savedCursorY;
        gToolTexts.clear();
        gToolTextPlaces.clear();
        ResetGameTables();
        MakeTestMap();
    }

    // Matches a whole notice, trailing newline included: "At Undo point 2" does not match "At Undo
    // point 2\n".
    static bool Shown(const std::string& text) {
        for (const std::string& t : gToolTexts)
            if (t == text) return true;
        return false;
    }
    static void PutCursor(int x, int y) {
        gCursorX = static_cast<int16_t>(x);
        gCursorY = static_cast<int16_t>(y);
    }
    // Selection mode on, the zone from the first corner to the second, as the user picks them.
    static void SelectZone(int ax, int ay, int cx, int cy) {
        // Set before the corners are picked; each corner is taken with the cursor placed on it,
        // and the cursor stays at (cx, cy).
        gSelection.anchorSet = 1;
        PutCursor(ax, ay);
        SetSelectionAnchor();
        PutCursor(cx, cy);
        SetSelectionCorner();
    }
    // Returns a reference, so assigning to it edits the live map.
    static HexRec& Hex(int x, int y) { return gBlock[HexIndex(x, y)]; }
    static uint16_t& Terrain(int x, int y) { return gTerrain[HexIndex(x, y)]; }
    // Leaving out the sprite overwrites the object's old one with 0.
    static void PlaceObject(int object, int x, int y, int sprite = 0) {
        gLoc[object].x = static_cast<int16_t>(x);
        gLoc[object].y = static_cast<int16_t>(y);
        gLoc[object].sprite = static_cast<int16_t>(sprite);
    }
    static bool OffMap(int object) { return gLoc[object].x == -1 && gLoc[object].y == -1; }

    TextDrawHook savedHook = nullptr;
    uint8_t savedWaits = 1;
    int16_t savedCursorX = 0, savedCursorY = 0;
};
