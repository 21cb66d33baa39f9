// The orders screen run headless on a kit folder: a click selects the tank (its status line shows
// SHOTS and MOVES), hexes out of its reach are dark, a click moves it, a right click on the enemy
// in view reads RANGE and HIT CHANCE beside its summary panel, and "q" "y" ends the turn with
// slot 0 saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/ai_objectives.h"
#include "ai/computer_player.h"
#include "battle/battle_driver.h"
#include "battle/command_control.h"
#include "battle/unit_queries.h"
#include "battle/update_morale_state.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "frontend/init_bought_unit.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/preferences.h"
#include "gamedata/save_titles.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "screens/fire_mission_list.h"
#include "screens/hq_menu.h"
#include "screens/map_screen_state.h"
#include "screens/orders_commands.h"
#include "screens/orders_screen.h"
#include "screens/support_mission_screen.h"
#include "shell/animation.h"
#include "shell/button_menus.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/recorder_channels.h"
#include "tests/fixtures/test_files.h"
#include "tests/fixtures/text_fit.h"

namespace {

constexpr int kMediumTank = 13;
constexpr int kRifleSquad = 68;

std::vector<std::string> gLines, gReplayLines; // every text drawn; those a replay drew
struct TextSpotRec {
    std::string text;
    VfxPane pane;
    int x, y;
};
std::vector<TextSpotRec> gSpots; // every text drawn, with where
void RecordText(VfxPane pane, int x, int y, const uint8_t*, const char* text) {
    gLines.emplace_back(text);
    gSpots.push_back({text, pane, x, y});
    if (gRecPlaying) gReplayLines.emplace_back(text);
}
bool Printed(const char* part) {
    return std::any_of(gLines.begin(), gLines.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

class OrdersScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("orders");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        MakeSmallBattle(1);
        gPref[PREF_MOVE_RADIUS] = 1;
        gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
        Tank(0, 20, 15, 0);
        Tank(1, 23, 15, 1);
        gLoc[1].hidden = 0; // in view
        gLines.clear();
        gReplayLines.clear();
        gSpots.clear();
        SetTextDrawHook(RecordText);
    }
    void TearDown() override {
        headless::SetFrameHook(nullptr);
        CloseChannels();
        SetTextDrawHook(nullptr);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    static void CloseChannels() { CloseRecorderChannels(); }
    // "v", the answer to the replay question, then END TURN with "y".
    static void AnswerReplayThenEndTurn(int vk, char answer, const char* shot) {
        headless::WaitForButton(ORDER_CMD_END_TURN);
        headless::Key('V', 'v');
        headless::WaitPresents(1);
        headless::Key(vk, answer);
        headless::WaitPresents(3);
        if (shot) headless::Shot(TestShotPath(shot).c_str());
        headless::Key('Q', 'q');
        headless::WaitPresents(1);
        headless::Key('Y', 'y');
    }
    static void Tank(int unit, int x, int y, int side) { PlaceTestTank(unit, x, y, side); }
    // A unit of the first type of the class in the kit's file of the side's nation on (x, y),
    // seen, in its side's formation; raises gUnitCount.
    static int16_t KitUnit(int side, int unitClass, int x, int y) {
        LoadOobFile(gScenario.nation[side]);
        int16_t type = -1;
        for (int t = 1; t < OOB_UNIT_TYPES && type < 0; ++t)
            if (gOobBuffer[OOB_TYPE_CLASS + t] == unitClass) type = static_cast<int16_t>(t);
        const int16_t u = AllocateUnit(side);
        if (type < 0 || u < 0) return -1;
        InitBoughtUnit(u, type, static_cast<int16_t>(side), 0);
        gUnit[u].experience = gUnit[u].morale = 70; // seasoned, whatever the preferences say
        SetObjectLocation(u, static_cast<int16_t>(x), static_cast<int16_t>(y));
        SetUnitIconFrames(side, u);
        gLoc[u].hidden = 0;
        gForm[side].inUse = 1;
        gForm[side].side = static_cast<uint8_t>(side);
        gUnit[u].formation = static_cast<int16_t>(side);
        gFormCon[side] = CONTROL_HUMAN;
        if (gUnitCount < u + 1) gUnitCount = static_cast<int16_t>(u + 1);
        return u;
    }
    // The frame point of a hex's centre in the view the screen will show: centred on the unit.
    static void HexPoint(int x, int y, int* px, int* py, int cx = 20, int cy = 15) {
        ComputeScreenLayout(1);
        SetZoomLevel(ZOOM_NORMAL); // as the battle start leaves it
        CentreViewOnHex(static_cast<int16_t>(cx), static_cast<int16_t>(cy), 0, 0);
        for (int i = 0; i < gViewWidth + 2; ++i)
            for (int j = 0; j < gViewHeight + 2; ++j) {
                int16_t hx, hy;
                if (!ViewCellToHex(i, j, &hx, &hy) || hx != x || hy != y) continue;
                HexCentreToScreen(i, j, px, py);
                *px += gPaneRects[PANE_SLOT_MAP].x0;
                *py += gPaneRects[PANE_SLOT_MAP].y0;
                return;
            }
        *px = *py = -1;
    }
    std::unique_ptr<PrivateGameFolder> kit;
};

} // namespace

TEST_F(OrdersScreenTest, SelectMoveLookAndEndTheTurn) {
    TextFitCheck fit;
    int tx, ty, mx, my, ex, ey;
    HexPoint(20, 15, &tx, &ty);
    HexPoint(21, 15, &mx, &my);
    HexPoint(23, 15, &ex, &ey);
    ASSERT_GE(tx, 0);
    ASSERT_GE(ex, 0);
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::Click(tx, ty); // the tank: selected
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("orders_selected.png").c_str());
    headless::Click(mx, my);    // one hex east
    headless::WaitPresents(10); // past the redraw, which drops clicks
    headless::Shot(TestShotPath("orders_moved.png").c_str());
    headless::Click(ex, ey, 1); // the enemy: range and hit chance, then its summary panel
    headless::WaitPresents(4);
    headless::Shot(TestShotPath("orders_enemy.png").c_str());
    headless::Key(0x1B, 0x1B);  // the enemy's summary panel waits for a key
    headless::WaitPresents(10); // past the redraw, whose pumps would take the keys
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    gOrdersConfirmed = 0;
    RunOrdersScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    fit.Expect("the orders screen");
    EXPECT_EQ(gOrdersConfirmed, 1);
    EXPECT_EQ(gOrdersPhaseDone, 1);
    EXPECT_TRUE(Printed("SHOTS: "));
    EXPECT_TRUE(Printed("MOVES: "));
    EXPECT_TRUE(Printed("RANGE: 2"));
    EXPECT_TRUE(Printed("HIT CHANCE: 0%"));
    EXPECT_TRUE(Printed("Press I for more info"));
    EXPECT_EQ(int{gLoc[0].x}, 21);
    EXPECT_EQ(gMoveRangeLeft[HexIndex(35, 25)], -1); // beyond the tank's reach
    EXPECT_GE(gMoveRangeLeft[HexIndex(22, 15)], 0);
    EXPECT_EQ(gLosList[0][1], 1);
    ReadSaveComment(0, 0);
    EXPECT_STREQ(gSaveComment, ">> Auto-Saved Game");
    EXPECT_TRUE(std::filesystem::exists(kit->root + "/saved games/qvsv000.dat"));
}

