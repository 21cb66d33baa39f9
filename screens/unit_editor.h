// The scenario designer's unit and leader editors: the EDIT UNIT DATA screen of one unit (name,
// weapons, rounds, armour, reactive armour, ratings), its weapon list, the copy of a unit's
// hardware to every unit of its type and side, and the EDIT LEADER DATA screen. The deployment
// screen of the scenario editor opens them. A value typed into a prompt replaces the field; Esc at
// a prompt changes nothing and asks no further.
#pragma once

#include <cstdint>

struct ButtonMenuRec;

constexpr int ERA_BLOCKS_MAX = 20;

// The EDIT UNIT DATA screen of the unit until Exit or Esc.
void RunUnitEditor(int16_t unit);
// Draws the weapon list of the resident order-of-battle file that a unit of the class may carry:
// from weapon 1, 100 or 200 for list start 1, 2 or anything else; at most 120 entries.
void RunWeaponPicker(int16_t unitClass, int16_t listStart);
// Reactive armour blocks held to 0..20.
int32_t ClampEraBlocks(int32_t value);
// The 9 x 4 armour values and the 9 reactive armour values of source into destination.
void CopyArmourBetweenUnits(int16_t destination, int16_t source);
// The unit's hardware and name to every other in-use unit of its side and unit type.
void CopyUnitDataToSameType(int16_t unit);
// The EDIT LEADER DATA screen of a leader record; nothing for an index that is no leader.
void RunLeaderEditor(uint16_t leader);
// The rank title of a leader: the nation's rank name, or "Rank n" for a rank the table lacks.
const char* LeaderRankTitle(int nation, int rank);

// What both editor screens start from: the panes defined (their offsets in dx, dy), the menus
// closed, the battle button shapes and the framed background loaded, the text line set.
void OpenEditorFrame(ButtonMenuRec* menu, int* dx, int* dy);
// A new name of up to 15 characters into name (zero-filled behind), typed in the prompt line at
// column x from an empty line or from the name as it stands; an empty or cancelled line keeps it.
void AskEditorName(char* name, const char* prompt, bool fromName, int x);
