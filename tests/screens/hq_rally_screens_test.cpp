// The HQ menu's unit list and the rally point screen run headless on a kit folder: the list's
// status marks, its pages (by formation, First and Next, a unit picked from the second page), the
// formation labels its Show/Hide Formation IDs puts on the orders screen's map, and the rally
// screen's previous and next formation HQ and its company copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "screens/formation_roster.h"
#include "screens/hq_menu.h"
#include "screens/hq_menu_units.h"
#include "screens/orders_screen.h"
#include "screens/rally_point_screen.h"
#include "screens/unit_roster_screen.h"
#include "shell/button_menus.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

namespace {

constexpr int kMediumTank = 13, kInfantry = 1;

struct TextRec {
    int frame, x, y, ink;
    std::string text;
};
std::vector<TextRec> gTexts;
int gFrame = 0;
void RecordText(VfxPane, int x, int y, const uint8_t* colours, const char* text) {
    gTexts.push_back({gFrame, x, y, colours ? colours[FONT_PIXEL_INK] : -1, text ? text : ""});
}
void CountFrame() {
    ++gFrame;
}
bool Printed(const std::string& part) {
    return std::any_of(gTexts.begin(), gTexts.end(),
                       [&](const TextRec& t) { return t.text.find(part) != std::string::npos; });
}
// The texts drawn at column x in each frame that has any, frame by frame.
std::vector<std::set<std::string>> TextsAtColumn(int x) {
    std::vector<std::set<std::string>> frames;
    int last = -1;
    for (const TextRec& t : gTexts) {
        if (t.x != x) continue;
        if (t.frame != last) frames.emplace_back();
        last = t.frame;
        frames.back().insert(t.text);
    }
    return frames;
}

class HqRallyScreensTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("hqrally");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        MakeSmallBattle(1);
        gCurrentSide = 0;
        gCampNum = 0;
        gShowUnitLabels = 0;
        gSelectedFormation = -1;
        gTexts.clear();
        gFrame = 0;
        SetTextDrawHook(RecordText);
        headless::SetFrameHook(CountFrame);
    }
    void TearDown() override {
        headless::SetFrameHook(nullptr);
        SetTextDrawHook(nullptr);
        gShowUnitLabels = 0;
        gSelectedFormation = -1;
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    static void Tank(int unit, int x, int y, int side = 0) { PlaceTestTank(unit, x, y, side); }
    // Formation f of side 0 under the letter of its number, its HQ the unit given.
    static void Formation(int f, int16_t hq, uint8_t level, int16_t higherHq, const char* name) {
        FormationRec& form = gForm[f];
        form.inUse = 1;
        form.side = 0;
        form.number = static_cast<int16_t>(f);
        form.hqUnit = hq;
        form.leaderUnit = hq;
        form.commandLevel = level;
        form.higherHq = higherHq;
        std::snprintf(form.name, sizeof form.name, "%s", name);
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(HqRallyScreensTest, TheStatusColumnMarksAUnitLine) {
    struct Case {
        uint8_t status, speed, unitClass;
        int16_t damage;
        uint8_t radio, contact;
        const char* marks; // at x 485
        const char* radioMark;
        int ink;
    } const cases[] = {
        {UNIT_STATUS_ABANDONED, 4, kMediumTank, 30, 1, 0, "AB", "R", 15},
        {UNIT_STATUS_DESTROYED, 4, kMediumTank, 30, 0, 1, "KO", "*", 14},
        {UNIT_STATUS_READY, 0, kMediumTank, 12, 1, 2, "IM", "R", 11},
        {UNIT_STATUS_READY, 0, kInfantry, 12, 1, 3, "12", "R", 11}, // on foot: never immobile
        {UNIT_STATUS_PINNED, 4, kMediumTank, 10, 0, 0, "10", "*", 15},
        {UNIT_STATUS_READY, 4, kMediumTank, 9, 0, 0, "-9", "*", 15},
        {UNIT_STATUS_READY, 4, kMediumTank, 1, 0, 0, "-1", "*", 15},
        {UNIT_STATUS_ROUTED, 4, kMediumTank, 0, 0, 0, "--", "*", 15},
    };
    gCurrentTextPane = PANE_SLOT_FULL;
    gColourTables[0][FONT_PIXEL_INK] = 13;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        PlaceTestUnit(5, 10, 10, 0, c.unitClass);
        UnitRec& u = gUnit[5];
        u.status = c.status;
        u.speed = c.speed;
        u.damage = c.damage;
        u.radio = c.radio;
        u.chqLink = c.contact;
        gTexts.clear();
        SetTextCursor(455, 77);
        DrawFormationStatusColumn(5);
        ASSERT_EQ(gTexts.size(), 2u);
        EXPECT_EQ(gTexts[0].x, 485);
        EXPECT_EQ(gTexts[0].y, 77);
        EXPECT_EQ(gTexts[0].text, c.marks);
        EXPECT_EQ(gTexts[1].x, 465);
        EXPECT_EQ(gTexts[1].text, c.radioMark);
        EXPECT_EQ(gTexts[1].ink, c.ink);
        EXPECT_EQ(gColourTables[0][FONT_PIXEL_INK], 13) << "the ink given back";
    }
    DrawFormationStatusColumn(-1);
    DrawFormationStatusColumn(MAX_UNITS);
    EXPECT_EQ(gTexts.size(), 2u) << "no unit, no marks";
    // Campaign suffixes: core units and every unit outside a campaign have none.
    Formation(0, 5, 0, -1, "Able");
    gUnit[5].formation = 0;
    gUnit[5].core = 0;
    gUnit[5].auxStatus = 1;
    EXPECT_STREQ(HqUnitLabel(5), "A");
    gCampNum = 1;
    EXPECT_STREQ(HqUnitLabel(5), "Ax");
    gUnit[5].auxStatus = 0;
    EXPECT_STREQ(HqUnitLabel(5), "As");
    gUnit[5].core = 1;
    EXPECT_STREQ(HqUnitLabel(5), "A");
}

// Pages of the unit list by formation sizes: the 20th formation starts the next page; a formation
// that would run past the bottom starts it one formation back, but never at the page's own start.
TEST(HqUnitPages, ByFormationCountAndByHeight) {
    struct Case {
        const char* name;
        std::vector<int> sizes; // units of formations 0, 1, ...
        int16_t start, next;
        int firstShown, lastShown;
    } const cases[] = {
        {"25 small formations", std::vector<int>(25, 2), 0, 19, 0, 18},
        {"the second page of them", std::vector<int>(25, 2), 19, -1, 19, 24},
        {"a big third formation", {10, 30, 30}, 0, 1, 0, 1},
        {"from the repeated one", {10, 30, 30}, 1, 2, 1, 1},
        {"the last page", {10, 30, 30}, 2, -1, 2, 2},
        {"one formation over the bottom", {70}, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameTables();
        MakeTestMap(40, 30);
        int unit = 0;
        for (size_t f = 0; f < c.sizes.size(); ++f) {
            gForm[f].inUse = 1;
            gForm[f].number = static_cast<int16_t>(f);
            for (int k = 0; k < c.sizes[f]; ++k, ++unit) {
                PlaceTestUnit(unit, 5, 5);
                gUnit[unit].formation = static_cast<int16_t>(f);
            }
        }
        // Units of the other side and free records are left out.
        PlaceTestUnit(unit, 6, 6, 1);
        gUnit[unit].formation = 0;
        BuildFormationRoster(0);
        HqUnitPageRec page{};
        page.start = c.start;
        LayOutHqUnitPage(nullptr, 0, &page);
        EXPECT_EQ(page.next, c.next);
        int first = -1, last = -1, lines = 0;
        for (int f = 0; f < MAX_FORMATIONS; ++f)
            if (page.shown[f]) {
                if (first < 0) first = f;
                last = f;
                lines += c.sizes[f];
            }
        EXPECT_EQ(first, c.firstShown);
        EXPECT_EQ(last, c.lastShown);
        EXPECT_EQ(page.lines, lines);
    }
    ResetGameTables();
}

// 25 formations of two tanks: the first page lists 19 of them with their rows, Next the other 6,
// a tank picked there is the menu's answer; First goes back.
TEST_F(HqRallyScreensTest, TheHqMenuPagesItsUnitListAndPicksFromTheNextPage) {
    for (int f = 0; f < 25; ++f) {
        Formation(f, static_cast<int16_t>(2 * f), f == 0 ? 1 : 0, f == 0 ? -1 : 0, "Platoon");
        for (int k = 0; k < 2; ++k) {
            const int u = 2 * f + k;
            Tank(u, 5 + f, 5 + 10 * k);
            gUnit[u].formation = static_cast<int16_t>(f);
            gUnit[u].formSlot = static_cast<uint8_t>(k);
            gUnit[u].radio = 1;
            gUnit[u].chqLink = static_cast<uint8_t>(k + 1);
        }
    }
    gUnit[1].status = UNIT_STATUS_ABANDONED;
    gUnit[3].damage = 5;
    gUnit[5].speed = 0;
    const int16_t picked = 41; // Tank 41, formation U (20), second page
    headless::WaitForButton(HQ_ID_NEXT_PAGE);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("hq_menu_page1.png").c_str());
    headless::ClickButton(HQ_ID_NEXT_PAGE);
    headless::WaitForButton(HQ_ID_FIRST_PAGE);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("hq_menu_page2.png").c_str());
    headless::ClickButton(HQ_ID_UNIT + picked);
    headless::WaitPresents(2);
    headless::ClickButton(HQ_ID_FIRST_PAGE);
    headless::WaitForButton(HQ_ID_NEXT_PAGE);
    headless::WaitPresents(1);
    headless::ClickButton(HQ_ID_EXIT);
    EXPECT_EQ(RunHqMenu(0), 20) << "the picked tank's formation was the last current";
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gHqMenuUnit, picked);
    EXPECT_EQ(gCursorX, 25) << "on the HQ of formation U, tank 40";
    EXPECT_EQ(gCursorY, 5);
    // The formation rows (x 80) of each drawing: 19, then the other 6, then 19 again.
    const std::vector<std::set<std::string>> rows = TextsAtColumn(80);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 19u);
    EXPECT_TRUE(rows[0].count("S>")) << "formation 18";
    EXPECT_FALSE(rows[0].count("T>"));
    const auto second = std::find_if(rows.begin(), rows.end(),
                                     [](const std::set<std::string>& r) { return r.count("T>"); });
    ASSERT_NE(second, rows.end());
    EXPECT_EQ(second->size(), 6u);
    EXPECT_TRUE(second->count("Y>"));
    EXPECT_EQ(rows.back().size(), 19u) << "back on the first page";
    // The first page's marks: HQ letters, radio marks, the abandoned, damaged and immobile tanks.
    const std::vector<std::set<std::string>> marks = TextsAtColumn(485);
    ASSERT_FALSE(marks.empty());
    for (const char* m : {"AB", "-5", "IM", "--"}) EXPECT_TRUE(marks[0].count(m)) << m;
    EXPECT_TRUE(TextsAtColumn(455)[0].count("C")) << "formation A is a company";
    EXPECT_TRUE(TextsAtColumn(455)[0].count("P"));
    EXPECT_TRUE(TextsAtColumn(475)[0].count("-"));
    EXPECT_TRUE(Printed("Commands:"));
    EXPECT_TRUE(Printed("B - Platoon"));
    EXPECT_TRUE(Printed("(+ more not listed)")) << "24 platoons under A do not fit the panel";
    EXPECT_TRUE(Printed("Commanded by A Company")) << "the panel of the picked tank's platoon";
    EXPECT_TRUE(Printed("A0 Tank 0 "));
}