namespace {

// Where the enemy tank stood in each frame presented; a screen that never ends fails here.
std::vector<int> gEnemyColumns;
void NoteEnemyColumn() {
    gEnemyColumns.push_back(gLoc[1].x);
    if (gEnemyColumns.size() > 20000) headless::ThrowingExitHook(98);
}

} // namespace

// Side 1 drives its tank two hexes east and ends its turn; side 0 replays that turn ("v" "y"),
// sees the tank's step, and is back in the present afterwards.
TEST_F(OrdersScreenTest, ReplayShowsTheOtherSidesTurnThenThePresent) {
    CloseChannels();
    gRecorderEnabled = 1;
    int tx, ty, dx, dy;
    HexPoint(23, 15, &tx, &ty, 23, 15);
    HexPoint(25, 15, &dx, &dy, 23, 15);
    ASSERT_GE(dx, 0);
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::Click(tx, ty);
    headless::WaitPresents(2);
    headless::Click(dx, dy);
    headless::WaitPresents(60); // past the two walks, whose pumps would take the keys
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(1);
    ASSERT_EQ(int{gLoc[1].x}, 25) << "side 1 moved";
    ASSERT_GT(int32_t{gRecChannel[1].writePos}, 0);
    EXPECT_EQ(ReplayButtonFrame(0), 905);
    const int32_t recorded = int32_t{gRecChannel[1].writePos};

    gWaitsEnabled = 0; // the playback's waits would serve the window and take the keys below
    gEnemyColumns.clear();
    headless::SetFrameHook(NoteEnemyColumn);
    AnswerReplayThenEndTurn('Y', 'y', "orders_after_replay.png");
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gOrdersConfirmed, 1);
    EXPECT_NE(std::find(gEnemyColumns.begin(), gEnemyColumns.end(), 24), gEnemyColumns.end())
        << "the replay shows the tank's step";
    EXPECT_EQ(int{gLoc[1].x}, 25) << "the present comes back";
    EXPECT_EQ(int{gLoc[1].y}, 15);
    EXPECT_EQ(int{gUnitCount}, 2);
    // Side 1's channel stops when side 0's turn begins: it holds side 1's turn alone.
    EXPECT_EQ(int32_t{gRecChannel[1].writePos}, recorded) << "the turn stays for another replay";
    EXPECT_EQ(int{gRecChannel[1].recording}, 0);
    EXPECT_FALSE(IsChannelUsable(REC_SCRATCH_CHANNEL));
    EXPECT_EQ(int{gRecChannel[0].recording}, 1) << "side 0's own turn is recorded";
}

