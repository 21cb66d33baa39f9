// The preferences screen (see preferences_screen.h).
#include "frontend/preferences_screen.h"

// Not built yet. The preferences stay as they are.
void RunPreferencesScreen(int allEntries, int mapSizeEditable) {
    (void)allEntries;
    (void)mapSizeEditable;
}
