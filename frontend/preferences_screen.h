// The preferences screen: the full-screen page that edits the preference words gPref, opened from
// the main menu, the set-up screens and the battle screens. It reads the preferences file on entry
// and writes it on leaving.
#pragma once

// allEntries 0 locks the entries a game between two human players may not change; mapSizeEditable
// 1 shows the map width and height and makes them the map size (gMaxX, gMaxY) on leaving.
void RunPreferencesScreen(int allEntries, int mapSizeEditable);