// The computer plays side 1's turn onto its channel: its tank's moves and shots. Side 0 replays it
// ("v" "y"), sees the tank where it went, and the present comes back byte for byte.
TEST_F(OrdersScreenTest, ReplayShowsTheComputersTurnThenThePresent) {
    CloseChannels();
    gRecorderEnabled = 1;
    gControlMode = CONTROL_P2_COMPUTER;
    gScenario.mission[1] = MISSION_ASSAULT;
    gForm[1].inUse = 1;
    gForm[1].side = 1;
    gForm[1].hqUnit = 1;
    gUnit[1].formation = 1;
    gAiObjectiveX[1] = 12;
    gAiObjectiveY[1] = 15;
    gLoc[1].x = 32;     // out of reach of side 0's tank: nothing holds it back
    gLoc[1].sprite = 0; // a map object with a picture: the turn's opening snapshot holds it
    ComputeScreenLayout(1);
    RunComputerTurn(1);
    ASSERT_EQ(int{gLoc[1].x}, 34) << "the computer's tank moved";
    const std::vector<UnitRec> units(gUnit, gUnit + MAX_UNITS);
    const std::vector<MapObjectRec> objects(gLoc, gLoc + MAX_MAP_OBJECTS);
    const std::vector<LeaderRec> leaders(gLeader, gLeader + MAX_LEADERS);
    const int16_t count = gUnitCount, viewX = gViewX, viewY = gViewY;

    // The channel holds the turn: played event by event from its start, the tank stands where
    // the turn began, then where it went.
    DisableChannelRecording(1);
    SetChannelPositions(1, -1, 0);
    std::vector<int> columns;
    while (PlayBackEvent(1)) {
        if (columns.empty() || columns.back() != gLoc[1].x) columns.push_back(gLoc[1].x);
    }
    EXPECT_NE(std::find(columns.begin(), columns.end(), 32), columns.end());
    EXPECT_EQ(columns.back(), 34);
    std::memcpy(gUnit, units.data(), sizeof gUnit);
    std::memcpy(gLoc, objects.data(), sizeof gLoc);
    std::memcpy(gLeader, leaders.data(), sizeof gLeader);
    EnableChannelRecording(1);

    // The replay gives the present back byte for byte.
    gWaitsEnabled = 0; // the playback's waits would serve the window and take the keys below
    ReplayOtherSideTurn(0);
    EXPECT_EQ(std::memcmp(units.data(), gUnit, sizeof gUnit), 0);
    EXPECT_EQ(std::memcmp(objects.data(), gLoc, sizeof gLoc), 0);
    EXPECT_EQ(std::memcmp(leaders.data(), gLeader, sizeof gLeader), 0);
    EXPECT_EQ(gUnitCount, count);
    EXPECT_EQ(gViewX, viewX);
    EXPECT_EQ(gViewY, viewY);

    // And so from the orders screen's "v".
    gEnemyColumns.clear();
    headless::SetFrameHook(NoteEnemyColumn);
    AnswerReplayThenEndTurn('Y', 'y', "orders_computer_replay.png");
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(int{gLoc[1].x}, 34) << "the present comes back";
    EXPECT_EQ(int{gUnitCount}, 2);
}

namespace {

// What the replay of the computer's turn showed, watched frame by frame from the orders screen:
// each distinct frame written as a PNG; the tables on the last frame before the replay and on the
// first one after it; and, once it ended, the keys that end side 0's turn.
struct ReplayWatchRec {
    int16_t mover = -1;
    bool started = false, ended = false, tablesBack = false, drawBack = false;
    int frames = 0, written = 0, shotFrames = 0, darkFrames = 0;
    std::vector<int> moverColumns;
    std::vector<uint8_t> lastFrame;
    std::vector<UnitRec> units;
    std::vector<MapObjectRec> objects;
    std::vector<LeaderRec> leaders;
    int16_t unitCount = 0, viewX = 0, viewY = 0;
    uint64_t random = 0;
    int nextDraw = -1;
    size_t soundsBefore = 0, soundsAfter = 0; // the sound log where the replay began and ended
};
ReplayWatchRec gWatch;

// The random source's next draw, the source left as it was.
int PeekDraw() {
    const uint64_t state = gRandomState;
    const int draw = RandomBelow(30000);
    gRandomState = state;
    return draw;
}

bool TablesAsWatched() {
    const ReplayWatchRec& w = gWatch;
    return std::memcmp(w.units.data(), gUnit, sizeof gUnit) == 0 &&
           std::memcmp(w.objects.data(), gLoc, sizeof gLoc) == 0 &&
           std::memcmp(w.leaders.data(), gLeader, sizeof gLeader) == 0 &&
           w.unitCount == gUnitCount && w.viewX == gViewX && w.viewY == gViewY;
}

void WatchReplay() {
    ReplayWatchRec& w = gWatch;
    if (++w.frames > 20000) headless::ThrowingExitHook(98); // a screen that never ends
    if (w.ended) return;
    if (!gRecPlaying && !w.started) {
        w.units.assign(gUnit, gUnit + MAX_UNITS);
        w.objects.assign(gLoc, gLoc + MAX_MAP_OBJECTS);
        w.leaders.assign(gLeader, gLeader + MAX_LEADERS);
        w.unitCount = gUnitCount;
        w.viewX = gViewX;
        w.viewY = gViewY;
        w.random = gRandomState;
        w.nextDraw = PeekDraw();
        w.soundsBefore = headless::SoundLog().size();
        return;
    }
    if (!gRecPlaying) {
        w.ended = true;
        w.soundsAfter = headless::SoundLog().size();
        w.tablesBack = TablesAsWatched();
        w.drawBack = gRandomState == w.random && PeekDraw() == w.nextDraw;
        // The playback's waits serve the window: keys given before now would be the replay's.
        headless::WaitPresents(2);
        headless::Shot(TestShotPath("computer_replay/present.png").c_str());
        headless::Key('Q', 'q');
        headless::WaitPresents(1);
        headless::Key('Y', 'y');
        return;
    }
    w.started = true;
    bool flying = false;
    for (const AnimObjectRec& o : gAnimObjects) flying |= o.active != 0;
    w.shotFrames += flying;
    if (w.moverColumns.empty() || w.moverColumns.back() != gLoc[w.mover].x)
        w.moverColumns.push_back(gLoc[w.mover].x);
    const std::vector<uint8_t>& frame = headless::LastFrame(nullptr, nullptr);
    if (frame == w.lastFrame) return;
    w.lastFrame = frame;
    // The ground fills the map pane: a view without a size would leave it black.
    const PaneRectRec& map = gPaneRects[PANE_SLOT_MAP];
    int black = 0;
    for (int y = map.y0; y < map.y1; ++y)
        for (int x = map.x0; x < map.x1; ++x) black += frame[y * gScreenWidth + x] == PALETTE_BLACK;
    w.darkFrames += black * 10 > (map.x1 - map.x0) * (map.y1 - map.y0);
    char name[64];
    std::snprintf(name, sizeof name, "computer_replay/%03d%s.png", w.written++,
                  flying ? "_shot" : "");
    headless::WriteLastFramePng(TestShotPath(name).c_str());
}

} // namespace

