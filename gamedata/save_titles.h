// Title files: beside every saved file lies a 200-byte file holding the title that names its slot
// in the lists. Reading clears the buffer first, so a missing, short or unterminated file reads as
// an empty or shorter title, cut at 199 characters. The save lists, the automatic save and the
// main menu's list panel read and write them.
#pragma once

constexpr int SAVE_TITLE_BYTES = 200;
constexpr char GENERATED_TITLE_MARK = '\x01'; // last character of a generated saved-game title

extern char gSaveComment[SAVE_TITLE_BYTES];       // saved games and PBEM games
extern char gMapComment[SAVE_TITLE_BYTES];        // maps
extern char gScenarioComment[SAVE_TITLE_BYTES];   // scenarios
extern char gTournamentComment[SAVE_TITLE_BYTES]; // tournament scenarios

// The title file of a data file's kind (SAVE_KIND_GAME, _PBEM, _MAP, _SCENARIO, _TOURNAMENT) and
// slot; out holds SAVE_FILE_NAME_SIZE. Other kinds leave out empty.
void MakeSaveTitleName(char* out, int kind, int slot);

void ReadSaveComment(int slot, int pbem);
// A PBEM game file that came without its title (or with an empty one) is listed so, never as an
// empty slot that the next save would take.
constexpr char UNTITLED_PBEM_TITLE[] = "-- Untitled PBEM Game --";
bool PbemGameFileExists(int slot);
void WriteSaveComment(int slot, int pbem);
void ReadMapComment(int slot);
void WriteMapComment(int slot);
void ReadScenarioComment(int slot);
void WriteScenarioComment(int slot);
// An empty title reads as "Tournament-%d (empty)".
void ReadTournamentComment(int slot);
void WriteTournamentComment(int slot);

// The generated saved-game title "T3(S), Ger vs Rus, 6/1944" and the mark, into out (200 bytes).
void FormatSaveSlotTitle(char* out, const char* suffix);
