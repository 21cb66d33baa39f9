// libFuzzer target for plotsmith's briefing reader: each input is scenario 0's briefing text, read
// as the scenario data dialog reads it and turned into the dialog's text; text the game can hold
// turns back into the same bytes, and is written and read back whole.
#include <cstdint>
#include <string>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/scenario_edits.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("scenarios/qvscn000.txt", data, size)) return 0;
    const std::string text = ReadScenarioBriefing(0);
    const QString shown = FromGameText(text);
    std::string back;
    if (!ToGameText(shown, &back)) return 0;
    fuzz::Expect(back == text, "a briefing shown and taken back differs");
    fuzz::Expect(WriteScenarioBriefing(0, back), "a briefing could not be written");
    fuzz::Expect(ReadScenarioBriefing(0) == back, "a briefing read back differs");
    return 0;
}
