// The armour panels: the sloped values and their places, the turret colour, the reactive armour
// view, and the hull and turret pictures from the icon files (the reduced hull standing in for a
// missing turret, a missing file ending the pictures); and a PNG of the three panels to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <tuple>

#include "frontend/type_panel_state.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "platform/backend/png.h"
#include "shell/armour_angles.h"
#include "shell/icon_frames.h"
#include "shell/text_output.h"
#include "shell/unit_panels.h"
#include "tests/shell/pane_fixture.h"

namespace {

// Draws the unit panels for made-up types and units and checks two traces: the texts caught by a
// hook and the pixels left on the page. SetType fills the type records, SetUp ties icon numbers to
// the blocks of a small icon file, and RecordText collects the texts in gPrinted. Texts and pixels
// both pile up across calls, so a test that draws again clears the trace it is about to check.
// TearDown restores the shared tables that SetUp changed.
constexpr int HULL = 40, TURRET = 50; // colours of the icon file's two parts
constexpr int TANK_ICON = 7, SELF_PROPELLED_ICON = 8, MISSING_FILE_ICON = 9;
constexpr int TANK = 3, GUN_CARRIAGE = 4, PLANE = 5, STACKED_PLANE = 6;

// The defaulted comparison gives the ordering std::set needs, and lets a whole text, with place
// and colour table, be looked up in one step.
struct PrintedRec {
    int x, y;
    int table; // colour table index, -1 another
    std::string text;
    auto operator<=>(const PrintedRec&) const = default;
};
// A set forgets the drawing order and merges identical entries, so its size is the number of
// distinct texts.
std::set<PrintedRec> gPrinted;

// Finds the colour table by its address, not its contents; a colour array that is not one of the
// tables is recorded as -1. A null text is stored as an empty one.
void RecordText(VfxPane, int x, int y, const uint8_t* colours, const char* text) {
    int table = -1;
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++)
        if (colours == gColourTables[t]) table = t;
    gPrinted.insert({x, y, table, text ? text : ""});
}

// Returns the lowest class number with the wanted way of moving, or 0 when there is none. The
// search starts at class 1, so a skip of 0 leaves nothing out.
int FirstClassMoving(int moveType, uint8_t skip) {
    for (int c = 1; c < UNIT_CLASS_COUNT; c++)
        if (gUnitClassMoveType[c] == moveType && c != skip) return c;
    return 0;
}

// Writes one type straight into the raw OOB buffer. The icon number takes two bytes, low byte
// first, and the high one is set to 0, so icon must stay below 256. Armour records are 14 bytes
// apart, of which the first seven are filled, and slopes 6 apart: type 3 has its armour at offset
// 42 and its slopes at 18.
void SetType(int type, int unitClass, int icon, const int armour[7], const int slope[6]) {
    gOobBuffer[OOB_TYPE_CLASS + type] = (uint8_t)unitClass;
    gOobBuffer[OOB_TYPE_ICON + 2 * type] = (uint8_t)icon;
    gOobBuffer[OOB_TYPE_ICON + 2 * type + 1] = 0;
    for (int f = 0; f < 7; f++) gOobBuffer[OOB_TYPE_ARMOUR_AT + type * 14 + f] = (uint8_t)armour[f];
    for (int s = 0; s < 6; s++) gOobBuffer[OOB_TYPE_SLOPE + type * 6 + s] = (uint8_t)slope[s];
}

