// The encyclopaedia: the unit types of one nation's order-of-battle file, 29 to a page; a click
// opens the type's card, the flag changes the nation. It gives the caller side 0's file back.
#pragma once

#include <cstdint>

constexpr int ENC_PAGE_ROWS = 29;
constexpr int ENC_LIST_SIZE = 999;

extern int16_t gEncSortMode;   // 0 file order, 1 class, 2 category then class, 3 date
extern uint8_t gEncDateFilter; // 1: only the types available at the battle date

// The encyclopaedia's list: the types of the resident file that belong to the nation, in the
// current sort and filter; returns the count.
int BuildEncyclopaediaList(int nation, int16_t* list);
int FilterUnitTypesByDate(int16_t* list, int count);
void SortUnitTypesByClass(int16_t* list, int count);
// By the class's category, then by class within each category 1..9; category 0 is dropped and the
// freed tail becomes -1 (the count stays).
void SortUnitTypesByCategory(int16_t* list, int count);
void SortUnitTypesByDate(int16_t* list, int count);
// The page after NEXT or PREVIOUS: base and limit of the entries shown.
void StepEncyclopaediaPage(int count, bool next, int* base, int* limit);

void RunEncyclopaedia();
// The small screen that sets gEncSortMode and gEncDateFilter.
void RunEncyclopaediaSortScreen();
// What a sort screen button does: true when the screen is left.
bool ActOnEncyclopaediaSortId(int id);
