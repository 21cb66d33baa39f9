// The map size of a new battle, taken from the preferences.
#pragma once

// gMaxX and gMaxY from PREF_MAP_WIDTH and PREF_MAP_HEIGHT; a width outside 20..160 gives 160, a
// height outside 20..200 gives 200.
void SetMapSizeFromPreferences();
