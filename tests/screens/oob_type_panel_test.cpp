// The unit-type panel: its availability dates (a first year of 0 reads 1910, years past 99 are
// of the 2000s), and what each layout prints for a type of the resident file.
#include "screens/oob_type_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/type_panel_state.h"
#include "gamedata/oob_file.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"

namespace {

// Records in gOobBuffer are found by type number times the field's stride, so type 7 has its date
// bytes at offset 7, its cost at 14, its weapon slots from 28 and its ammo from 56 within their
// tables.
constexpr int kType = 7;

// Each date part is one byte, so arguments must stay within 0 to 255. Years count from 1900: 95 is
// 1995 and 105 is 2005.
void SetDates(int m0, int y0, int m1, int y1) {
    gOobBuffer[OOB_TYPE_FIRST_MONTH + kType] = static_cast<uint8_t>(m0);
    gOobBuffer[OOB_TYPE_FIRST_YEAR + kType] = static_cast<uint8_t>(y0);
    gOobBuffer[OOB_TYPE_LAST_MONTH + kType] = static_cast<uint8_t>(m1);
    gOobBuffer[OOB_TYPE_LAST_YEAR + kType] = static_cast<uint8_t>(y1);
}

TEST(TypePanelDates, CenturiesAndTheMissingFirstYear) {
    const struct {
        int m0, y0, m1, y1;
        const char* want;
    } cases[] = {
        {6, 95, 1, 105, "Available June 1995 to Jan 2005"},
        {3, 0, 12, 45, "Available March 1910 to Dec 1945"},
        {9, 101, 7, 120, "Available Sept 2001 to July 2020"},
        {5, 103, 2, 99, "Available May 2003 to Feb 1999"},
        {0, 60, 4, 70, ""}, // no month: no line
        {4, 60, 0, 70, ""},
    };
    // The buffer is global, so the whole of it is put back at the end. The checks are EXPECTs,
    // which carry on after a failure and so still reach the restore.
    std::vector<uint8_t> saved(gOobBuffer, gOobBuffer + OOB_FILE_BYTES);
    for (const auto& c : cases) {
        SetDates(c.m0, c.y0, c.m1, c.y1);
        char text[64];
        // The text array starts uninitialised, so the cases that want "" also prove that an empty
        // string is written when a month is 0.
        FormatTypeAvailability(kType, text, sizeof text);
        EXPECT_STREQ(text, c.want);
    }
    std::copy(saved.begin(), saved.end(), gOobBuffer);
}

std::vector<std::string> gPrinted;
void Note(VfxPane, int, int, const uint8_t*, const char* text) {
    gPrinted.emplace_back(text);
}
// Looks within one drawn string at a time; words split over two draws are not found.
bool Printed(const std::string& part) {
    return std::any_of(gPrinted.begin(), gPrinted.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

using TypePanelTest = HeadlessDisplayTest;

TEST_F(TypePanelTest, EncyclopaediaShowsDatesAndTheStoredCost) {
    std::vector<uint8_t> saved(gOobBuffer, gOobBuffer + OOB_FILE_BYTES);
    // Nine letters are copied without a terminator, so the rest of the name field keeps its old
    // bytes; the check below looks only for a part of the text.
    std::memcpy(&gOobBuffer[OOB_TYPE_NAME + OOB_NAME_LENGTH * kType], "Scout car", 9);
    std::memcpy(&gOobBuffer[OOB_WEAPON_NAME + OOB_NAME_LENGTH * 4], "HMG", 3);
    gOobBuffer[OOB_TYPE_CLASS + kType] = 12;
    // Slot 0 points to weapon 4, the record named "HMG" above.
    gOobBuffer[OOB_TYPE_WEAPON + 4 * kType] = 4;
    gOobBuffer[OOB_TYPE_AMMO + 8 * kType] = 30; // HE rounds of slot 0
    gOobBuffer[OOB_TYPE_COST + 2 * kType] = 123;
    gOobBuffer[OOB_TYPE_SPEED + kType] = 14;
    SetDates(6, 95, 1, 105);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTypePanelX = 300;
    gTypePanelY = 40;
    SetTextDrawHook(Note);
    gEncyclopaediaMode = 1;
    gPrinted.clear();
    DrawOobTypePanel(kType, -1, 0);
    EXPECT_TRUE(Printed("Scout car"));
    EXPECT_TRUE(Printed("HMG"));
    // The spaces keep 30 from matching inside a longer number such as 130.
    EXPECT_TRUE(Printed(" 30 "));
    EXPECT_TRUE(Printed(" 123 "));
    EXPECT_TRUE(Printed("Available June 1995 to Jan 2005"));
    gEncyclopaediaMode = 0; // the purchase layout has no dates
    // Without this clear, the dates of the first layout would still be found below.
    gPrinted.clear();
    DrawOobTypePanel(kType, -1, 1);
    EXPECT_TRUE(Printed("Scout car"));
    EXPECT_FALSE(Printed("Available"));
    SetTextDrawHook(nullptr);
    std::copy(saved.begin(), saved.end(), gOobBuffer);
}

} // namespace