// Turn 2 against the computer on a map in the kit's art: one of its tanks fires at a half-track
// in the open four hexes off, another drives towards the victory hex. Side 0 replays that turn
// from the orders screen ("v" "y"); the frames it presents (test-shots/computer_replay) show the
// move and the shots' flight and bursts, the shots' messages and sounds as the turn gave them,
// then the present comes back: units, objects, leaders, unit count, view and the random source's
// next draw as they were just before.
TEST_F(OrdersScreenTest, ReplayPicturesShowTheComputersMoveAndShots) {
    CloseChannels();
    MakeSmallBattle(2);
    // Every object without a picture, as the map view's reset leaves them.
    for (MapObjectRec& o : gLoc) o.sprite = o.turretSprite = -1;
    gRecorderEnabled = 1;
    gControlMode = CONTROL_P2_COMPUTER;
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_ASSAULT;
    gScenario.homeEdge[1] = 1; // side 1 came from the east
    gScenario.vhX[0] = 18;
    gScenario.vhY[0] = 17;
    gScenario.vhOwner[0] = 0;
    gScenario.vhValue[0] = 10;
    gPref[PREF_ANIMATION] = gPref[PREF_MOVE_RADIUS] = 1;
    gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
    gPref[PREF_HIT0] = gPref[PREF_HIT1] = 100;
    for (int x = 12; x < 27; ++x) {
        TestHex(x, 18).flags |= HEX_ROAD;
        gRoad[HexIndex(x, 18)] = 24 * TILES_PER_FILE; // the straight piece across
    }
    const int16_t firer = KitUnit(1, kMediumTank, 20, 14);
    const int16_t mover = KitUnit(1, kMediumTank, 23, 16); // odd: it does not wait its turn
    const int16_t halftrack = KitUnit(0, UNIT_CLASS_HALFTRACK, 16, 14);
    const int16_t squad = KitUnit(0, kRifleSquad, 13, 13); // it sees the tanks, out of their aim
    ASSERT_GE(firer, 0);
    ASSERT_GE(mover, 0);
    ASSERT_GE(halftrack, 0);
    ASSERT_GE(squad, 0);
    gForm[0].hqUnit = halftrack;
    gForm[1].hqUnit = firer;
    for (int16_t u : {firer, mover, halftrack, squad}) UpdateUnitSpotting(u, 3, 0);
    ComputeScreenLayout(1);
    SetZoomLevel(ZOOM_NORMAL); // the view as the start-up sizes it
    CentreViewOnHex(19, 15, 0, 0);
    const int16_t moverX = gLoc[mover].x, moverY = gLoc[mover].y;
    gPref[PREF_SOUND] = 1;
    gComInitialised = 1;
    const size_t soundsBefore = headless::SoundLog().size();
    gLines.clear();
    RunComputerTurn(1);
    const std::vector<std::string> liveLines = gLines;
    const std::vector<std::string> liveSounds(headless::SoundLog().begin() + (long)soundsBefore,
                                              headless::SoundLog().end());
    ASSERT_TRUE(gLoc[mover].x != moverX || gLoc[mover].y != moverY) << "the computer moved";
    // Everybody looks round, as at the end of the computer's half.
    for (int16_t u = 0; u < gUnitCount; ++u)
        if (gUnit[u].inUse && gUnit[u].men > 0) UpdateUnitSpotting(u, 3, 1);

    std::filesystem::create_directories(TestShotPath("computer_replay"));
    gWatch = ReplayWatchRec{};
    gWatch.mover = mover;
    headless::SetFrameHook(WatchReplay);
    headless::Move(588, 440); // on the overview panel: away from the edges that scroll the map
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(10); // past the first redraw, whose pumps would take the key
    headless::Key('V', 'v');
    headless::WaitPresents(1);
    headless::Key('Y', 'y'); // the rest once the replay has ended
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(gOrdersConfirmed, 1);
    ASSERT_TRUE(gWatch.ended) << "the replay ran and ended";
    EXPECT_GT(gWatch.shotFrames, 0) << "a shot flew";
    EXPECT_EQ(gWatch.darkFrames, 0) << "every frame shows the ground";
    const std::vector<int>& columns = gWatch.moverColumns;
    EXPECT_NE(std::find(columns.begin(), columns.end(), moverX), columns.end())
        << "the tank where it stood";
    const int moverToX = gLoc[mover].x;
    EXPECT_NE(std::find(columns.begin(), columns.end(), moverToX), columns.end())
        << "the tank where it went";
    EXPECT_TRUE(gWatch.tablesBack) << "units, objects, leaders, unit count and view as before";
    EXPECT_TRUE(gWatch.drawBack) << "the random source's next draw as before";
    // The replay shows the messages of the computer's shots and plays their sounds as they ran:
    // every line but the turn header, and every sound (the channel it took aside).
    std::vector<std::string> shown;
    for (const std::string& l : liveLines)
        if (l != "MISSION\n" && l != "Assault" && l != "Turn  2") shown.push_back(l);
    EXPECT_EQ(gReplayLines, shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "M3 Halftrack DESTROYED "), shown.end());
    auto paths = [](std::vector<std::string>::const_iterator from,
                    std::vector<std::string>::const_iterator to) {
        std::vector<std::string> out;
        for (auto it = from; it != to; ++it)
            if (it->find("click.wav") == std::string::npos) out.push_back(it->substr(2));
        return out;
    };
    EXPECT_EQ(paths(headless::SoundLog().begin() + (long)gWatch.soundsBefore,
                    headless::SoundLog().begin() + (long)gWatch.soundsAfter),
              paths(liveSounds.begin(), liveSounds.end()));
    EXPECT_TRUE(std::any_of(liveSounds.begin(), liveSounds.end(), [](const std::string& l) {
        return l.find("destroyed.wav") != std::string::npos;
    })) << "the halftrack's end was heard";
    gPref[PREF_SOUND] = 0;
}

