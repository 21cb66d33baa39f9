// The SPECIAL BATTLE screen: the text of a special battle ("scenarios/spec%.2d.txt") with a button
// to fight it and, for an optional one, a button to decline. The campaign drivers show it before
// a special battle and when the force's headquarters is lost.
#pragma once

#include <cstdint>

constexpr int16_t SPECIAL_BATTLE_FIGHT = 1;
constexpr int16_t SPECIAL_BATTLE_DECLINE = 2;

// Kinds 1..9 and 99 have a text and a screen.
bool IsSpecialBattleKind(int kind);
// The pressed command id (Esc gives 9999, which counts as fighting; only 2 declines); for any
// other kind 1 at once, with no special battle left pending.
int16_t ShowSpecialBattle(int16_t kind);
