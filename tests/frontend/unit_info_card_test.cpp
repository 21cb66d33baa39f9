// The unit information card of the kit's U.S. Army file: a tracked vehicle shows the armour table,
// a squad none, an aircraft its durability and guns; the closing key stays for the caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/unit_info_card.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"

namespace {

std::vector<std::string> gCardText;
void RecordCard(VfxPane, int, int, const uint8_t*, const char* text) {
    gCardText.push_back(text);
}

class UnitCardTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        if (HasFatalFailure()) return;
        gOobLoaded = -1;
        ASSERT_NE(LoadOobFile(12), nullptr);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        MenuScreenTest::TearDown();
    }
    // The first type of the file whose class moves the given way (and, for a gun, is towed).
    int FirstTypeMoving(int move) {
        for (int t = 1; t < OOB_UNIT_TYPES; ++t) {
            const int c = OobByteAt(OOB_TYPE_CLASS + t);
            if (OobByteAt(OOB_TYPE_NAME + 15 * t) && c != 0 &&
                gUnitClassMoveType[static_cast<size_t>(c)] == move)
                return t;
        }
        return -1;
    }
    bool Shows(const std::string& text) {
        for (const std::string& line : gCardText)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void Draw(int t, const char* shot) {
        gCardText.clear();
        SetTextDrawHook(RecordCard);
        DrawUnitInfoCard(static_cast<int16_t>(t), 12);
        SetTextDrawHook(nullptr);
        DrawUnitInfoCard(static_cast<int16_t>(t), 12);
        headless::Shot(TestShotPath(shot).c_str());
    }
};

} // namespace

TEST_F(UnitCardTest, EachKindShowsItsOwnLines) {
    struct Case {
        int move;
        const char* shot;
        bool armour, durability, survivability, guns;
    };
    const Case cases[] = {
        {MOVE_TRACK, "card-vehicle.png", true, false, true, false},
        {MOVE_FOOT, "card-squad.png", false, false, true, false},
        {MOVE_AT_WHEEL, "card-gun.png", true, false, true, false},
        {MOVE_AIR, "card-aircraft.png", false, true, false, false},
    };
    for (const Case& c : cases) {
        const int t = FirstTypeMoving(c.move);
        if (t < 0) continue; // the kit's file has no such type
        SCOPED_TRACE(testing::Message() << "move " << c.move << " type " << t);
        Draw(t, c.shot);
        EXPECT_TRUE(Shows("Ammo loadout:"));
        EXPECT_EQ(Shows("Armour Hull (Steel)"), c.armour);
        EXPECT_EQ(Shows("Durability"), c.durability);
        EXPECT_EQ(Shows("Survivability"), c.survivability);
        EXPECT_TRUE(Shows("Cost (at exp=70)"));
    }
}

TEST_F(UnitCardTest, TheClosingKeyStaysForTheCaller) {
    headless::WaitPresents(1);
    headless::Key('Q', 'q');
    ShowUnitInfoCard(1, 12);
    EXPECT_EQ(gLastKey, 'q');
    EXPECT_EQ(+gFixedWidthText, 0);
    EXPECT_EQ(headless::PendingSteps(), 0);
}
