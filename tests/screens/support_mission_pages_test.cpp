// The support-mission screen's three pages with full lists, headless on a kit folder: the
// artillery page with direct and general support batteries, their delays and the target point's
// marker, paged at the 22nd row; the spotters and the airborne pages with the air entry and exit
// zone arrows around the map. PNGs of each page are kept for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "screens/fire_mission_list.h"
#include "screens/mission_markers.h"
#include "screens/support_mission_screen.h"
#include "shell/map_view_reset.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

// Must exceed MISSION_LIST_ROWS, or the list has no second page to turn to: with 21 rows a page,
// 24 batteries leave 3 for page two.
constexpr int kBatteries = 24;
// Unit slots run without gaps: 0 is the FO team, 1 the enemy tank set up by literal index, 2 to 25
// the batteries, then 26, 27 and 28 for the two transports and the spotter plane.
constexpr int16_t kFo = 0, kFirstBattery = 2;
constexpr int16_t kTransport = kFirstBattery + kBatteries, kGlider = kTransport + 1,
                  kSpotter = kGlider + 1;

std::vector<std::string> gLines;
void RecordText(VfxPane, int, int, const uint8_t*, const char* text) {
    gLines.emplace_back(text);
}
// Counts recorded lines that contain the part anywhere, so a line holding it twice still counts
// once.
int CountPrinted(const std::string& part) {
    return static_cast<int>(std::count_if(gLines.begin(), gLines.end(), [&](const std::string& s) {
        return s.find(part) != std::string::npos;
    }));
}

class SupportMissionPagesTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("support-pages");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the tables are filled.
        if (HasFatalFailure()) return;
        MakeSmallBattle(3);
        gScenario.year = 85;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        WeaponRec& w = gWeaponCache[1];
        std::snprintf(w.name, sizeof w.name, "155mm Howitzer");
        w.weaponClass = 7;
        w.warhead = 6;
        w.range = 200;
        w.inUse = 1;
        Unit(kFo, "FO Team", 63, 20, 15);
        // The FO's mission hex 26,15 is used again by the ordered battery and by the gPri point
        // below; keep the three in step.
        gUnit[kFo].missionX = 26;
        gUnit[kFo].missionY = 15;
        Unit(1, "Tank", 13, 26, 16).side = 1;
        // The side is stored in the unit and in its location record, so both are changed.
        gLoc[1].side = 1;
        for (int k = 0; k < kBatteries; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "Battery %02d", k + 1);
            UnitRec& b = Unit(static_cast<int16_t>(kFirstBattery + k), name, 155, -1, -1);
            b.offBoard = b.offMap = b.offMapSupport = 1;
            b.weapon[0] = 1;
            b.slotPresent[0] = 1;
            b.ammo[0][AMMO_HE] = 40;
            b.rateOfFire = 4;
            // Every third battery, starting with the first, carries smoke, and the grades
            // alternate 1, 2, 1, 2, so both the D/S and G/S texts have batteries to come from.
            b.smokeAmmo = static_cast<uint8_t>(k % 3 == 0 ? 10 : 0);
            b.fireSupportGrade = static_cast<uint8_t>(k % 2 + 1);
        }
        // One battery already fires on the hex: its order's delay shows, its button pressed.
        UnitRec& ordered = gUnit[kFirstBattery + 1];
        ordered.target = TARGET_BOMBARD;
        ordered.missionX = 26;
        ordered.missionY = 15;
        ordered.missionDelay = 8;
        for (int16_t u : {kTransport, kGlider}) {
            UnitRec& t =
                Unit(u, u == kTransport ? "C-130" : "Glider", u == kTransport ? 60 : 47, -1, -1);
            // Unlike the batteries and the spotter plane, these two do not get offMapSupport.
            t.offBoard = t.offMap = 1;
            t.airborne = 1;
        }
        UnitRec& s = Unit(kSpotter, "Bird Dog", 50, -1, -1);
        s.offBoard = s.offMap = s.offMapSupport = 1;
        s.airborne = 1;
        gPri[0][0] = {1, 1, 26, 15};
        gCurrentSide = 0;
        PlaceMissionMarkers();
        gLines.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        // The hook is global and appends to gLines, so it is removed before later tests draw text.
        SetTextDrawHook(nullptr);
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        std::memset(gPri, 0, sizeof gPri);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    // Fills a unit with common defaults and returns a reference into gUnit, so callers set their
    // own fields afterwards. Weapon slots start at -1, which is why a battery's weapon is assigned
    // only after this call.
    static UnitRec& Unit(int16_t unit, const char* name, int unitClass, int x, int y) {
        PlaceTestUnit(unit, x, y, 0, unitClass);
        UnitRec& u = gUnit[unit];
        std::snprintf(u.name, sizeof u.name, "%s", name);
        u.men = 4;
        u.morale = u.experience = 70;
        u.chqLink = 1;
        u.formation = -1;
        u.missionCaller = -1;
        for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
        gLoc[unit].turretSprite = -1;
        return u;
    }
    void Shoot(const char* name) {
        headless::WaitPresents(3);
        headless::Shot(TestShotPath(name).c_str());
    }
    // Owned by the fixture, so the folder object lives until after TearDown has finished.
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(SupportMissionPagesTest, TheThreePagesWithTheirRowsDelaysZonesAndPoints) {
    // 24 batteries: 21 rows on the first page, the 22nd opens the second.
    EXPECT_EQ(RunFireMissionList(nullptr, kFo, false, -1, 0), MISSION_LIST_ROWS);
    EXPECT_EQ(RunFireMissionList(nullptr, kFo, false, -1, SUPPORT_LIST_PAGE),
              kBatteries - MISSION_LIST_ROWS);
    for (int width : {640, 1024}) {
        SCOPED_TRACE(width);
        OpenScreen(width, width * 3 / 4);
        ComputeScreenLayout(0);
        ResetMapView();
        // Cleared for each width, so text from the 640 pass cannot satisfy the checks of the 1024
        // pass.
        gLines.clear();
        const std::string w = "_" + std::to_string(width) + ".png";
        // The waits, shots and clicks from here to the exit click are queued first and played
        // while RunSupportMissionScreen runs below. Their order follows the pages: bombard, its
        // second page, spotters, airborne, exit.
        headless::WaitForButton(SUPPORT_ID_SWITCH);
        Shoot(("support_bombard" + w).c_str());
        headless::ClickButton(MISSION_CMD_NEXT_PAGE);
        Shoot(("support_bombard_page2" + w).c_str());
        headless::ClickButton(SUPPORT_ID_SWITCH);
        Shoot(("support_spotters" + w).c_str());
        headless::ClickButton(SUPPORT_ID_SWITCH);
        Shoot(("support_airborne" + w).c_str());
        headless::ClickButton(SUPPORT_ID_EXIT);
        EXPECT_EQ(RunSupportMissionScreen(kFo, SUPPORT_MODE_BOMBARD), SUPPORT_MISSION_LEFT);
        // Zero means the screen did not return before the whole script was used up.
        EXPECT_EQ(headless::PendingSteps(), 0);
        for (const char* title : {"BOMBARD", "SPOTTERS", "AIRBORNE"})
            EXPECT_GT(CountPrinted(title), 0) << title;
        // This is a substring match over all recorded text, so a test unit name containing "NO "
        // would also fail it.
        EXPECT_EQ(CountPrinted("NO "), 0) << "every page has rows";
        // The ordered battery shows its order's 1.2 on the first page; the others their delay
        // to the hex.
        EXPECT_GT(CountPrinted("1.2"), 0);
        EXPECT_GT(CountPrinted("D/S: "), 0);
        EXPECT_GT(CountPrinted("G/S: "), 0);
    }
}
