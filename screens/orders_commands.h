// The orders screen's orders beyond selecting, moving and firing at a clicked unit: area fire,
// direct smoke, bailing out, firing one chosen weapon, the replay of the other side's turn and the
// computer's answer to fire. Each takes the current unit and leaves the redraw to the screen.
#pragma once

#include <cstdint>

constexpr int16_t ORDER_CMD_BAIL_OUT = 783, ORDER_CMD_REPLAY = 786;

// The message bar wiped and the text at (16, 8); hold presents it and waits a second.
void ShowOrdersMessage(const char* text, bool hold);
// Asks in the message bar and waits for a key; the lower-cased key (0 for a click).
int AskOrdersQuestion(const char* question);

// "z": the hex picked on the support-mission screen takes the unit's area fire; leaving it without
// a hex cancels the unit's mission.
void OrderAreaFire(int16_t unit, int side);
// "x": smoke fired directly at the hex picked on the support-mission screen.
void OrderDirectSmoke(int16_t unit, int side);
// "@": the crew leaves its vehicle after "y"; the unit that is current afterwards.
int16_t OrderBailOut(int16_t unit);
// "w": the weapon panel, then the slot typed 1..4 fires alone at the unit's target.
void OrderFireSelectedWeapon(int16_t unit, bool canFire);
// The weapon panel: the unit's four slots with rounds and reach, and its target and range.
void RunFireSelectedWeapon(int16_t unit);
// "v": after "Replay last player's Turn? (Y/N)" (only "n" refuses) the other side's last turn
// plays on the map and the present comes back.
void OrderReplay(int side);
// The playback button's frame: 905 when the other side's channel holds a turn, 900 when it is
// empty, 910 with the recorder off.
int ReplayButtonFrame(int side);
// The other side's artillery may answer fire from the firer's hex, with the chance given.
void AnswerFireFromComputer(int16_t unit, int16_t chance, int side);