namespace {

// The state when the message bar first read "HIT CHANCE: ", watched frame by frame.
struct ChanceWatchRec {
    bool seen = false;
    uint64_t random = 0;
    int16_t undo = 0, pick = 0;
};
ChanceWatchRec gChanceWatch;

void WatchChance() {
    ChanceWatchRec& w = gChanceWatch;
    if (w.seen || !Printed("HIT CHANCE: ")) return;
    w.seen = true;
    w.random = gRandomState;
    w.undo = gUndoUnit;
    w.pick = gSelectedUnit;
}

} // namespace

// A tank picks an enemy tank with a right click: it turns to it, which cannot be undone, and the
// enemy stays picked; the message bar shows the range and a positive hit chance. Hovering over the
// enemy and showing its chance draw nothing from the random source.
TEST_F(OrdersScreenTest, ARightClickOnAnEnemyTurnsTheUnitAndShowsItsChanceWithoutADraw) {
    MakeSmallBattle(1);
    gControlMode = CONTROL_BOTH_HUMAN;
    const int16_t own = KitUnit(0, kMediumTank, 20, 15);
    const int16_t enemy = KitUnit(1, kMediumTank, 23, 15);
    ASSERT_GE(own, 0);
    ASSERT_GE(enemy, 0);
    for (int16_t u : {own, enemy}) UpdateUnitSpotting(u, 3, 0);
    ASSERT_EQ(gLosList[own][enemy], 1);
    int tx, ty, ex, ey;
    HexPoint(20, 15, &tx, &ty);
    HexPoint(23, 15, &ex, &ey);
    ASSERT_GE(tx, 0);
    ASSERT_GE(ex, 0);
    gChanceWatch = ChanceWatchRec{};
    headless::SetFrameHook(WatchChance);
    SeedRandom(4);
    const uint64_t random = gRandomState;
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::Click(tx, ty); // the own tank: current, its undo point taken
    headless::WaitPresents(2);
    headless::Move(ex, ey); // the status line names the enemy and shows the gunsight
    headless::WaitPresents(2);
    headless::Click(ex, ey, 1);
    headless::WaitPresents(4);
    headless::Shot(TestShotPath("orders_enemy_chance.png").c_str());
    headless::Key(0x1B, 0x1B); // the enemy's summary panel waits for a key
    headless::WaitPresents(10);
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    ASSERT_TRUE(gChanceWatch.seen);
    EXPECT_EQ(gChanceWatch.random, random) << "showing the chance drew from the random source";
    EXPECT_EQ(gChanceWatch.undo, -1) << "a facing change cannot be undone";
    EXPECT_EQ(gChanceWatch.pick, enemy);
    const auto shown = std::find_if(gLines.begin(), gLines.end(), [](const std::string& l) {
        return l.rfind("HIT CHANCE: ", 0) == 0;
    });
    ASSERT_NE(shown, gLines.end());
    EXPECT_GT(std::atoi(shown->c_str() + 12), 0) << *shown;
}

TEST_F(OrdersScreenTest, OnlyNRefusesTheReplay) {
    CloseChannels();
    gRecorderEnabled = 1;
    ASSERT_TRUE(OpenRecorderChannel(REC_CHANNEL_BYTES, 1, 1));
    RecordAllUnits();
    SetObjectLocation(1, 25, 15);
    DisableChannelRecording(1);
    SetObjectLocation(1, 23, 15);
    gWaitsEnabled = 0;
    gEnemyColumns.clear();
    headless::SetFrameHook(NoteEnemyColumn);
    AnswerReplayThenEndTurn('N', 'n', nullptr); // only "n" refuses
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(std::find(gEnemyColumns.begin(), gEnemyColumns.end(), 25), gEnemyColumns.end());
}

