// The deployment screen's number prompts (see deployment_prompts.h).
#include "screens/deployment_prompts.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"

// Turns typed numbers into legal scenario settings. Each prompt reads a number in the message bar,
// passes it with the present value through its FromAnswer function and stores the result. Here an
// answer of 0 becomes 1 and 120 becomes 90; a cancelled prompt is caught before the clamp, which
// would otherwise turn it into a length.
int16_t GameLengthFromAnswer(int16_t answer, int16_t current) {
    if (answer == PROMPT_CANCELLED) return current;
    return std::clamp<int16_t>(answer, 1, GAME_LENGTH_MAX);
}

int16_t VisibilityFromAnswer(int16_t answer, int16_t current) {
    if (answer < 0) return current;
    return std::min<int16_t>(answer, VISIBILITY_MAX);
}

int16_t MapIdFromAnswer(int16_t answer, int16_t current) {
    if (answer == PROMPT_CANCELLED) return current;
    return std::clamp<int16_t>(answer, 0, MAP_ID_MAX);
}

// On a map 40 columns wide an answer of 60 becomes 39. The inner max keeps the limit at 0 when
// gMaxX is 0.
int16_t DeployLineFromAnswer(int16_t answer, int16_t current) {
    if (answer < 0) return current;
    return static_cast<int16_t>(std::min<int32_t>(answer, std::max<int32_t>(gMaxX - 1, 0)));
}

int16_t RiverWidthFromAnswer(int16_t answer) {
    if (answer == PROMPT_CANCELLED) return 0;
    return std::clamp<int16_t>(answer, 0, RIVER_WIDTH_MAX);
}

void PromptGameLength() {
    const int16_t n = PromptNumber(PANE_SLOT_MESSAGE, "Enter Game Length ");
    gScenario.turnLimit = static_cast<uint8_t>(GameLengthFromAnswer(n, gScenario.turnLimit));
}

void PromptVisibility() {
    const int16_t n = PromptNumber(PANE_SLOT_MESSAGE, "Set Visibility [0..90] : ");
    gScenario.visibility = static_cast<uint8_t>(VisibilityFromAnswer(n, gScenario.visibility));
}

void PromptDeployLine(int side) {
    // The side indexes the nation and line arrays, so other values leave before the prompt
    // appears.
    if (side < 0 || side > 1) return;
    char prompt[120];
    std::snprintf(prompt, sizeof prompt, "Deployment line for player %d (%s) in linked campaign > ",
                  side + 1, NationName(gScenario.nation[side]));
    const int16_t n = PromptNumber(PANE_SLOT_MESSAGE, prompt);
    gScenario.deployLine[side] = DeployLineFromAnswer(n, gScenario.deployLine[side]);
}