// SetUp installs the text hook last, after the screen is open and gPrinted is empty, so a test
// sees just its own texts. TearDown removes the hook first and then undoes the changes to the
// global tables, which other tests in the program share.
class UnitPanelsTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        WriteTestFile(root + "/game data/graphics/icon0001.shp",
                      BlockShapes({1, HULL, TURRET}, 40, 16));
        std::memcpy(savedFrames, gIconFrames, sizeof savedFrames);
        // Frame 100 shows the HULL block and 101 the TURRET block. A second entry of -1 means no
        // turret, and frame 5000 leads to an icon file that the fixture does not write.
        gIconFrames[TANK_ICON][0] = 100, gIconFrames[TANK_ICON][1] = 101;
        gIconFrames[SELF_PROPELLED_ICON][0] = 100, gIconFrames[SELF_PROPELLED_ICON][1] = -1;
        gIconFrames[MISSING_FILE_ICON][0] = 5000, gIconFrames[MISSING_FILE_ICON][1] = -1;
        gSeason = 1, gClimate = 1;
        // The order is hull front, side and rear, turret front, side and rear, then top. The 60
        // degree slopes belong to the two fronts, entries 0 and 3.
        const int armour[7] = {100, 40, 30, 120, 50, 20, 5}, slope[6] = {60, 0, 0, 60, 0, 0};
        // The last value, top armour, is 0, which is what switches the turret's numbers to the
        // label colour.
        const int bare[7] = {10, 20, 30, 40, 50, 60, 0};
        SetType(TANK, FirstClassMoving(MOVE_TRACK, 0), TANK_ICON, armour, slope);
        SetType(GUN_CARRIAGE, FirstClassMoving(MOVE_TRACK, 0), SELF_PROPELLED_ICON, bare, slope);
        // Class 53 is left out because its aircraft are laid out differently; STACKED_PLANE covers
        // it.
        SetType(PLANE, FirstClassMoving(MOVE_AIR, 53), TANK_ICON, armour, slope);
        SetType(STACKED_PLANE, 53, TANK_ICON, armour, slope);
        OpenScreen(640, 480);
        gCurrentTextPane = PANE_SLOT_FULL;
        VfxWipePane(gDrawPane, 0);
        gPrinted.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        std::memcpy(gIconFrames, savedFrames, sizeof savedFrames);
        std::memset(gOobBuffer, 0, sizeof gOobBuffer);
        std::memset(&gUnit[2], 0, sizeof gUnit[2]);
        gEncyclopaediaMode = 0;
        PaneTest::TearDown();
    }
    // Matching entries plus equal sizes make the two sets the same, while the loop can still name
    // each missing text with its place.
    void ExpectPrinted(const std::set<PrintedRec>& wanted) {
        for (const PrintedRec& p : wanted)
            EXPECT_TRUE(gPrinted.count(p))
                << "missing \"" << p.text << "\" at " << p.x << ", " << p.y << " table " << p.table;
        EXPECT_EQ(gPrinted.size(), wanted.size());
    }
    int16_t savedFrames[ICON_NUMBER_COUNT][2];
};

std::string Num(int n) {
    return std::to_string(n);
}

TEST_F(UnitPanelsTest, TheArmourPanelPrintsSlopedFacesAroundTheHullAndTurret) {
    gEncyclopaediaMode = 1;
    DrawUnitArmourPanel(100, 200, TANK);
    // The expected numbers come from the same slope function, so the test checks which face and
    // angle are used, not the formula.
    const std::string front = Num(SlopedArmourThickness(100, 60)),
                      turret = Num(SlopedArmourThickness(120, 60));
    // Hull and turret have four texts each (front, side twice, rear), and the icon number makes
    // nine.
    ExpectPrinted({{180, 250, 0, "Icon 7    "},
                   {175, 212, 0, front},
                   {141, 195, 0, "40"},
                   {141, 239, 0, "40"},
                   {100, 217, 0, "30"},
                   {295, 212, 0, turret},
                   {254, 195, 0, "50"},
                   {254, 239, 0, "50"},
                   {220, 218, 0, "20"}});
    EXPECT_EQ(PagePixel(145, 221), HULL);
    // Blocks are 40 x 16, so the hull drawn at 145, 221 ends at 145 + 39 = 184, 221 + 15 = 236.
    EXPECT_EQ(PagePixel(184, 236), HULL) << "full size";
    EXPECT_EQ(PagePixel(255, 221), TURRET);
    EXPECT_EQ(PagePixel(294, 236), TURRET);
}

TEST_F(UnitPanelsTest,
       WithoutTopArmourTheTurretIsLabelColouredAndAMissingTurretShowsTheHullReduced) {
    DrawUnitArmourPanel(0, 100, GUN_CARRIAGE);
    EXPECT_TRUE(gPrinted.count({195, 112, 3, Num(SlopedArmourThickness(40, 60))}));
    EXPECT_TRUE(gPrinted.count({120, 118, 3, "60"}));
    EXPECT_TRUE(gPrinted.count({0, 117, 0, "30"}));
    EXPECT_EQ(gPrinted.size(), 8u) << "no icon number outside the encyclopaedia";
    EXPECT_EQ(PagePixel(45, 121), HULL);
    EXPECT_EQ(PagePixel(155, 121), HULL) << "the hull again at the turret's place";
    // At 0.625 a 40 x 16 block becomes 25 x 10, so offsets 24 and 9 are its last column and row.
    EXPECT_EQ(PagePixel(155 + 24, 121 + 9), HULL);
    EXPECT_EQ(PagePixel(155 + 27, 121), 0) << "at 0.625 size";
    EXPECT_EQ(PagePixel(155, 121 + 11), 0);
}