// From the orders screen: the HQ menu's Show/Hide Formation IDs, and the map labels the tanks of
// the current unit's company.
TEST_F(HqRallyScreensTest, ShowFormationIdsLabelsTheTroopsOnTheOrdersMap) {
    gPref[PREF_MOVE_RADIUS] = 1;
    gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
    Formation(0, 0, 1, -1, "Able");
    Formation(1, 2, 0, 0, "First");
    for (int u : {0, 2, 3}) Tank(u, 20 + u, 15);
    Tank(1, 30, 20, 1);
    gUnit[2].formation = gUnit[3].formation = 1;
    gUnit[3].formSlot = 1;
    gLoc[1].hidden = 1;
    ComputeScreenLayout(1);
    SetZoomLevel(ZOOM_NORMAL); // as the battle start leaves it
    CentreViewOnHex(20, 15, 0, 0);
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("orders_before_ids.png").c_str());
    headless::ClickButton(ORDER_CMD_HQ_MENU);
    headless::WaitForButton(HQ_ID_FORMATION_IDS);
    headless::WaitPresents(1);
    headless::ClickButton(HQ_ID_FORMATION_IDS);
    headless::WaitPresents(2);
    headless::ClickButton(HQ_ID_EXIT);
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(30);
    headless::Shot(TestShotPath("orders_formation_ids.png").c_str());
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gShowUnitLabels, 1);
    EXPECT_EQ(gSelectedFormation, 0) << "the current tank's formation";
    for (const char* label : {"A0-CO", "B0-PL", "B1"}) EXPECT_TRUE(Printed(label)) << label;
}

