// Map text labels (see map_text_label.h). A hex names its label by slot; slot 0 never holds one.
#include "maps/map_text_label.h"

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/text_output.h"

int16_t FindFreeMapTextSlot() {
    for (int16_t n = 1; n < MAP_TEXT_LABELS; ++n)
        if (gMapText[n][0] == 0) return n;
    return -1;
}

void TypeMapTextLabel(int16_t x, int16_t y) {
    if (x < 0 || y < 0 || x >= gMaxX || y >= gMaxY) return;
    HexRec& hex = gBlock[HexIndex(x, y)];
    int16_t n = hex.label;
    if (n < 1 || n >= MAP_TEXT_LABELS) n = FindFreeMapTextSlot();
    if (n < 1) return;
    const TextStateRec saved = SaveTextState();
    VfxPane bar = gPanes[PANE_SLOT_MESSAGE];
    if (bar) VfxWipePane(bar, PALETTE_PROMPT_BACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = PALETTE_PROMPT_BACK;
    // 63 characters and the terminator: a loaded map's labels must be terminated.
    char line[MAP_TEXT_LENGTH] = {};
    const bool entered =
        InputTextWithPrompt(PANE_SLOT_MESSAGE, line, "Text>", 1, MAP_TEXT_LENGTH, 2, 2);
    if (entered) {
        std::memset(gMapText[n], 0, MAP_TEXT_LENGTH);
        std::memcpy(gMapText[n], line, std::strlen(line));
        hex.label = static_cast<uint8_t>(gMapText[n][0] ? n : 0);
    }
    if (bar) VfxWipePane(bar, PALETTE_BLACK);
    RestoreTextState(saved);
    PresentScreen();
}
