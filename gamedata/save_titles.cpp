// Title files of the saved files (see save_titles.h). Every title is written whole to a new file
// and renamed over the old one, so a failed write leaves the old title.
#include "gamedata/save_titles.h"

#include <cstdio>
#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"

// Reads fill these buffers and writes store whatever they hold, so a caller sets the buffer first.
// Saved and PBEM games share this one: reading either replaces the other's title.
char gSaveComment[SAVE_TITLE_BYTES];
char gMapComment[SAVE_TITLE_BYTES];
char gScenarioComment[SAVE_TITLE_BYTES];
char gTournamentComment[SAVE_TITLE_BYTES];

// Takes the data file's name and swaps its last three characters, so both files share a stem. An
// empty out tells ReadTitle and WriteTitle that there is no title file.
void MakeSaveTitleName(char* out, int kind, int slot) {
    out[0] = '\0';
    MakeSaveFileName(out, kind, slot, 0);
    const size_t n = std::strlen(out);
    if (kind == SAVE_KIND_CAMPAIGN_BATTLE || kind == SAVE_KIND_CAMPAIGN_MAP || n < 4) {
        out[0] = '\0';
        return;
    }
    // Overwrites in place and copies no terminator; the one MakeSaveFileName wrote still ends the
    // name.
    std::memcpy(out + n - 3, "cmt", 3);
}

namespace {

void ReadTitle(int kind, int slot, char* buffer) {
    std::memset(buffer, 0, SAVE_TITLE_BYTES);
    char name[SAVE_FILE_NAME_SIZE];
    MakeSaveTitleName(name, kind, slot);
    if (!name[0]) return;
    FILE* file = paths::OpenGameFile(name, "rb");
    if (!file) return;
    // The count is not needed: after a short read the zeros set above already end the title.
    const size_t got = std::fread(buffer, 1, SAVE_TITLE_BYTES, file);
    (void)got;
    std::fclose(file);
    // A file of 200 bytes without a zero would otherwise leave the string unterminated.
    buffer[SAVE_TITLE_BYTES - 1] = '\0';
}

void WriteTitle(int kind, int slot, const char* buffer) {
    char name[SAVE_FILE_NAME_SIZE];
    MakeSaveTitleName(name, kind, slot);
    if (name[0]) paths::WriteFileAtomic(name, buffer, SAVE_TITLE_BYTES);
}

} // namespace

void ReadSaveComment(int slot, int pbem) {
    ReadTitle(pbem ? SAVE_KIND_PBEM : SAVE_KIND_GAME, slot, gSaveComment);
}
// Looks for the game file itself, not its title, so a slot whose title is missing still counts as
// taken.
bool PbemGameFileExists(int slot) {
    char name[SAVE_FILE_NAME_SIZE] = "";
    MakeSaveFileName(name, SAVE_KIND_PBEM, slot, 0);
    return paths::GameFileExists(name);
}
void WriteSaveComment(int slot, int pbem) {
    WriteTitle(pbem ? SAVE_KIND_PBEM : SAVE_KIND_GAME, slot, gSaveComment);
}
void ReadMapComment(int slot) {
    ReadTitle(SAVE_KIND_MAP, slot, gMapComment);
}
void WriteMapComment(int slot) {
    WriteTitle(SAVE_KIND_MAP, slot, gMapComment);
}
void ReadScenarioComment(int slot) {
    ReadTitle(SAVE_KIND_SCENARIO, slot, gScenarioComment);
}
void WriteScenarioComment(int slot) {
    WriteTitle(SAVE_KIND_SCENARIO, slot, gScenarioComment);
}
void ReadTournamentComment(int slot) {
    ReadTitle(SAVE_KIND_TOURNAMENT, slot, gTournamentComment);
    // The placeholder goes into the buffer only; no file is written here.
    if (!gTournamentComment[0])
        std::snprintf(gTournamentComment, SAVE_TITLE_BYTES, "Tournament-%d (empty)", slot);
}
void WriteTournamentComment(int slot) {
    WriteTitle(SAVE_KIND_TOURNAMENT, slot, gTournamentComment);
}

void FormatSaveSlotTitle(char* out, const char* suffix) {
    // %3.3s pads or cuts each nation name to exactly three characters. The year counts from 1900,
    // so 44 prints as 1944.
    std::snprintf(out, SAVE_TITLE_BYTES, "T%d%s, %3.3s vs %3.3s, %d/%d%c", gScenario.turn, suffix,
                  NationName(gScenario.nation[0]), NationName(gScenario.nation[1]), gScenario.month,
                  gScenario.year + 1900, GENERATED_TITLE_MARK);
}
