// The rebuild screen (see rebuild_screen.h). The award's factors are taken in whole percent so
// that every product is cut toward zero from its exact value (266 x 1.25 gives 332).
#include "campaign/rebuild_screen.h"

#include <cstdlib>

#include "battle/battle_driver.h"
#include "battle/battle_steps.h"
#include "campaign/refit.h"
#include "campaign/user_campaign.h"
#include "frontend/change_unit_screen.h"
#include "frontend/encyclopaedia.h"
#include "frontend/force_value.h"
#include "frontend/preferences_screen.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/unit_data_screen.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/formation_roster.h"
#include "shell/battle_date.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

constexpr uint8_t CLASS_BARGE_CARRIER = 48;
// A press adds 3 points up to 30, and the next one returns to 0, which means off.
constexpr int TIMED_STEP = 3, TIMED_MAX = 30;
constexpr int BUTTON_FRAME = 5, TIMED_FRAME = 40;
constexpr int16_t LIST_MIN_WIDTH = 248;
// The title's own colour (index 1) would not show on the background: the heading colour.
constexpr uint8_t TITLE_INK = PALETTE_HEADING_2, TIMELINE_INK = 118;
// The rows stand one under the other, flat, so that 25 of them and the page buttons fit below
// the list's title.
constexpr int16_t LIST_X = 298, LIST_Y = 71, ROW_Y = 85, ROW_STEP = 14;

// The result factor in percent, by the side's result -2..2.
int ResultPercent(int result) {
    // A draw and any value outside -2..2 take the default, which leaves the award as it is.
    switch (result) {
    case -2:
        return 66;
    case -1:
        return 80;
    case 1:
        return 120;
    case 2:
        return 133;
    default:
        return 100;
    }
}

// The repair percentage the set-up screens' difficulty labels promise, by difficulty -3..3.
int DifficultyPercent(int difficulty) {
    // Indexed by difficulty + 3: -3 adds 20 percent, 0 changes nothing, 3 takes 20 percent off. A
    // value out of range also changes nothing.
    static constexpr int kPercent[7] = {20, 10, 5, 0, -5, -10, -20};
    return difficulty >= -3 && difficulty <= 3 ? kPercent[difficulty + 3] : 0;
}

// Flat points, not a percentage: they are added after the factors and the minimum, so neither
// scales them. A result out of range earns the 100 of a draw.
int ResultBonus(int result) {
    static constexpr int kBonus[5] = {66, 75, 100, 150, 200};
    return result >= -2 && result <= 2 ? kBonus[result + 2] : 100;
}

// Does not check i, so callers keep it from 0 to below MAX_UNITS. A slot not in use is false
// whatever its other fields hold.
bool IsCoreUnitOf(int16_t i, int side) {
    const UnitRec& u = gUnit[i];
    return u.inUse && u.side == side && u.core;
}

// The state of one visit to the screen. pageStart and nextPageStart are positions in the roster,
// not unit numbers, and nextPageStart is -1 when no unit is left for a further page.
struct RebuildScreenRec {
    int side = 0;
    int mode = REBUILD_MODE_FIX;
    int pageStart = 0, nextPageStart = -1;
    // Maps a row's menu id to its unit. Ids start at 1, so entry 0 is unused and the array has one
    // entry more than there are rows.
    int16_t rowUnit[REBUILD_ROWS + 1] = {};
    int rows = 0;
    // Taken at each drawing; ExpandCore uses it as the amount already spent.
    int32_t forceValue = 0;
    bool redraw = true;
};

ButtonMenuRec gRebuildMenu;

