// A seeded battle for the artillery and air rules: the fire rules' 30 x 30 map and preferences,
// batteries and aircraft made in one line, and the lines the message panes show collected, so a
// test can count volleys ("<name> firing") and read a flight's messages.
#pragma once

#include <string>
#include <vector>

#include "combat/bombardment_phase.h"
#include "shell/text_output.h"
#include "tests/combat/fire_fixture.h"

inline std::vector<std::string> gArtyLines;

class ArtilleryTest : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        gArtyLines.clear();
        SetTextDrawHook([](VfxPane, int, int, const uint8_t*, const char* text) {
            gArtyLines.push_back(text);
        });
        gScenario.turn = 3;
        gScenario.year = 44;
        gControlMode = CONTROL_BOTH_HUMAN;
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gArtyLines.clear();
        std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
        std::memset(gPri, 0, sizeof gPri);
        gControlMode = 0;
        FireTest::TearDown();
    }
    // Lines equal to text.
    static int CountLines(const std::string& text) {
        int n = 0;
        for (const std::string& l : gArtyLines) n += l == text;
        return n;
    }
    static bool Printed(const std::string& part) {
        for (const std::string& l : gArtyLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // An off-map battery of the class with a long-range HE weapon, rate of fire rof.
    static UnitRec& MakeBattery(int unit, int side, int unitClass, int rof, int he = 40) {
        MakeWeapon(1, 3, 6, 50, 200);
        UnitRec& u = PlaceFireUnit(unit, 2, 2, side, unitClass);
        std::strcpy(u.name, "Battery");
        ArmSlot(unit, 0, 1, static_cast<uint8_t>(he));
        u.rateOfFire = static_cast<uint8_t>(rof);
        u.offMap = 1;
        u.offBoard = 1;
        u.offMapSupport = 1;
        return u;
    }
    static void OrderMission(UnitRec& u, int target, int x, int y, int delay) {
        u.target = static_cast<int16_t>(target);
        u.missionX = static_cast<uint8_t>(x);
        u.missionY = static_cast<uint8_t>(y);
        u.missionDelay = static_cast<uint8_t>(delay);
        u.rangingShots = 0;
    }
};
