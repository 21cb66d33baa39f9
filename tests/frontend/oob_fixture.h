// A resident order-of-battle file made in memory for the purchase tests: unit types and templates
// written at the file's own offsets, the file marked resident for its nation so nothing is read
// from disk, and everything put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "tests/fixtures/game_tables.h"

// Builds an order of battle directly in gOobBuffer, so that purchase code runs on a handful of
// known records. SetUp clears the buffer and claims it for kNation; a test then calls Type and
// Template, which spread each record over the file's parallel arrays by its index, text through
// Name and 16-bit values through Word. Records refer to one another by number alone: template
// entries to types or other templates, types to weapons. Years count from 1900, so 85 is 1985.
struct TestTypeRec {
    int index;
    int unitClass;
    int cost = 50;
    int firstYear = 50, lastYear = 120;
    int rarity = 0;
    int firstMonth = 1, lastMonth = 12;
    int weaponClass = 1;
};

class OobTest : public ::testing::Test {
protected:
    static constexpr int kNation = 12;

    void SetUp() override {
        ResetGameTables();
        RebuildTypeCaches(0);
        std::memset(gOobBuffer, 0, sizeof gOobBuffer);
        gOobLoaded = kNation;
        gScenario.nation[0] = kNation;
        gScenario.nation[1] = 1;
        gScenario.month = 6;
        gScenario.year = 85;
        // Reseeding goes off along with the fixed seed, so that a test draws the same random
        // numbers on each run.
        gRandomClockReseedEnabled = 0;
        SeedRandom(5);
        // Weapon 1 of class 1 for every type; weapon 2 of the given class when not 1.
        gOobBuffer[OOB_WEAPON_CLASS + 1] = 1;
    }
    void TearDown() override {
        ResetGameTables();
        RebuildTypeCaches(0);
        std::memset(gOobBuffer, 0, sizeof gOobBuffer);
        // The cleared buffer must not pass for kNation's file, so no nation stays marked as
        // resident.
        gOobLoaded = -1;
        gRandomClockReseedEnabled = 1;
    }
    // Stores the low 16 bits, low byte first: 1005 (0x03ED) becomes ED 03, and -5 becomes FB FF.
    static void Word(int offset, int value) {
        gOobBuffer[offset] = static_cast<uint8_t>(value & 0xFF);
        gOobBuffer[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
    static void Name(int base, int index, const char* name) {
        uint8_t* field = &gOobBuffer[base + index * OOB_NAME_LENGTH];
        // Clearing the field first removes the tail of a longer earlier name. A name that fills
        // the field has no terminating zero.
        std::memset(field, 0, OOB_NAME_LENGTH);
        std::memcpy(field, name, std::min<size_t>(std::strlen(name), OOB_NAME_LENGTH));
    }
    void Type(const TestTypeRec& t, int nation = kNation) {
        const int k = t.index;
        char name[16];
        std::snprintf(name, sizeof name, "Type %d", k);
        Name(OOB_TYPE_NAME, k, name);
        gOobBuffer[OOB_TYPE_CLASS + k] = static_cast<uint8_t>(t.unitClass);
        gOobBuffer[OOB_TYPE_SIZE + k] = 2;
        gOobBuffer[OOB_TYPE_MEN + k] = 4;
        gOobBuffer[OOB_TYPE_SPEED + k] = 6;
        int weapon = 1;
        // Weapon 2 is one record shared by all types whose class is not 1: a later type with a
        // different class changes it for the earlier ones too.
        if (t.weaponClass != 1) {
            weapon = 2;
            gOobBuffer[OOB_WEAPON_CLASS + 2] = static_cast<uint8_t>(t.weaponClass);
        }
        gOobBuffer[OOB_TYPE_WEAPON + k * OOB_TYPE_SLOTS] = static_cast<uint8_t>(weapon);
        gOobBuffer[OOB_TYPE_RARITY + k] = static_cast<uint8_t>(t.rarity);
        gOobBuffer[OOB_TYPE_FIRST_YEAR + k] = static_cast<uint8_t>(t.firstYear);
        gOobBuffer[OOB_TYPE_LAST_YEAR + k] = static_cast<uint8_t>(t.lastYear);
        gOobBuffer[OOB_TYPE_FIRST_MONTH + k] = static_cast<uint8_t>(t.firstMonth);
        gOobBuffer[OOB_TYPE_LAST_MONTH + k] = static_cast<uint8_t>(t.lastMonth);
        gOobBuffer[OOB_TYPE_NATION + k] = static_cast<uint8_t>(nation);
        Word(OOB_TYPE_COST + k * 2, t.cost);
        Word(OOB_TYPE_PICTURE + k * 2, 100 + k);
    }
    // A template in service 1950..2020 unless told.
    void Template(int index, int type, std::initializer_list<int> entries, const char* name = "",
                  int group = 0, int firstYear = 50, int lastYear = 120, int expMod = 0,
                  int moraleMod = 0) {
        Name(OOB_TEMPLATE_NAME, index, name);
        gOobBuffer[OOB_TEMPLATE_NATION + index] = kNation;
        gOobBuffer[OOB_TEMPLATE_FIRST_YEAR + index] = static_cast<uint8_t>(firstYear);
        gOobBuffer[OOB_TEMPLATE_LAST_YEAR + index] = static_cast<uint8_t>(lastYear);
        gOobBuffer[OOB_TEMPLATE_FIRST_MONTH + index] = 1;
        gOobBuffer[OOB_TEMPLATE_LAST_MONTH + index] = 12;
        gOobBuffer[OOB_TEMPLATE_GROUP + index] = static_cast<uint8_t>(group);
        gOobBuffer[OOB_TEMPLATE_TYPE + index] = static_cast<uint8_t>(type);
        gOobBuffer[OOB_TEMPLATE_EXP_MOD + index] = static_cast<uint8_t>(expMod);
        gOobBuffer[OOB_TEMPLATE_MORALE_MOD + index] = static_cast<uint8_t>(moraleMod);
        int i = 0;
        // Entries after the given ones keep what the buffer holds, 0 after SetUp; redefining a
        // template with fewer entries leaves its old tail.
        for (int e : entries)
            Word(OOB_TEMPLATE_ENTRY + (index * OOB_TEMPLATE_ENTRIES + i++) * 2, e);
    }
};