// The orders that the stand-in support-mission screen leaves without a hex, and the chosen weapon
// without a target: nothing is fired, and area fire cancels the unit's mission.
TEST_F(OrdersScreenTest, OrdersLeftWithoutAHexOrATarget) {
    ComputeScreenLayout(1);
    UnitRec& u = gUnit[0];
    u.target = 1;
    u.missionDelay = 0;
    // The hex pick is left by its EXIT button.
    headless::WaitPresents(2);
    headless::ClickButton(SUPPORT_ID_EXIT);
    OrderAreaFire(0, 0);
    EXPECT_EQ(int{u.target}, -1);
    EXPECT_EQ(int{u.missionDelay}, 6);
    EXPECT_EQ(int{u.missionX}, 41); // one past the 40 x 30 map
    EXPECT_EQ(int{u.missionY}, 31);
    u.target = 1;
    OrderDirectSmoke(0, 0); // no weapon in slot 0: no shots, nothing happens
    EXPECT_EQ(int{u.target}, 1);
    u.target = -1;
    gWaitsEnabled = 0;
    gLines.clear();
    OrderFireSelectedWeapon(0, true);
    EXPECT_TRUE(Printed("Unit has no direct fire target selected! .."));
    u.offMap = 1;
    u.target = 1;
    gLines.clear();
    OrderAreaFire(0, 0);
    EXPECT_TRUE(Printed("Not available if off map! .."));
    EXPECT_EQ(int{u.target}, 1);
}

// The display switches note themselves at (5, 5) of the message bar, as the deployment screen's
// do; a refusal stands at (16, 8).
TEST_F(OrdersScreenTest, NotesAndRefusalsStandAtTheirPlacesOnTheMessageBar) {
    const uint8_t mapText = gShowMapText, wrecks = gHideWrecks;
    const int16_t flags = gPref[PREF_OBJ_FLAGS];
    gUnit[0].offMap = 1; // "t" refuses
    headless::WaitForButton(ORDER_CMD_END_TURN);
    const struct {
        int vk;
        char ch;
    } kKeys[] = {{'M', 'm'}, {0xDC, '|'}, {0xDC, '\\'}, {'T', 't'}};
    for (const auto& key : kKeys) {
        headless::Key(key.vk, key.ch);
        headless::WaitPresents(8); // past the note's second
    }
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    gShowMapText = mapText;
    gHideWrecks = wrecks;
    gPref[PREF_OBJ_FLAGS] = flags;
    EXPECT_EQ(headless::PendingSteps(), 0);
    struct {
        const char* text;
        int x, y;
    } const kPlaces[] = {
        {"Map text ", 5, 5},
        {"wrecks display", 5, 5},
        {"Victory hex display", 5, 5},
        {"Not available if off map! ..", 16, 8},
    };
    for (const auto& place : kPlaces) {
        SCOPED_TRACE(place.text);
        const auto spot = std::find_if(gSpots.begin(), gSpots.end(), [&](const TextSpotRec& r) {
            return r.text.find(place.text) != std::string::npos;
        });
        ASSERT_NE(spot, gSpots.end());
        EXPECT_EQ(spot->pane, gPanes[PANE_SLOT_MESSAGE]);
        EXPECT_EQ(spot->x, place.x);
        EXPECT_EQ(spot->y, place.y);
    }
}

namespace {

// What the orders screen keeps while it runs, frame by frame.
std::vector<int> gHqMenuUnits;
int gLitEast = 0, gDarkWest = 0, gScreenFrames = 0;
void NoteScreenState() {
    if (gHqMenuUnits.empty() || gHqMenuUnits.back() != gHqMenuUnit)
        gHqMenuUnits.push_back(gHqMenuUnit);
    // Tank 0 on (20, 15) after turning east: the arc ahead lit, the hexes behind it dark.
    gLitEast += TestHex(24, 15).mark == 0;
    gDarkWest += TestHex(16, 15).mark == 1;
    if (++gScreenFrames > 20000) headless::ThrowingExitHook(98); // a screen that never ends
}

void WatchScreen() {
    gHqMenuUnits.clear();
    gLitEast = gDarkWest = gScreenFrames = 0;
    headless::SetFrameHook(NoteScreenState);
}

} // namespace

// With formation mode on ("a") a move click moves the whole formation: the second tank of the
// formation follows the first towards the hex.
TEST_F(OrdersScreenTest, FormationModeMovesTheWholeFormation) {
    Tank(2, 20, 18, 0);
    gUnit[2].formSlot = 1;
    gLoc[1].x = 30; // the enemy out of the way
    int dx, dy;
    HexPoint(23, 15, &dx, &dy);
    ASSERT_GE(dx, 0);
    WatchScreen();
    headless::Move(dx, dy); // away from the edges that scroll the map
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(10); // past the first redraw, whose pumps would take the key
    headless::Key('A', 'a');
    headless::WaitPresents(4);
    headless::Click(dx, dy);
    headless::WaitPresents(60); // past the two walks, whose pumps would take the keys
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_GT(int{gLoc[0].x}, 20) << "the current unit";
    EXPECT_GT(int{gLoc[2].x}, 20) << "and the rest of its formation moved";
    EXPECT_EQ(int{gFormationOrderMode}, 1);
}

