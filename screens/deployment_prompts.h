// The number prompts of the deployment screen and its map view, and the ranges their answers are
// held to. PROMPT_CANCELLED (Esc) keeps the old value unless said otherwise.
#pragma once

#include <cstdint>

constexpr int16_t GAME_LENGTH_MAX = 90, VISIBILITY_MAX = 90, MAP_ID_MAX = 250, RIVER_WIDTH_MAX = 9;

// The battle length in turns, 1..90.
int16_t GameLengthFromAnswer(int16_t answer, int16_t current);
// The visibility in hexes, 0..90; a negative answer keeps the old one.
int16_t VisibilityFromAnswer(int16_t answer, int16_t current);
// The battle location id, 0..250.
int16_t MapIdFromAnswer(int16_t answer, int16_t current);
// A linked campaign's deployment line: a column on the map (0 none, up to gMaxX - 1); a negative
// answer keeps the old one.
int16_t DeployLineFromAnswer(int16_t answer, int16_t current);
// The river width digit 0..9; Esc gives 0.
int16_t RiverWidthFromAnswer(int16_t answer);

// The prompts themselves: each asks in the message bar and writes its field.
void PromptGameLength();
void PromptVisibility();
void PromptDeployLine(int side);
