// libFuzzer target for plotsmith's briefing reader: each input is scenario 0's briefing text, read
// as the scenario data dialog reads it and turned into the dialog's text. Taken back, the text is
// the briefing without the bytes no character stands for (which the game's font does not draw),
// and is written and read back whole.
#include <cstdint>
#include <string>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/scenario_edits.h"
#include "shell/game_charset.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("scenarios/qvscn000.txt", data, size)) return 0;
    const std::string text = ReadScenarioBriefing(0);
    // Every byte is read, a control byte as the blank the game's pager makes of it.
    fuzz::Expect(text.size() == (size < BRIEFING_MAX_BYTES ? size : BRIEFING_MAX_BYTES),
                 "a briefing read short");
    for (const char c : text)
        fuzz::Expect(static_cast<unsigned char>(c) >= 32 || c == '\r' || c == '\n' || c == '\t',
                     "a control byte the dialog would drop between two words");
    std::string drawn;
    for (const char c : text)
        if (c == '\r' || c == '\n' || c == '\t' ||
            GameCharToCodePoint(static_cast<unsigned char>(c)) != 0)
            drawn += c;
    std::string back;
    fuzz::Expect(ToGameText(FromGameText(text), &back), "a briefing's own text is refused");
    fuzz::Expect(back == drawn, "a briefing shown and taken back differs");
    fuzz::Expect(WriteScenarioBriefing(0, back), "a briefing could not be written");
    fuzz::Expect(ReadScenarioBriefing(0) == back, "a briefing read back differs");
    return 0;
}
