// The preferences screen of the game's settings words.
#pragma once

void RunPreferencesScreen(int allEntries, int mapSizeEditable);