TEST_F(UnitPanelsTest, TheIconPanelLaysOutGroundTypesAndAircraftApart) {
    DrawUnitIconPanel(0, 0, GUN_CARRIAGE);
    EXPECT_TRUE(gPrinted.count({85, 87, 0, Num(SlopedArmourThickness(10, 60))}));
    EXPECT_TRUE(gPrinted.count({41, 104, 0, "20"}));
    EXPECT_TRUE(gPrinted.count({0, 17, 3, "60"}));
    EXPECT_EQ(gPrinted.size(), 8u);
    EXPECT_EQ(PagePixel(45, 91), 0) << "a present part of a ground type is not drawn";
    EXPECT_EQ(PagePixel(45, 21), HULL) << "only the reduced hull, at the turret's place";
    EXPECT_EQ(PagePixel(45 + 27, 21), 0);

    gPrinted.clear();
    VfxWipePane(gDrawPane, 0);
    DrawUnitIconPanel(300, 0, PLANE);
    // An aircraft gets two numbers. The second is the side value 40, yet sloped by 60, although
    // the side's own slope entry is 0.
    ExpectPrinted({{400, 87, 0, Num(SlopedArmourThickness(100, 60))},
                   {415, 87, 0, "( " + Num(SlopedArmourThickness(40, 60)) + " )"}});
    EXPECT_EQ(PagePixel(345, 91), HULL);
    EXPECT_EQ(PagePixel(345, 21), TURRET);
    EXPECT_EQ(PagePixel(345 + 27, 21), 0) << "at 0.625 size";

    VfxWipePane(gDrawPane, 0);
    gEncyclopaediaMode = 1;
    DrawUnitIconPanel(300, 0, STACKED_PLANE);
    // The turret is drawn over the hull here, so its colour is the one left on the page.
    EXPECT_EQ(PagePixel(345, 91), TURRET) << "both parts at the hull's place";
    EXPECT_EQ(PagePixel(345 + 39, 91), TURRET) << "full size in the encyclopaedia";
    EXPECT_EQ(PagePixel(345, 21), 0);
}

TEST_F(UnitPanelsTest, TheSideViewShowsArmourColumnsOrReactiveArmour) {
    UnitRec& u = gUnit[2];
    u.icon = TANK_ICON;
    // Each row gets its own value, so a printed number names its source: 52 is row 2 of the HEAT
    // column.
    for (int f = 0; f < ARMOUR_ROWS; f++) {
        u.armour[f][AMMO_AP] = (uint8_t)(10 + f);
        u.armour[f][AMMO_HEAT] = (uint8_t)(50 + f);
        u.era[f] = (uint8_t)f;
    }
    // Values above 10 print as "A" and the rest: 13 becomes A 3, sloped here by 60, and 12 becomes
    // A 2.
    u.era[ARMOUR_ROW_FRONT_HULL] = 13;
    u.era[ARMOUR_ROW_TOP] = 12;
    u.slope[0] = 60;

    // The last argument picks the view: 0 shows the AP column, 1 the HEAT column and 2 the
    // reactive armour.
    DrawUnitSideViewPanel(0, 0, 2, 0, 1);
    ExpectPrinted({{85, 20, 0, Num(SlopedArmourThickness(50, 60))},
                   {41, 0, 0, "52"},
                   {41, 39, 0, "51"},
                   {0, 20, 0, "53"},
                   {195, 20, 0, "54"},
                   {154, 0, 0, "56"},
                   {154, 39, 0, "55"},
                   {125, 20, 0, "57"},
                   {174, 49, 0, "Top 58"}});

    gPrinted.clear();
    DrawUnitSideViewPanel(0, 0, 2, 0, 2);
    EXPECT_TRUE(gPrinted.count({85, 20, 0, "A " + Num(SlopedArmourThickness(3, 60))}));
    EXPECT_TRUE(gPrinted.count({41, 0, 0, "2"}));
    EXPECT_TRUE(gPrinted.count({174, 49, 0, "Top A 2"}));
    EXPECT_TRUE(gPrinted.count({0, 49, 0, "A = ADVANCED ERA"}));
    // The usual nine texts and the line that explains the letter A.
    EXPECT_EQ(gPrinted.size(), 10u);

    gPrinted.clear();
    u.armour[ARMOUR_ROW_TOP][AMMO_AP] = 0;
    DrawUnitSideViewPanel(0, 0, 2, 0, 0);
    EXPECT_TRUE(gPrinted.count({174, 49, 3, "Top 0"})) << "no top armour: label colour";
    EXPECT_TRUE(gPrinted.count({195, 20, 3, "14"}));
    EXPECT_TRUE(gPrinted.count({85, 20, 0, Num(SlopedArmourThickness(10, 60))}));
}

