// The nation picker's table: slot n holds nation n (1..99, slot 0 never used), filled at start
// from the order-of-battle editor's name list "trovik\tkkrv.ini".
#pragma once

#include <cstdint>
#include <string>

constexpr int NATION_SLOTS = 100;
constexpr int NATION_NAMES_LISTED = 92; // obat1 .. obat92
constexpr int ADD_NATION_TOO_HIGH = -321;
constexpr int ADD_NATION_TOO_LOW = -123;

struct NationDataStruct {
    int32_t number = 0;
    uint8_t inUse = 0;
    std::string name;
    int32_t code = 0;
    int32_t listPosition = 0; // the item's row in the picker's list
};

extern NationDataStruct gNationTable[NATION_SLOTS];

// Stores the record in slot number and returns the number; ADD_NATION_TOO_HIGH for 100 or more
// and ADD_NATION_TOO_LOW for 0 or less, storing nothing.
int AddNation(int number, bool inUse, const std::string& name, int code);
// Copies slot number out; true when the number is 1..99 and the slot is in use.
bool GetNation(int number, NationDataStruct* out);
void ClearNationTable();
// Reads obat1..obat92 of section "NationNames" with the default "Unused" into slots 1..92.
void LoadNationNames();
