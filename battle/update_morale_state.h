// Morale: every change of a unit's suppression goes through UpdateMoraleState, which derives the
// Ready, Pinned, Retreating and Routed states from suppression against morale. Fire, blasts, the
// end of turn and close assault call it; the orders screen and the computer rally units through
// TryRally and send them to cover through OrderTakeCover.
#pragma once

#include <cstdint>

constexpr int16_t RALLY_MIN_SUPPRESSION = 2;
constexpr int16_t CHQ_IN_CONTACT = 2; // UnitRec.chqLink: in contact with its headquarters

// The status that suppression gives at a morale (Ready .. Routed).
uint8_t MoraleStatusFor(int suppression, int morale);
// Adds delta (may be negative) to the unit's suppression and sets its status.
void UpdateMoraleState(int16_t unit, int16_t delta);
// UpdateMoraleState for a Ready unit below gUnitCount that is no reinforcement still to arrive.
void CheckMoraleAfterHit(int16_t unit, int16_t delta);
// A leader within reach may halve the unit's suppression; true when a rally succeeded and was
// shown. showMessages 1 from the orders screen, 0 from the computer.
bool TryRally(int16_t unit, uint8_t showMessages);
// The orders screen's take-cover command; free waives the movement-point test.
void OrderTakeCover(int16_t unit, uint8_t free);
// Drops the unit's fire orders and spends 2 movement points; hide also hides it and makes every
// unit aiming at it lose its target.
void ResetAfterTakeCover(int16_t unit, uint8_t hide);
