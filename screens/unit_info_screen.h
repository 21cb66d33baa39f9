// The full-screen unit information screen: the unit's weapons with their rounds, its ratings, its
// passengers, its armour pages, its picture and its leader. Its buttons rename the unit and its
// leader, switch weapon slots and smoke dischargers on and off, show the type's card, and climb or
// land a helicopter. The orders, deployment and support-mission screens open it.
#pragma once

#include <cstdint>

constexpr int16_t UNIT_INFO_RENAME_UNIT = 1, UNIT_INFO_RENAME_LEADER = 2,
                  UNIT_INFO_WEAPON_FIRST = 10, UNIT_INFO_CARD = 25, UNIT_INFO_DISCHARGERS = 50,
                  UNIT_INFO_ARMOUR_PAGE = 51, UNIT_INFO_CLIMB = 100, UNIT_INFO_DESCEND = 200,
                  UNIT_INFO_CONTINUE = 9999;

// Runs the screen until Continue or Esc; true when the unit's altitude was acted on, so that the
// caller recomputes its spotting and redraws the map.
bool RunUnitInfoScreen(int16_t unit);
// The same screen in its review mode (between battles): any side's unit in full, no card and
// armour page buttons, no EW row, the side view's steel page. A fixed-wing aircraft gets the
// short data panel instead and 0 at once. 1 when an altitude order was taken, 0 after a refused
// landing or none.
uint8_t RunUnitReviewScreen(int16_t unit);

// The altitude orders of the screen's two arrows: one level up, or down (landing from low
// altitude). Before the first turn and in the scenario editor they cost nothing; in battle a
// take-off costs half the speed, a climb to high altitude 10 points, and a landing the rest of the
// turn's movement. True when the order was acted on (a refused climb too: the height is checked
// again); false for a landing refused over trees, streams, buildings or water.
bool ClimbHelicopter(int16_t unit);
bool DescendHelicopter(int16_t unit);

// The card of the unit's own type, from its nation's file; the resident file comes back after.
void ShowUnitTypeCard(int16_t unit);
