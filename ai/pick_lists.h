// The computer's pick lists: which parameter file steers a side's purchase for a pair of nations
// at the battle date, and the 146 parameters themselves with their defaults.
#pragma once

#include <cstdint>

constexpr int PICK_LIST_SLOTS = 146;
constexpr int PICK_LIST_TABLE_LINES = 300;

struct PickListRec {
    int32_t slot[PICK_LIST_SLOTS];
    int16_t airDefenceLimit; // 0: the points' own rule; the built-in 2011 set gives 1
};

// A file whose numbers no list can hold (a table or pick-list number past its file names, a date
// outside the calendar, a slot value out of its range, fewer than 146 slots) is refused with a
// message box naming it and what is wrong, and read as a missing file.

// The table number for the opponent in the nation's table file; 0 when either nation lies
// outside 1..99 or the file cannot be read or is refused.
int ReadPickListTable(int own, int opponent);
// The pick-list id of the first line of the table whose dates hold the battle date; -1 when none
// does within 300 lines, 1 when the table cannot be opened or is refused.
int ReadPickListId(int own, int opponent);
// The defaults of every slot.
void SetDefaultPickList(PickListRec* list);
// The defaults, then the parameter file's 146 slots when it is there and whole (templates 0 to
// 999, other values 0 to 65000), then the built-in sets of nation 40.
void LoadPickList(int side, int own, int opponent, PickListRec* list);