// Company A (tank 0) with platoon B (tank 2), company C (tank 3) with platoon D (tank 4). From B:
// its rally hex to the company (A and B), then next, previous and next twice to D.
TEST_F(HqRallyScreensTest, TheRallyScreenStepsFormationsAndCopiesToTheCompany) {
    Formation(0, 0, 1, -1, "Able");
    Formation(1, 2, 0, 0, "First");
    Formation(2, 3, 1, -1, "Baker");
    Formation(3, 4, 0, 3, "Second");
    const int columns[] = {20, 0, 22, 26, 28};
    for (int u : {0, 2, 3, 4}) {
        Tank(u, columns[u], 15 + u);
        gUnit[u].formation = static_cast<int16_t>(u < 2 ? 0 : u - 1);
    }
    gForm[1].rallyX = 25;
    gForm[1].rallyY = 18;
    gForm[2].rallyX = 24;
    gForm[2].rallyY = 20;
    gForm[3].rallyX = gForm[3].rallyY = 8;
    gShowUnitLabels = 1; // the shown formation's troops labelled
    ComputeScreenLayout(1);
    SetZoomLevel(ZOOM_NORMAL);
    headless::WaitForButton(RALLY_ID_COMPANY);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("rally_first.png").c_str());
    headless::ClickButton(RALLY_ID_COMPANY);
    headless::WaitPresents(4);
    headless::ClickButton(RALLY_ID_NEXT);
    headless::WaitPresents(2);
    headless::ClickButton(RALLY_ID_SHOW_VISIBLE);
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("rally_next.png").c_str());
    headless::ClickButton(RALLY_ID_PREVIOUS);
    // Each key waits for the frames of the last one's redraw.
    for (int k = 0; k < 2; ++k) {
        headless::WaitPresents(6);
        headless::Key('G', 'g');
    }
    headless::WaitPresents(6);
    headless::ClickButton(RALLY_ID_EXIT);
    int16_t unit = 2;
    RunRallyPointScreen(&unit);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(unit, 4) << "the HQ last shown";
    EXPECT_EQ(gSelectedFormation, 3);
    EXPECT_TRUE(Printed("2 Formations changed in this Company"));
    EXPECT_TRUE(Printed("Rally Hex: 25,18"));
    EXPECT_TRUE(Printed("Rally Hex: 24,20")) << "company C shown";
    EXPECT_TRUE(Printed("C0-CO")) << "labelled once shown";
    EXPECT_EQ(+gForm[0].rallyX, 25);
    EXPECT_EQ(+gForm[0].rallyY, 18);
    EXPECT_EQ(+gForm[2].rallyX, 24) << "the other company keeps its hex";
    EXPECT_EQ(+gForm[3].rallyX, 8);
    EXPECT_EQ(+gLoc[LOC_RALLY_MARKER].x, -1) << "the marker leaves with the screen";
}