// The HQ menu unit is the current unit from the screen's start: "n" then "b" plans for the tank
// now current, a click on a tank of the side makes it the HQ menu unit, and the screen leaves the
// current unit there.
TEST_F(OrdersScreenTest, TheHqMenuUnitIsTheCurrentUnitOnEntryOnAClickAndOnExit) {
    Tank(2, 20, 18, 0);
    gUnit[2].formSlot = 1;
    Tank(3, 21, 18, 0);
    gUnit[3].formSlot = 2;
    gHqMenuUnit = -1; // as another screen may leave it
    gWaitsEnabled = 0;
    int tx, ty;
    HexPoint(21, 18, &tx, &ty, 20, 18); // tank 3, with the view centred on tank 2
    ASSERT_GE(tx, 0);
    headless::Move(tx, ty); // away from the edges that scroll the map
    WatchScreen();
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(10);
    headless::Key('N', 'n');
    headless::WaitPresents(4);
    headless::Key('B', 'b');
    headless::WaitPresents(10);
    headless::Click(tx, ty); // tank 3 becomes current
    headless::WaitPresents(4);
    headless::Key('P', 'p'); // back to tank 2
    headless::WaitPresents(4);
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("Tank 2 can't assign artillery")) << "b plans for the current unit";
    EXPECT_FALSE(Printed("Tank 0 can't assign artillery"));
    EXPECT_EQ(gHqMenuUnits, (std::vector<int>{0, 3})) << "from the start, and after the click";
    EXPECT_EQ(gHqMenuUnit, 2) << "the current unit on the way out";
}

// Turning by a right click shows what the unit now sees: the hexes ahead in its arc lit, those
// behind it dark.
TEST_F(OrdersScreenTest, RightClickTurningShowsTheArc) {
    gLoc[1].x = 30;                                  // the enemy out of the way
    gUnit[0].hullAngle = gUnit[0].turretAngle = 180; // facing west
    int ex, ey;
    HexPoint(22, 15, &ex, &ey);
    ASSERT_GE(ex, 0);
    WatchScreen();
    headless::Move(ex, ey); // away from the edges that scroll the map
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(10);
    headless::Click(ex, ey, 1); // an empty hex to the east
    headless::WaitPresents(6);
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    headless::SetFrameHook(nullptr);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(int{gLoc[0].x}, 20) << "a right click does not move the unit";
    EXPECT_GT(gLitEast, 0);
    EXPECT_GT(gDarkWest, 0);
}

// Over the current unit the status line names it, as it names any unit under the mouse.
TEST_F(OrdersScreenTest, TheStatusLineDescribesTheCurrentUnitUnderTheMouse) {
    int tx, ty;
    HexPoint(20, 15, &tx, &ty);
    ASSERT_GE(tx, 0);
    WatchScreen();
    headless::Move(588, 440); // on the overview panel: away from the edges that scroll the map
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(10);
    headless::Move(tx, ty);
    headless::WaitPresents(4);
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_TRUE(Printed("Tank 0           ")) << "the status line's name column";
}

namespace {

// Pixels of the map pane's right 200 columns in the last frame that are not black.
int64_t LitPixelsInTheMapsRightPart() {
    int w = 0, h = 0;
    const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
    const PaneRectRec& map = gPaneRects[PANE_SLOT_MAP];
    int64_t lit = 0;
    for (int y = map.y0; y < std::min<int>(map.y1, h); ++y)
        for (int x = std::max(map.x1 - 200, 0); x < std::min<int>(map.x1, w); ++x)
            lit += frame[size_t(y) * size_t(w) + size_t(x)] != PALETTE_BLACK;
    return lit;
}

} // namespace

// The bombard menu narrows the map for its column, and the zoom used there is sized to it: once
// it is left, the view has the map's whole width again in this turn, after the turn ends and in
// the computer's turn, and the map's right part is drawn.
TEST_F(OrdersScreenTest, TheMapIsWholeAgainAfterTheBombardMenu) {
    gUnit[0].radio = 1; // it may call for fire
    gPref[PREF_SPOTTER] = 0;
    ComputeScreenLayout(1);
    SetZoomLevel(ZOOM_NORMAL);
    const PaneRectRec pane = gPaneRects[PANE_SLOT_MAP];
    const int16_t width = gViewWidth, height = gViewHeight;
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::ClickButton(ORDER_CMD_SUPPORT);
    headless::ClickButton(SUPPORT_ID_ZOOM_OUT);
    headless::ClickButton(SUPPORT_ID_ZOOM_OUT);
    headless::ClickButton(SUPPORT_ID_ZOOM_IN);
    headless::ClickButton(SUPPORT_ID_ZOOM_IN);
    headless::WaitForButton(SUPPORT_ID_EXIT);
    headless::Shot(TestShotPath("bombard_menu.png").c_str());
    headless::ClickButton(SUPPORT_ID_EXIT);
    headless::WaitForButton(ORDER_CMD_END_TURN);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("orders_after_bombard.png").c_str());
    headless::Key('Q', 'q');
    headless::WaitPresents(1);
    headless::Key('Y', 'y');
    RunOrdersScreen(0);
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_GT(LitPixelsInTheMapsRightPart(), 0) << "the map's right part is drawn after the menu";
    EXPECT_EQ(gZoomLevel, ZOOM_NORMAL);
    EXPECT_EQ(gPaneRects[PANE_SLOT_MAP].x1, pane.x1);
    EXPECT_EQ(gViewWidth, width);
    EXPECT_EQ(gViewHeight, height);

    gControlMode = CONTROL_P2_COMPUTER;
    gScenario.mission[1] = MISSION_ASSAULT;
    RunComputerTurn(1);
    EXPECT_EQ(gViewWidth, width) << "in the computer's turn";
    EXPECT_GT(LitPixelsInTheMapsRightPart(), 0);
    headless::WriteLastFramePng(TestShotPath("computer_after_bombard.png").c_str());
}