TEST_F(UnitPanelsTest, TheSideViewTakesMapPicturesAndEndsWhenAnIconFileIsMissing) {
    UnitRec& u = gUnit[2];
    u.icon = MISSING_FILE_ICON;
    DrawUnitSideViewPanel(0, 0, 2, 0, 0);
    EXPECT_TRUE(gPrinted.empty()) << "a part that cannot be loaded ends the whole panel";
    EXPECT_TRUE(headless::MessageBoxLog().empty()) << "and says nothing";

    // The unit's own icon still points to the missing file, so a drawn panel proves that the map
    // object's frames were used instead.
    gLoc[2].sprite = 101;
    gLoc[2].turretSprite = -1;
    u.airborne = 1;
    DrawUnitSideViewPanel(0, 0, 2, 1, 0);
    EXPECT_EQ(gPrinted.size(), 9u);
    EXPECT_EQ(PagePixel(45, 24), TURRET) << "the map object's picture";
    EXPECT_EQ(PagePixel(45 + 27, 24), 0) << "airborne: 0.625 size";
    EXPECT_EQ(PagePixel(155, 24), TURRET) << "its reduced copy at the turret's place";
    // TearDown does not reset gLoc, so the test clears its entry itself.
    gLoc[2] = MapObjectRec{};

    gPrinted.clear();
    // Each call has one argument just past its range: the unit number, the view, then the type.
    DrawUnitSideViewPanel(0, 0, MAX_UNITS, 0, 0);
    DrawUnitSideViewPanel(0, 0, 2, 0, 3);
    DrawUnitArmourPanel(0, 0, OOB_UNIT_TYPES);
    EXPECT_TRUE(gPrinted.empty()) << "out-of-range units, views and types draw nothing";
}

// The three panels on one page as a PNG (in the test's temporary folder, or where
// KORVAN_PANEL_PNG says), drawn with the font KORVAN_PANEL_FONT names when it is set.
TEST_F(UnitPanelsTest, APngOfThePanels) {
    SetTextDrawHook(nullptr);
    std::vector<uint8_t> font;
    if (const char* path = std::getenv("KORVAN_PANEL_FONT")) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened leaves the vector empty, and the font is then not changed.
        font.assign(std::istreambuf_iterator<char>(in), {});
        if (!font.empty()) SetTextFont(font.data());
    }
    VfxWipePane(gDrawPane, 0);
    gEncyclopaediaMode = 1;
    DrawUnitArmourPanel(20, 30, TANK);
    gEncyclopaediaMode = 0;
    DrawUnitIconPanel(300, 20, GUN_CARRIAGE);
    DrawUnitIconPanel(450, 20, PLANE);
    UnitRec& u = gUnit[2];
    u.icon = SELF_PROPELLED_ICON;
    for (int f = 0; f < ARMOUR_ROWS; f++)
        u.armour[f][AMMO_AP] = (uint8_t)(10 + 5 * f), u.era[f] = (uint8_t)(f * 2);
    DrawUnitSideViewPanel(20, 250, 2, 0, 0);
    DrawUnitSideViewPanel(20, 350, 2, 0, 2);
    // The loaded font lives in a local vector, so the normal font is made current again before the
    // function can end, also through the ASSERT below.
    SetTextFont(gTextFont);

    uint8_t palette[768] = {};
    const uint8_t colours[][4] = {{10, 230, 230, 230},
                                  {15, 240, 200, 60},
                                  {HULL, 90, 130, 70},
                                  {TURRET, 140, 170, 100},
                                  {1, 0, 0, 0}};
    // The first byte of a row is the colour number and the rest its red, green and blue: HULL,
    // colour 40, fills palette bytes 120 to 122. Colours not listed stay black.
    for (const auto& c : colours) std::memcpy(palette + 3 * c[0], c + 1, 3);
    int w, h, pitch;
    const uint8_t* pixels = VfxWindowPixels(gDrawWindow, &w, &h, &pitch);
    const char* out = std::getenv("KORVAN_PANEL_PNG");
    const std::string path = out ? out : root + "/panels.png";
    ASSERT_TRUE(backend::WritePng8(path.c_str(), pixels, w, h, pitch, palette));
    EXPECT_EQ(PagePixel(65, 51), HULL);
}

} // namespace