void AddShapeButton(int id, int x, int y, const char* caption, const char* help) {
    AddPictureButton(&gRebuildMenu, id, x, y, gScreenShapes, BUTTON_FRAME, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

// Fills one page of the list. The roster is built anew each time, because a repair, a change of
// type or a purchase may have altered the units since the last drawing.
void AddUnitRows(RebuildScreenRec& s) {
    BuildFormationRoster(s.side);
    s.rows = 0;
    s.nextPageStart = -1;
    SetTextInk(PALETTE_TEXT);
    for (int e = s.pageStart; e < gRosterUnitCount; ++e) {
        const int16_t i = gRosterUnits[e].unit;
        if (i < 0 || i >= MAX_UNITS) break;
        UnitRec& u = gUnit[i];
        // Not only drawing: the units passed over lose their dug-in state, and core units other
        // than barge carriers their boat. This stands before the filter, so it also reaches units
        // that get no row.
        u.dugIn = 0;
        if (u.unitClass != CLASS_BARGE_CARRIER && u.core) u.carriesBoat = 0;
        if (!IsCoreUnitOf(i, s.side) || u.oobIndex == OOB_TYPE_CREW) continue;
        // The page is full and one more listable unit has turned up, so the next page starts at
        // exactly that entry. Testing after the filter means that no Next Unit line leads to an
        // empty page.
        if (s.rows == REBUILD_ROWS) {
            s.nextPageStart = e;
            break;
        }
        // The row number doubles as menu id and gives the height: row 1 stands at 85, row 3 at 85
        // + 14 x 2 = 113.
        const int id = ++s.rows;
        AddMenuTextAt(id, LIST_X, ROW_Y + ROW_STEP * (id - 1), &gRebuildMenu,
                      "%-s%-d %-15.15s Fix Cost %3d\n", GetFormationLetter(u.formation), u.formSlot,
                      u.name, FixCostShown(i));
        SetButtonHelp(id, "%.15s", u.name);
        s.rowUnit[id] = i;
    }
    if (s.pageStart != 0) {
        AddMenuTextAt(REBUILD_FIRST_PAGE, LIST_X, ROW_Y + ROW_STEP * s.rows, &gRebuildMenu, "%s",
                      " First Unit\n");
        SetButtonHelp(REBUILD_FIRST_PAGE, "%s", "Go to the first unit");
    }
    if (s.nextPageStart >= 0) {
        // The comparison counts as 0 or 1 and leaves a line free for First Unit when that is
        // shown.
        AddMenuTextAt(REBUILD_NEXT_PAGE, LIST_X, ROW_Y + ROW_STEP * (s.rows + (s.pageStart != 0)),
                      &gRebuildMenu, "%s", " Next Unit\n");
        SetButtonHelp(REBUILD_NEXT_PAGE, "%s", "Go to the next unit");
    }
}

void AddTimedButton(int side) {
    const int value = gScenario.timedValue;
    // Each side's button has its own id, so that ActOnRebuildId can ignore a press by player 2
    // without asking who is playing.
    const int id = side == 0 ? REBUILD_TIMED : REBUILD_TIMED_PLAYER2;
    if (value == 0)
        AddPictureButton(&gRebuildMenu, id, 70, 440, gScreenShapes, TIMED_FRAME, "%s",
                         "Timed Objectives OFF");
    else
        AddPictureButton(&gRebuildMenu, id, 70, 440, gScreenShapes, TIMED_FRAME,
                         "Timed Objectives - %d", value);
    const char* const change = side == 0 ? "Press to change settings."
                                         : "(You cannot change this setting as player 2 in a PBEM "
                                           "Campaign)";
    if (value == 0)
        SetButtonHelp(id, "Timed Objectives are OFF.  %s", change);
    else
        SetButtonHelp(id, "Timed Objectives are worth %d points.  %s", value, change);
}

void DrawRebuildScreen(RebuildScreenRec& s) {
    // In a PBEM campaign each side's points are kept apart. An action that changes gMoney asks for
    // a redraw, and that comes before the next poll, so the side's copy is up to date when
    // Continue is pressed.
    if (gCampNum == CAMPAIGN_PBEM) gMoney2[s.side] = gMoney;
    ActivateMenu(&gRebuildMenu);
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    if (!LoadButtonShapes("batbut.shp")) ShowMissingScreenFile("batbut.shp", 0);
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.SHP");
    ClearButtonHelp();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    // Widens the list rows only; it is set back to 0 before the command buttons are added, as is
    // the button style used for the rows.
    gMinButtonWidth = LIST_MIN_WIDTH;
    OpenMenu(&gRebuildMenu, 290, 68, -1, "");
    SetTextInk(TITLE_INK);
    PrintTextAt(LIST_X, LIST_Y, "SELECT UNIT TO REBUILD     Points: %d\n", gMoney);
    SetTextInk(TIMELINE_INK);
    const char* month = MonthName(gScenario.month);
    if (gScenario.year < 100)
        PrintTextCentred(80, 40, 200, 50, "Timeline: %s 19%.2d", month, gScenario.year);
    else
        PrintTextCentred(80, 40, 200, 50, "Timeline: %s 20%.2d", month, gScenario.year - 100);
    s.forceValue = SumSideUnitCost(s.side, 0);
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(90, 60, "FORCE VALUE %d", s.forceValue);
    gButtonStyle = {1, 0, 0, 0, 0, 0, ApplyColourScheme1};
    AddUnitRows(s);
    gButtonStyle.on = 0;
    gMinButtonWidth = 0;
    AddShapeButton(REBUILD_FIX_ALL, 88, 80, "Fix All", "Repair All Damaged Units");
    AddShapeButton(REBUILD_FIX, 88, 120, "Fix", "Repair Unit Damage");
    AddShapeButton(REBUILD_CHANGE, 88, 150, "Change", "Change to a Different Type of Unit");
    AddShapeButton(REBUILD_REVIEW, 88, 180, "Review", "Inspect your troops data");
    AddShapeButton(REBUILD_EXPAND_CORE, 88, 210, "Expand Core",
                   "Use your repair/upgrade points to purchase more core troops");
    // A user campaign has no preferences button; ActOnRebuildId tests the same condition for the
    // id.
    if (gCampNum != CAMPAIGN_USER)
        AddShapeButton(REBUILD_PREFERENCES, 88, 240, "MAP/Preferences",
                       "Access game preferences. Set your map sizes before proceding further!");
    AddShapeButton(REBUILD_ENCYCLOPAEDIA, 88, 330, "Encyclopaedia", "View Weapons Encyclopaedia");
    AddShapeButton(REBUILD_CONTINUE, 88, 360, "Continue", "Exit the Rebuild Menu");
    // Shows the current mode as a pressed button. It needs the ids of Fix, Change and Review to be
    // consecutive and in the order of the mode values; ActOnRebuildId turns the id back into the
    // mode by the same sum.
    SetButtonState(&gRebuildMenu, REBUILD_FIX + s.mode, BUTTON_PRESSED);
    RedrawButton(&gRebuildMenu, REBUILD_FIX + s.mode, 0);
    AddTimedButton(s.side);
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
    s.redraw = false;
}

// Expand Core: the purchase screen spends the rebuild points on more core units.
void ExpandCore(const RebuildScreenRec& s) {
    gExpandCore = 1;
    // gCamp is 1 only while the purchase screen runs; the caller's value is put back below.
    const int16_t camp = gCamp;
    gCamp = 1;
    gMineBuy = 0;
    // The present force counts as already spent, so exactly the rebuild points are left to spend.
    // With a force of 2000 and 300 points the limit is 2300; buying for 120 brings gSpent to 2120
    // and leaves 180 points.
    gSpent = s.forceValue;
    gAllowed = s.forceValue + gMoney;
    gPurchaseNoExit = 1;
    CloseMenu(&gRebuildMenu);
    AskPurchaseScreen(s.side);
    gPurchaseNoExit = 0;
    gMoney = gAllowed - gSpent;
    gCamp = camp;
    gExpandCore = 0;
    SetCursorKind(CURSOR_ARROW);
}

// The preferences screen may bring the player's points back from the file: the points words
// stay zero, so that they apply only to a campaign's core purchase.
void AirAndPointsPreferencesOff() {
    gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
    gPref[PREF_POINT0] = gPref[PREF_POINT1] = 0;
}

// Carries out one menu id. What it acts on ends in a redraw, which also reopens the menu that the
// branches for other screens close first; an id it does not know returns without one.
void ActOnRebuildId(RebuildScreenRec& s, int16_t id) {
    // The rows are tested first, so the command ids must lie above the highest row number.
    if (id >= 1 && id <= s.rows) {
        const int16_t unit = s.rowUnit[id];
        CloseMenu(&gRebuildMenu);
        if (s.mode == REBUILD_MODE_FIX) {
            // An undamaged unit is left alone, so a click on it costs nothing.
            if (gUnit[unit].damage != 0) FixUnit(unit);
        } else if (s.mode == REBUILD_MODE_CHANGE) {
            RunChangeUnitScreen(unit);
        } else {
            RunUnitDataScreen(unit);
        }
    } else if (id == REBUILD_FIX_ALL) {
        FixAllUnits(s.side);
    } else if (id >= REBUILD_FIX && id <= REBUILD_REVIEW) {
        s.mode = id - REBUILD_FIX;
    } else if (id == REBUILD_ENCYCLOPAEDIA) {
        CloseMenu(&gRebuildMenu);
        RunEncyclopaedia();
        // Loads the file of the side's own nation again, whichever one was in use in the
        // encyclopaedia.
        LoadOobFile(gScenario.nation[s.side]);
    } else if (id == REBUILD_EXPAND_CORE) {
        ExpandCore(s);
    } else if (id == REBUILD_PREFERENCES && gCampNum != CAMPAIGN_USER) {
        CloseMenu(&gRebuildMenu);
        RunPreferencesScreen(1, 1);
        AirAndPointsPreferencesOff();
    } else if (id == REBUILD_NEXT_PAGE && s.nextPageStart >= 0) {
        s.pageStart = s.nextPageStart;
    } else if (id == REBUILD_FIRST_PAGE) {
        s.pageStart = 0;
    } else if (id == REBUILD_TIMED && s.side == 0) {
        gScenario.timedValue = static_cast<uint8_t>(gScenario.timedValue + TIMED_STEP);
        // 27 goes to 30, and 30 goes to 33 and so back to 0.
        if (gScenario.timedValue > TIMED_MAX) gScenario.timedValue = 0;
    } else if (id != REBUILD_TIMED_PLAYER2) {
        return; // Esc and the rest: nothing to draw again
    }
    s.redraw = true;
}

// Puts the side's core units in order for the next battle and closes the screen. AskRebuildScreen
// calls it too when a hook stands in for the player, so work that must follow every rebuild
// belongs here.
void LeaveRebuildScreen(int side) {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        if (!IsCoreUnitOf(i, side)) continue;
        // A unit without a type record keeps its speeds.
        if (const UnitTypeRec* t = UnitTypeOf(i)) {
            gUnit[i].speed = t->speed;
            gUnit[i].waterSpeed = t->waterSpeed;
        }
        // Tests the status as the battle left it, before the refit pass below; units abandoned or
        // in a higher status leave the map.
        if (gUnit[i].status >= UNIT_STATUS_ABANDONED) RemoveObjectFromMap(i);
    }
    if (gPanes[0]) VfxWipePane(gPanes[0], PALETTE_BLACK);
    CloseMenu(&gRebuildMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    SetTextFont(gTextFont);
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
        if (IsCoreUnitOf(i, side)) RefitUnitFromType(i);
    // Cleared last, so the flag is still set while the units are refitted.
    gRebuildActive = 0;
}

} // namespace

// Adds the award for the last battle to gMoney. Each call pays again, so it must run once per
// visit and not with each drawing. A force of 2000 after a marginal victory gives (2000 + 100) / 5
// = 420, by 120 percent 504; difficulty -2 makes it 554, and the bonus of 150 brings it to 704.
void AwardRebuildPoints(int side) {
    gScenario.timedScore[0] = gScenario.timedScore[1] = 0;
    // In a PBEM campaign gMoney may hold the other player's points, so the side's own are fetched
    // before anything is added.
    if (gCampNum == CAMPAIGN_PBEM) gMoney = gMoney2[side & 1];
    const int result = gScenario.battleResult[side & 1];
    int32_t k = (SumSideUnitCost(side, 0) + 100) / 5;
    k = k * ResultPercent(result) / 100;
    // A special battle pays a quarter more, and a victory in it 1000 on top. Both come before the
    // difficulty factor, which therefore scales the 1000 as well.
    if (gSpecialBattle > 0) {
        k = k * 125 / 100;
        if (result > 0) k += 1000;
    }
    const int node = gScenario.campaignNode;
    const int32_t value = gCampNum == CAMPAIGN_USER && node < USER_CAMPAIGN_MAX_NODES
                              ? gUserCampaign.buyPoints[node]
                              : 0;
    if (value != 0) {
        // A positive value is an upper limit, a negative one a fixed amount. With 500 worked out,
        // 300 pays 300, 800 pays 500 and -800 pays 800. Difficulty, minimum, bonus and cap do not
        // apply on this path.
        if (std::abs(value) < k || value < 0) k = std::abs(value);
        gMoney += k;
        return;
    }
    k = k * (100 + DifficultyPercent(gScenario.campaignType)) / 100;
    // The minimum comes before the bonus, so even a decisive defeat pays 150 + 66 = 216, unless
    // the cap cuts it.
    if (k < 150) k = 150;
    k += ResultBonus(result);
    // The cap holds for the total, not for the award: points saved from earlier battles count
    // towards it.
    gMoney = gMoney + k > REBUILD_POINTS_CAP ? REBUILD_POINTS_CAP : gMoney + k;
}

void RunRebuildScreen(int side) {
    // Any side but 1 is taken as 0, so that the side can serve as an index.
    side = side == 1 ? 1 : 0;
    RebuildScreenRec s;
    s.side = side;
    gRebuildActive = 1;
    ClearActiveMenus();
    ClearButtonHelp();
    gSpent = 0;
    gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    SetCursorKind(CURSOR_ARROW);
    AwardRebuildPoints(side);
    ClearMouseClicks();
    // Goes over the whole unit table, so that marks left on other units are cleared as well as
    // those of this side's core units set.
    for (int16_t i = 0; i < MAX_UNITS; ++i) gUnit[i].unloadMark = IsCoreUnitOf(i, side) ? 1 : 0;
    // The drawing changes this shared width, so the caller's value is kept and put back after the
    // loop.
    const int16_t minWidth = gMinButtonWidth;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        // Drawn before the poll, so that the menu is open on the first pass and again after an
        // action has closed it.
        if (s.redraw) DrawRebuildScreen(s);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == REBUILD_CONTINUE) break;
        if (id != MENU_NONE) ActOnRebuildId(s, id);
        PresentScreen();
    }
    gMinButtonWidth = minWidth;
    LeaveRebuildScreen(side);
}

void AskRebuildScreen(int side) {
    TraceBattleStepSide("RunRebuildScreen", side);
    // With a hook set, the hook takes the place of the menu loop. The award before it and the
    // leaving steps after it are the same as for a player, so the points and the refit come out by
    // the same code.
    if (gBattleAnswerHook) {
        gRebuildActive = 1;
        AwardRebuildPoints(side);
        gBattleAnswerHook("RunRebuildScreen", side);
        LeaveRebuildScreen(side);
        return;
    }
    RunRebuildScreen(side);
}