// The bombard menu at turn 3 with two off-map batteries in contact and one out of it: its title
// and spotting line lie above the rows, both batteries given the mission show their B pressed,
// and the one out of contact is not offered.
TEST_F(OrdersScreenTest, TheBombardMenuPressesTheBOfEveryBatteryGivenTheMission) {
    gScenario.turn = 3;
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    gUnit[0].radio = 1;
    gPref[PREF_SPOTTER] = 0;
    int16_t battery[3];
    for (int16_t& b : battery) {
        b = KitUnit(0, 155, 5, 5);
        ASSERT_GE(b, 0) << "the kit's nation has off-map artillery";
        RemoveObjectFromMap(b);
        gUnit[b].chqLink = CHQ_IN_CONTACT;
    }
    gUnit[battery[2]].chqLink = CHQ_OUT_OF_CONTACT;
    gUnit[0].missionX = 24; // the hex the tank spots for
    gUnit[0].missionY = 12;
    ComputeScreenLayout(1);
    for (int k = 0; k < 2; ++k) headless::ClickButton(MISSION_CMD_BOMBARD + battery[k]);
    headless::WaitForButton(SUPPORT_ID_EXIT);
    headless::Shot(TestShotPath("bombard_batteries.png").c_str());
    headless::ClickButton(SUPPORT_ID_EXIT);
    EXPECT_EQ(RunSupportMissionScreen(0, SUPPORT_MODE_BOMBARD), SUPPORT_MISSION_LEFT);
    EXPECT_EQ(headless::PendingSteps(), 0);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(int{gUnit[battery[k]].target}, TARGET_BOMBARD);
    // The list as the menu builds it again.
    ButtonMenuRec list{};
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    OpenMenu(&list, 0, 0, -1, "");
    EXPECT_EQ(RunFireMissionList(&list, 0, false, -1, 0), 2);
    for (int k = 0; k < 2; ++k) {
        const ButtonRec* b = FindButton(&list, MISSION_CMD_BOMBARD + battery[k]);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->state & BUTTON_PRESSED) << "battery " << k;
    }
    EXPECT_EQ(FindButton(&list, MISSION_CMD_GOTO + battery[2]), nullptr) << "out of contact";
    CloseMenu(&list);
    EXPECT_NE(int{gUnit[battery[2]].target}, TARGET_BOMBARD);
}

// The bombard menu says plotting is disabled before turn 2, for a delaying or defending side
// and when both sides have one mission; the scenario editor always plots.
TEST_F(OrdersScreenTest, TheBombardMenuSaysWhenPlottingIsDisabled) {
    static bool said;
    SetTextDrawHook([](VfxPane, int, int, const uint8_t*, const char* text) {
        if (std::strstr(text, "(PLOTTING DISABLED DUE TO MISSION TYPE)")) said = true;
    });
    const struct {
        int turn, own, other, scenario;
        bool disabled;
    } cases[] = {
        {3, MISSION_ASSAULT, MISSION_DEFEND, 0, false},
        {1, MISSION_ASSAULT, MISSION_DEFEND, 0, true},
        {2, MISSION_ASSAULT, MISSION_DEFEND, 0, false},
        {3, MISSION_DEFEND, MISSION_ASSAULT, 0, true},
        {3, MISSION_DELAY, MISSION_ASSAULT, 0, true},
        {3, MISSION_ASSAULT, MISSION_ASSAULT, 0, true},
        {1, MISSION_DEFEND, MISSION_ASSAULT, 1, false},
    };
    ComputeScreenLayout(1);
    for (const auto& c : cases) {
        gScenario.turn = static_cast<decltype(gScenario.turn)>(c.turn);
        gScenario.mission[0] = static_cast<uint8_t>(c.own);
        gScenario.mission[1] = static_cast<uint8_t>(c.other);
        gMapFlags[MAPFLAG_SCENARIO] = static_cast<uint8_t>(c.scenario);
        said = false;
        headless::ClickButton(SUPPORT_ID_EXIT);
        RunSupportMissionScreen(0, SUPPORT_MODE_BOMBARD);
        EXPECT_EQ(said, c.disabled) << "turn " << c.turn << ", missions " << c.own << "/" << c.other
                                    << ", scenario " << c.scenario;
    }
    gMapFlags[MAPFLAG_SCENARIO] = 0;
    SetTextDrawHook(nullptr);
}
