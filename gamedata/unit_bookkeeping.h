// Unit and formation bookkeeping: taking and giving back unit and formation records, finding the
// units and formations of a side, formation numbers, letters and leader links, turning a unit-type
// cache entry into a ready unit, and the unit's status text. Works on gUnit and gForm in place.
#pragma once

#include <cstdint>

// The lowest free unit record, cleared, with its links -1 and its side set; inUse stays 0 until
// the caller has filled it. -1 at 500 units of the side or with every record taken.
int16_t AllocateUnit(int side);
// Gives a unit record back: off the map, its unused cache entries released, its command handed on.
void FreeUnit(int16_t unit);
// In-use units of the side (every side when side < 0); gUnitCount := highest in-use index + 1.
int16_t CountSideUnits(int side);
int16_t FindFirstUnitOfSide(int side);
// The next in-use unit of the side after from, continuing at 0 with wrap; from itself after a full
// round when it qualifies; -1 none.
int16_t FindNextUnitOfSide(int side, int16_t from, int wrap);
// The same over the units of every side.
int16_t NextLiveUnit(int16_t from, int wrap);

// The lowest free formation record with the side's lowest free number; -1 at 200 formations of
// the side or with every record taken. The caller fills it and sets inUse.
int16_t AllocateFormation(int side);
void ClearFormation(int16_t formation);
int16_t CountSideFormations(int side);
// The next (previous) in-use formation of the side after (before) from, wrapping round; from when
// the side has none.
int16_t FindNextFormation(int16_t from, int side);
int16_t FindPreviousFormation(int16_t from, int side);
// "A".."Z", "AA".. from the formation number; empty for a free formation. A static buffer.
const char* GetFormationLetter(int16_t formation);
// After a load: a leader for every unit, unique formation numbers per side, valid higher HQs.
void RebuildFormations();
// The unit stops leading its formation; the formation's lowest fit unit takes over.
void DetachUnitFromFormation(int16_t unit, int promote);
// The formation's template type byte in the resident order-of-battle file; 1 without a template.
uint8_t GetFormationTemplateType(int16_t formation);
// Clears HEX_MARKER wherever no foxhole or trench object of a side stands.
void ClearOrphanFoxholeMarks();

// Fills a unit from its order-of-battle type (oobNation, oobIndex): class, movement, ammunition
// (with loadAmmo), ratings, armour and name (with fullInit), and the flags derived from the class.
void InitUnitFromType(int16_t unit, int loadAmmo, int fullInit);
// The smoke rounds of a campaign's refit: rolled as InitUnitFromType rolls them by class,
// category and first weapon with the missions' bonus (with the classes 248 and 249 among the
// commandos), then the class and ATGM overrides.
uint8_t RollRefitSmokeRounds(int16_t unit, int bonus);
// "Ready", "Buttoned", "Immobilised", ... with the dug-in, auxiliary, reinforcement and speed
// notes. A static buffer.
const char* FormatUnitStatus(int16_t unit, int withSpeed);
// The message on the message bar, then the unit's status line again.
void ShowUnitError(int16_t unit, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool CanCallSupportFire(int16_t unit);
// The unit's point value by its quality, x5 in the special battles from 4 on (multiply); >= 1.
int16_t GetAdjustedUnitValue(int16_t unit, int multiply);
