// libFuzzer target for the preferences file: each input is "game data/game preferences.ini",
// read as the start-up reads it and written back as the start-up writes it; reading what was
// written must give the same preferences, and writing them again the same file.
#include <cstdint>
#include <cstring>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/paths/paths.h"
#include "tools/fuzz/fuzz_game.h"

static std::vector<uint8_t> FileBytes() {
    std::vector<uint8_t> bytes;
    paths::ReadWholeFile("game data/game preferences.ini", &bytes, paths::READ_FILE_NO_LIMIT);
    return bytes;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    std::memset(&gEmail, 0, sizeof gEmail); // no e-mail game: the file is read
    if (!fuzz::PutGameFile("game data/game preferences.ini", data, size)) return 0;
    LoadPreferences();
    int16_t read[PREF_COUNT];
    std::memcpy(read, gPref, sizeof read);
    SavePreferences();
    const std::vector<uint8_t> written = FileBytes();
    LoadPreferences();
    fuzz::Expect(std::memcmp(read, gPref, sizeof read) == 0,
                 "the preferences read back from their own file differ");
    SavePreferences();
    fuzz::Expect(FileBytes() == written, "the preferences written twice differ");
    return 0;
}