// The company a rally hex goes to, case by case; another side's formations never change.
TEST(RallyCompany, TheCompanyItsPlatoonsAndTheFormation) {
    ResetGameTables();
    MakeTestMap(40, 30);
    // 0 company (HQ unit 0), 1 and 2 its platoons, 3 another company (unit 3), 4 its platoon,
    // 5 a platoon under unit 0 but of side 1, 6 a platoon without a higher HQ.
    const struct {
        int16_t hq, higher;
        uint8_t level, side;
    } forms[] = {{0, -1, 1, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, -1, 1, 0},
                 {4, 3, 0, 0},  {5, 0, 0, 1}, {6, -1, 0, 0}};
    for (int f = 0; f < 7; ++f) {
        gForm[f].inUse = 1;
        gForm[f].hqUnit = forms[f].hq;
        gForm[f].higherHq = forms[f].higher;
        gForm[f].commandLevel = forms[f].level;
        gForm[f].side = forms[f].side;
        PlaceTestUnit(f, 5, 5, forms[f].side);
        gUnit[f].formation = static_cast<int16_t>(f);
    }
    struct Case {
        int16_t from;
        int changed;
        std::set<int> to;
    } const cases[] = {{1, 3, {0, 1, 2}}, {0, 3, {0, 1, 2}}, {4, 2, {3, 4}}, {6, 1, {6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        for (FormationRec& f : gForm) f.rallyX = f.rallyY = 0;
        gForm[c.from].rallyX = 12;
        gForm[c.from].rallyY = 9;
        EXPECT_EQ(SpreadRallyHexToCompany(c.from), c.changed);
        for (int f = 0; f < 7; ++f) EXPECT_EQ(gForm[f].rallyX == 12, c.to.count(f) == 1) << f;
    }
    EXPECT_EQ(SpreadRallyHexToCompany(-1), 0);
    EXPECT_EQ(SpreadRallyHexToCompany(MAX_FORMATIONS), 0);
    ResetGameTables();
}

// The HQ menu's formation panel: the reaction turn when one is set, the leader's ratings with
// their labels and values in two columns, and the unit lines in three; the side's own
// order-of-battle file is resident while the menu is up.
TEST_F(HqRallyScreensTest, TheFormationPanelsColumnsAndReactionTurn) {
    Formation(0, 0, 0, -1, "Able");
    gForm[0].reactionTurn = 5;
    gForm[0].radioContact = 1;
    Tank(0, 10, 10);
    gUnit[0].leader = 0;
    gLeader[0].rally = 7;
    gLeader[0].rallyUsed = 2;
    gLeader[0].armCommand = 42;
    gScenario.nation[0] = 12;
    gOobLoaded = -1;
    headless::WaitForButton(HQ_ID_EXIT);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("hq_menu_panel.png").c_str());
    headless::ClickButton(HQ_ID_EXIT);
    RunHqMenu(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gOobLoaded, 12) << "the side's file";
    // The text drawn, its closing line feeds aside.
    const auto at = [](const std::string& text) {
        for (const TextRec& t : gTexts)
            if (t.text.substr(0, t.text.find_last_not_of('\n') + 1) == text) return t;
        return TextRec{-1, -1, -1, -1, ""};
    };
    EXPECT_EQ(at("Reaction Turn: 5").ink, PALETTE_SPARKLE_BLUE);
    const TextRec link = at("CHQ Link"), radio = at("Radio");
    EXPECT_EQ(link.x, 275);
    EXPECT_EQ(radio.x, 368);
    EXPECT_EQ(radio.y, link.y) << "one line";
    EXPECT_EQ(at("Rally").x, 275);
    EXPECT_EQ(at("  5").x, 368) << "rally less what was used";
    EXPECT_EQ(at(" 42").x, 368);
    EXPECT_GT(at(" 42").y, at("  5").y);
    const TextRec slot = at("A0>  "), name = at("Tank 0          ");
    EXPECT_EQ(slot.x, 266);
    EXPECT_EQ(name.x, 290);
    EXPECT_EQ(name.y, slot.y);
    bool status = false;
    for (const TextRec& t : gTexts) status |= t.x == 380 && t.y == slot.y;
    EXPECT_TRUE(status) << "the status label at x 380";
    // Without a reaction turn the line is left out.
    gForm[0].reactionTurn = 0;
    gTexts.clear();
    headless::WaitForButton(HQ_ID_EXIT);
    headless::WaitPresents(1);
    headless::ClickButton(HQ_ID_EXIT);
    RunHqMenu(0);
    EXPECT_FALSE(Printed("Reaction Turn"));
}

// The roster: each unit's button reads its letter, slot and mark in six columns; an off-map unit
// is listed in ink 79 while the roster is open, and the ink is given back on leaving.
TEST_F(HqRallyScreensTest, TheRostersLabelsAndTheInkOfOffMapUnits) {
    Formation(0, 0, 0, -1, "Able");
    Tank(0, 10, 10);
    gUnit[0].core = 1;
    Tank(1, 12, 10);
    gUnit[1].formSlot = 1;
    gUnit[1].offMap = 1;
    const uint8_t ink = gColourTables[5][FONT_PIXEL_INK];
    headless::WaitForButton(MENU_ESCAPE);
    headless::WaitPresents(1);
    headless::Shot(TestShotPath("unit_roster.png").c_str());
    headless::ClickButton(MENU_ESCAPE);
    EXPECT_EQ(RunUnitRosterScreen(0, 1), -1);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("  A0    ")) << "a core unit";
    EXPECT_TRUE(Printed("  A1s   ")) << "a support unit";
    bool offMapInk = false, onMapInk = false;
    for (const TextRec& t : gTexts) {
        if (t.text == "Tank 1") offMapInk = t.ink == 79;
        if (t.text == "Tank 0") onMapInk = t.ink != 79;
    }
    EXPECT_TRUE(offMapInk);
    EXPECT_TRUE(onMapInk);
    EXPECT_EQ(gColourTables[5][FONT_PIXEL_INK], ink);
}

// Esc leaves the rally screen as its EXIT button does, also when it comes while the view
// scrolls under the pointer at the screen's edge (each scroll draws the screen again).
TEST_F(HqRallyScreensTest, EscLeavesTheRallyScreen) {
    Formation(0, 0, 1, -1, "Able");
    Tank(0, 20, 15);
    ComputeScreenLayout(1);
    for (const bool atEdge : {false, true}) {
        SCOPED_TRACE(atEdge ? "pointer at the left edge" : "pointer inside");
        headless::Move(atEdge ? 0 : 320, 240);
        headless::WaitForButton(RALLY_ID_EXIT);
        headless::WaitPresents(1);
        headless::Key(0x1B, 0x1B);
        int16_t unit = 0;
        RunRallyPointScreen(&unit);
        EXPECT_EQ(headless::PendingSteps(), 0);
    }
}
