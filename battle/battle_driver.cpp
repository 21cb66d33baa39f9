// The battle driver's phase machine, end test and automatic saves (see battle_driver.h). Every
// call into another service goes through Step so that a test hook sees the order of the calls.
#include "battle/battle_driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/computer_player.h"
#include "battle/battle_setup.h"
#include "battle/battle_steps.h"
#include "battle/dig_in.h"
#include "battle/end_of_turn.h"
#include "battle/movement.h"
#include "battle/phase_menus.h"
#include "battle/security_menu.h"
#include "battle/start_lines.h"
#include "campaign/battle_end.h"
#include "campaign/battle_length.h"
#include "combat/air_units.h"
#include "combat/spotting_runs.h"
#include "frontend/battle_setup_screen.h"
#include "frontend/purchase_screen.h"
#include "frontend/side_styles.h"
#include "gamedata/battle_statics.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/oob_file.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "gamedata/save_titles.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "maps/battle_regions.h"
#include "maps/map_generator.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"
#include "screens/orders_screen.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/text_output.h"

int32_t gOrdersConfirmed = 0;
uint8_t gBattleQuit = 0;
uint8_t gComputerTurnInterrupt = 0;
uint8_t gPurchaseMode = 1;
uint8_t gUseLoadedMap = 0;
int32_t gPbemSlot = -1;
const int16_t gPointsRatio[4] = {278, 200, 50, 36};
const int16_t gComputerMinimumPoints[4] = {300, 300, 150, 150};
int gEndSaveSlot = -1;
BattleTraceHook gBattleTraceHook = nullptr;
BattleAnswerHook gBattleAnswerHook = nullptr;

bool AskPurchaseScreen(int side) {
    return gBattleAnswerHook ? gBattleAnswerHook("RunPurchaseScreen", side)
                             : RunPurchaseScreen(side);
}

bool AskPlayerPassword(int side) {
    return gBattleAnswerHook ? gBattleAnswerHook("CheckPlayerPassword", side)
                             : CheckPlayerPassword(side);
}

bool AskTournamentPassword() {
    return gBattleAnswerHook ? gBattleAnswerHook("SetPlayer2InitialPassword", 1)
                             : SetPlayer2InitialPassword(0);
}

namespace {

constexpr char AUTO_SAVE_TITLE[] = ">> Auto-Saved Game";
constexpr int AUTO_SAVE_TITLE_BYTES = 120;

int Phase() {
    return gScenario.battlePhase;
}
void SetPhase(int phase) {
    gScenario.battlePhase = static_cast<int8_t>(phase);
}
int Turn() {
    return gScenario.turn;
}

void Step(const char* call) {
    TraceBattleStep(call);
}

void StepSide(const char* name, int side) {
    TraceBattleStepSide(name, side);
}

void StandardMessageWindow() {
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
}

void PlaceAtStartLines() {
    SetCursorKind(CURSOR_HOURGLASS);
    gTextBackColour = -1;
    Step("PlaceSidesAtStart(-1)");
    PlaceSidesAtStart(-1);
    SetCursorKind(CURSOR_ARROW);
}

// The deployment of a side: by the computer or through the side's menu. False when the driver
// must return (three failed passwords, or the player left the game).
bool DeploySide(int side) {
    if (gPbemCounters[7] == 0) {
        if (gCompDeploy[side]) {
            StepSide("DeployComputerSide", side);
            DeployComputerSide(side);
        } else {
            StepSide("RunDeployPhaseMenu", side);
            if (!RunDeployPhaseMenu(side)) return false;
        }
    }
    return Turn() <= 98;
}

// Both sides dig in once a battle's deployment is over, on every path (a resumed side-1
// deployment has dug in already when side 0 deploys in the same call).
bool gDugInThisCall = false;

void DigInBothSides() {
    if (gDugInThisCall) return;
    gDugInThisCall = true;
    Step("DigInSideUnits(0)");
    DigInSideUnits(0);
    Step("DigInSideUnits(1)");
    DigInSideUnits(1);
}

// The battle has ended: the end-of-battle processing, then the test switch's save (never in an
// e-mail game, whose files are PBEM files only).
void EndBattle() {
    Step("FinishBattle");
    FinishBattle();
    WriteEndSave();
}

void WritePbemSave(int side, bool goesOn, bool withSides) {
    int32_t list[SAVE_BLOCK_ROWS];
    std::memcpy(list, gFullSaveBlockList, sizeof list);
    for (int32_t id : {48, 49, 50, 55, 58}) AddSaveBlockId(id, list);
    if (withSides) {
        AddSaveBlockId(60, list);
        AddSaveBlockId(61, list);
    }
    UpdatePbemLedger(gPbemSlot, side, 0, 1, goesOn ? 1 : -1);
    StepSide("WritePbemSave", side);
    if (!WriteSaveFile(SAVE_KIND_PBEM, gPbemSlot, 0, list)) ShowSaveFailure();
}

// A side's phase menu is shown when the side is played by a human; with two computer sides only
// after a key press during the computer's orders.
bool SideMenuShown(int side) {
    if (gControlMode == CONTROL_BOTH_COMPUTER) return gComputerTurnInterrupt == 1;
    if (side == 0) return gControlMode == CONTROL_P2_COMPUTER || gControlMode == CONTROL_BOTH_HUMAN;
    return gControlMode == CONTROL_P1_COMPUTER || gControlMode == CONTROL_BOTH_HUMAN;
}

// The half of a side: its menu, then the computer's orders. False when the driver must return
// at once (three failed passwords).
bool PlayHalf(int side, bool email) {
    if (SideMenuShown(side)) {
        StepSide("RunOrdersPhaseMenu", side);
        if (!RunOrdersPhaseMenu(side)) return false;
    }
    if (side == 0 && Turn() > 98) return true;
    if (!email || gOrdersConfirmed == 1) PlaySideComputerTurn(side);
    return true;
}

void EndOfTurn(int side) {
    PlaySideEndOfTurn(side);
}

void StartOfBattle() {
    gViewSide = gControlMode == CONTROL_P1_COMPUTER ? 1 : 0;
    StartBattleTurns(true);
}

void AddTurn() {
    gScenario.turn = static_cast<uint8_t>(gScenario.turn + 1);
}

// Steps T1 to T9: both halves of every turn until the end test says the battle is over.
void RunTurnLoop() {
    const bool email = SideHasPassword(1);
    for (;;) {
        bool goesOn = true;
        if (Phase() == BATTLE_PHASE_TURN_P1) {
            if (Turn() == 0) StartOfBattle();
            if (!PlayHalf(0, email)) return;
            if (Turn() > 98) {
                SetPhase(BATTLE_PHASE_OVER);
                EndBattle();
                return;
            }
            // A turn saved to be finished later is saved as it stands, whatever the end test
            // would say: ending the battle or the half now would lose it.
            goesOn = (email && gPbemTurnSaved) || BattleContinues();
            if (email && goesOn) {
                if (gOrdersConfirmed == 1) {
                    EndOfTurn(0);
                    SetPhase(BATTLE_PHASE_TURN_P2);
                }
                WritePbemSave(0, true, true);
                return;
            }
            if (email) {
                EndOfTurn(0);
                if (Turn() > 98) {
                    SetPhase(BATTLE_PHASE_ENDING);
                    EndBattle();
                    SetPhase(BATTLE_PHASE_REPORT);
                } else {
                    SetPhase(BATTLE_PHASE_TURN_P2);
                }
                WritePbemSave(0, false, false);
            } else if (goesOn) {
                EndOfTurn(0);
                SetPhase(BATTLE_PHASE_TURN_P2);
            }
            if (SideHasPassword(0)) return;
        }
        const bool over = Turn() > 98;
        if (over && !email) {
            SetPhase(BATTLE_PHASE_OVER);
            EndBattle();
            return;
        }
        if (over || Phase() == BATTLE_PHASE_TURN_P2) {
            if (!over && !PlayHalf(1, email)) return;
            goesOn = (email && !over && gPbemTurnSaved) || BattleContinues();
            if (email && goesOn) {
                if (gOrdersConfirmed == 1) {
                    EndOfTurn(1);
                    SetPhase(BATTLE_PHASE_TURN_P1);
                    AddTurn();
                }
                WritePbemSave(1, true, false);
                return;
            }
            if (email) {
                SetPhase(BATTLE_PHASE_REPORT);
                EndBattle();
                SetPhase(BATTLE_PHASE_ENDING);
                gScenario.turn = 99;
                WritePbemSave(1, false, false);
                return;
            }
            if (goesOn) {
                EndOfTurn(1);
                SetPhase(BATTLE_PHASE_TURN_P1);
            }
        }
        goesOn = BattleContinues();
        if (Turn() < 99) AddTurn();
        if (!goesOn || Turn() >= 99) break;
    }
    SetPhase(BATTLE_PHASE_OVER);
    EndBattle();
}

// Side 0's points: a random allowance by the year, the preference's points, the mission's caps.
void SetSideZeroPoints() {
    gSpent = 0;
    gAllowed = RandomBelow(2500) + (gScenario.year - 46) * 100 + 500;
    const int preset = static_cast<uint16_t>(gPref[PREF_POINT0]);
    if (preset > 0) gAllowed = preset;
    if (gScenario.mission[0] == MISSION_DEFEND && gAllowed > 26000) gAllowed = 26000;
    if (gScenario.mission[0] == MISSION_DELAY && gAllowed > 32500) gAllowed = 32500;
}

void MakeBattleMap() {
    if (gUseLoadedMap) {
        Step("RunLoadMapListScreen");
        const bool loaded = RunLoadMapListScreen();
        gScenario.scenarioFlag = 0;
        if (loaded) {
            Step("PlaceVictoryHexes");
            PlaceVictoryHexes();
            return;
        }
    }
    // A battle without a chosen map (none asked for, or the list left) gets a generated one.
    gScenario.scenarioFlag = 0;
    SetCursorKind(CURSOR_HOURGLASS);
    const GeneratorLevelsRec levels = LoadRegionGenerator(gScenario.locationId);
    Step("GenerateRandomMap");
    GenerateRandomMap(levels);
    SetCursorKind(CURSOR_ARROW);
}

// Set-up of a new battle and side 0's purchase. False when the driver returns.
bool SetUpNewBattle() {
    gMapFlags[MAPFLAG_SIDE0_BROKEN] = gMapFlags[MAPFLAG_SIDE1_BROKEN] = 0;
    gWideRiver = 0;
    gBeach = 0;
    gMineBuy = 0;
    RemoveFormationsOfSide(0);
    RemoveFormationsOfSide(1);
    RemoveUnitsOfSide(0);
    RemoveUnitsOfSide(1);
    gScenario.turnLimit = static_cast<uint8_t>(RandomBelow(4) + RandomBelow(4) + 15);
    gMoveInterrupted = 0;
    Step("RunQuickBattleSetup");
    RunQuickBattleSetup();
    if (gMoveInterrupted) return false;
    StandardMessageWindow();
    PickSideMapEdges();
    const uint8_t visibility = gScenario.visibility;
    Step("SetUpBattleLocation");
    SetUpBattleLocation();
    gScenario.visibility = visibility;
    // The styles once the location (and with it the season) is settled, by the one routine the
    // loaders use too, so that a reloaded battle shows the same figures.
    DeriveSideStyles();
    AllotAirStrikes();
    gScenario.turnLimit = static_cast<uint8_t>(
        gScenario.turnLimit + GetBattleLengthTurns(static_cast<int16_t>(gScenario.locationId)));
    gScenario.wind = static_cast<uint8_t>(RandomBelow(6));
    std::memset(gLosList, 0, sizeof gLosList);
    MakeBattleMap();
    SetSideZeroPoints();

    const bool humanBuys = gPurchaseMode == 2 || (gPurchaseMode == 1 && gCompBuy[0] == 0);
    if (humanBuys) {
        Step("BuyHqFormation(0)");
        BuyHqFormation(0);
        Step("RunPurchaseScreen(0)");
        if (!AskPurchaseScreen(0)) {
            gScenario.turn = 100;
            return false;
        }
        gMineBuy2[0] = gMineBuy;
    } else {
        const int least = gComputerMinimumPoints[gScenario.mission[0] & 3];
        if (gAllowed < least) gAllowed = least;
        gMineBuy = 0;
        Step("SetSidePurchasePoints(0)");
        SetSidePurchasePoints(0);
        gMineBuy2[0] = gMineBuy;
        ShowUnitListPanel(1, FindFirstUnitOfSide(0), 0, 0, -1);
    }
    if (gPbemCounters[7] == 0) {
        SetPhase(BATTLE_PHASE_BUY_P2);
        Step("RunSecurityMenu(0)");
        RunSecurityMenu(0);
        if (gBattleQuit) return false; // left with Esc: nothing is saved
        if (SideHasPassword(0)) {
            Step("RunSaveGameListScreen(1)");
            RunSaveGameListScreen(1);
            return false;
        }
        if (gControlMode == CONTROL_BOTH_HUMAN) {
            Step("RunSaveGameListScreen(0)");
            RunSaveGameListScreen(0);
            return false;
        }
    }
    return true;
}

// A side that holds no unit once both have bought has nothing to fight with; the battle goes on
// (its end test settles it), but never without the player being told why.
void SayWhyASideHasNoUnits() {
    for (int side = 0; side < 2; ++side) {
        if (CountSideUnits(side) > 0) continue;
        const int nation = gScenario.nation[side];
        char why[160];
        if (!LoadOobFile(nation))
            std::snprintf(why, sizeof why,
                          "its order-of-battle file \"game data/oobs/obat%.3d.obf\" is missing or "
                          "damaged",
                          nation);
        else
            std::snprintf(why, sizeof why,
                          "its order of battle offers nothing it could buy in %d/%d",
                          gScenario.month, gScenario.year + 1900);
        char text[320];
        std::snprintf(text, sizeof text,
                      "Player %d (%s) has no units: %s. The battle goes on without them.", side + 1,
                      NationName(nation), why);
        MessageBoxA(gMainWindow, text, "Korvan", MB_OK | MB_ICONERROR);
    }
}

// Side 1's points from what side 0 spent, and its purchase. False when the driver returns.
bool BuySideOne() {
    if (gControlMode != CONTROL_BOTH_COMPUTER) gTextBackColour = -1;
    if (gSpent > gAllowed) gSpent = gAllowed;
    if (gScenario.mission[0] == MISSION_ADVANCE && gScenario.mission[1] == MISSION_ADVANCE)
        gAllowed = gSpent;
    else
        gAllowed = gPointsRatio[gScenario.mission[1] & 3] * gSpent / 100;
    const int preset = static_cast<uint16_t>(gPref[PREF_POINT1]);
    if (preset > 0) gAllowed = preset;
    gSpent = 0;
    if (gPbemCounters[7] == 0) {
        const bool humanBuys =
            gCompBuy[1] == 0 || (gControlMode == CONTROL_BOTH_HUMAN && !SideHasPassword(0));
        if (humanBuys) {
            Step("BuyHqFormation(1)");
            BuyHqFormation(1);
            gMineBuy = 0;
            Step("RunPurchaseScreen(1)");
            if (!AskPurchaseScreen(1)) {
                gScenario.turn = 100;
                return false;
            }
            gMineBuy2[1] = gMineBuy;
            SayWhyASideHasNoUnits();
            if (gControlMode == CONTROL_BOTH_HUMAN && !SideHasPassword(0)) {
                // Two players without passwords: side 1 deploys now and hands over.
                SetPhase(BATTLE_PHASE_PBEM_DEPLOY);
                PlaceAtStartLines();
                Step("RunDeployPhaseMenu(1)");
                RunDeployPhaseMenu(1);
                if (Turn() > 98) return false;
                SetPhase(BATTLE_PHASE_DEPLOY_START);
                Step("RunSaveGameListScreen(0)");
                RunSaveGameListScreen(0);
                return false;
            }
        } else {
            gMineBuy = 0;
            Step("SetSidePurchasePoints(1)");
            SetSidePurchasePoints(1);
            ShowUnitListPanel(1, FindFirstUnitOfSide(1), 0, 0, -1);
            gMineBuy2[1] = gMineBuy;
            SayWhyASideHasNoUnits();
        }
    }
    SetPhase(BATTLE_PHASE_DEPLOY_START);
    Step("RunSecurityMenu(1)");
    RunSecurityMenu(1);
    return Turn() <= 98 && !gBattleQuit;
}

// Phases 1 and 2: both deployments; false when the driver returns before the turn loop.
bool DeployBothSides() {
    if (Phase() == BATTLE_PHASE_DEPLOY_A) {
        gScenario.turn = 0;
        if (gControlMode == CONTROL_BOTH_HUMAN && !SideHasPassword(0)) {
            // The second player's turn after the hand-over: side 0 deploys, and both dig in as
            // on every other path.
            PlaceAtStartLines();
            StepSide("RunDeployPhaseMenu", 0);
            if (!RunDeployPhaseMenu(0) || Turn() > 98) return false;
            SetPhase(BATTLE_PHASE_TURN_P1);
            DigInBothSides();
            return true;
        }
        if (!DeploySide(1)) return false;
        SetPhase(BATTLE_PHASE_DEPLOY_B);
        if (SideHasPassword(0)) {
            AutoSavePbemGame(0, false);
            return false;
        }
    }
    if (Phase() == BATTLE_PHASE_DEPLOY_B) {
        gScenario.turn = 0;
        if (!DeploySide(0)) return false;
        SetPhase(BATTLE_PHASE_TURN_P1);
        DigInBothSides();
        if (SideHasPassword(1)) AutoSavePbemGame(1, false);
    }
    return true;
}

} // namespace

void ShowBadPhase() {
    char text[120];
    std::snprintf(text, sizeof text, "This game cannot be resumed: its battle phase %d is unknown.",
                  Phase());
    MessageBoxA(gMainWindow, text, "Korvan", MB_OK | MB_ICONERROR);
}

void TraceBattleStep(const char* call) {
    if (gBattleTraceHook) gBattleTraceHook(Phase(), Turn(), call);
}

void TraceBattleStepSide(const char* name, int side) {
    char call[64];
    std::snprintf(call, sizeof call, "%s(%d)", name, side);
    TraceBattleStep(call);
}

void StartBattleTurns(bool spottingRuns) {
    Step("StartTurnAirUnits");
    StartTurnAirUnits();
    for (int side = 0; side < 2; ++side) {
        StepSide("PlanAiBattleStart", side);
        PlanAiBattleStart(side);
        if (!spottingRuns) continue;
        StepSide("RunSpottingRuns", side);
        RunSpottingRuns(side);
    }
    PlaySideEndOfTurn(0);
    PlaySideEndOfTurn(1);
    gScenario.turn = 1;
}

void PlaySideComputerTurn(int side) {
    StepSide("RunComputerTurn", side);
    RunComputerTurn(side);
}

void PlaySideEndOfTurn(int side) {
    StepSide("RunEndOfTurn", side);
    RunEndOfTurn(side);
}

void StartNewBattleState(bool keepProgrammes) {
    ResetBattleStatics();
    CloseBattleRecorder();
    if (!keepProgrammes) std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
}

void ReadBattleTestSwitchesOnce() {
    static bool switchesRead = false;
    if (switchesRead) return;
    ReadBattleTestSwitches();
    switchesRead = true;
}

void WriteEndSave() {
    if (gEndSaveSlot >= 0 && !IsPbemGameInProgress() &&
        !WriteSaveFile(SAVE_KIND_GAME, gEndSaveSlot, 0, gGameSaveBlockList))
        ShowSaveFailure();
}

void ReadBattleTestSwitches() {
    if (const char* seed = std::getenv("KORVAN_SEED"); seed && *seed) {
        SeedRandom(static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)));
        gRandomClockReseedEnabled = 0;
    }
    gEndSaveSlot = -1;
    if (const char* slot = std::getenv("KORVAN_END_SAVE"); slot && *slot) {
        char* end = nullptr;
        const long n = std::strtol(slot, &end, 10);
        if (*end == '\0' && n >= 0 && n <= 999) gEndSaveSlot = static_cast<int>(n);
    }
}

void RunBattle() {
    ReadBattleTestSwitchesOnce();
    gDugInThisCall = false;
    gPbemTurnSaved = 0;
    if (!IsBattlePhaseKnown(Phase())) {
        ShowBadPhase();
        return;
    }
    // A new battle starts clean; a resumed one keeps its filters, barrages and report totals.
    if (Phase() == BATTLE_PHASE_SETUP) {
        StartNewBattleState(gScenario.scenarioFlag != 0);
        std::memset(gScenario.menLostTotal, 0, sizeof gScenario.menLostTotal);
        std::memset(gScenario.lossesTotal, 0, sizeof gScenario.lossesTotal);
    }
    ClearActiveMenus();
    gCamp = 0;
    gBattleQuit = 0;
    gMapFlags[MAPFLAG_SCENARIO] = 0;
    gScenario.battleKind = 0;

    switch (Phase()) {
    case BATTLE_PHASE_TURN_P1:
        gComputerTurnInterrupt = 0;
        RunTurnLoop();
        return;
    case BATTLE_PHASE_ENDING:
    case BATTLE_PHASE_REPORT:
        Step("ShowBattleReport");
        ShowBattleReport();
        return;
    case BATTLE_PHASE_PBEM_DEPLOY:
        gScenario.turn = 0;
        if (!DeploySide(1)) return;
        SetPhase(BATTLE_PHASE_DEPLOY_A);
        DigInBothSides();
        break;
    default:
        break;
    }
    if (Phase() == BATTLE_PHASE_SETUP && !SetUpNewBattle()) return;
    if (Phase() == BATTLE_PHASE_PBEM_SAVE) {
        SetPhase(BATTLE_PHASE_BUY_P2);
        AutoSavePbemGame(0, true);
        return;
    }
    if (Phase() == BATTLE_PHASE_BUY_P2 && !BuySideOne()) return;
    if (Phase() == BATTLE_PHASE_DEPLOY_START) {
        PlaceAtStartLines();
        SetPhase(BATTLE_PHASE_DEPLOY_A);
        if (SideHasPassword(1)) AutoSavePbemGame(1, false);
    }
    if (!DeployBothSides()) return;
    gComputerTurnInterrupt = 0;
    RunTurnLoop();
}

namespace {

struct SideCountRec {
    int16_t total, steady, gone, held;
};

SideCountRec CountSide(int side) {
    SideCountRec c{};
    for (int i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.offMap) continue;
        ++c.total;
        if (u.status == UNIT_STATUS_READY || u.status == UNIT_STATUS_PINNED) ++c.steady;
        if (u.status > UNIT_STATUS_ROUTED) ++c.gone;
    }
    for (uint8_t owner : gScenario.vhOwner)
        if (owner == side) {
            c.steady = static_cast<int16_t>(c.steady + 9);
            ++c.held;
        }
    return c;
}

// A glider or transport still to land, or a reinforcement still due, while the limit is ahead.
bool ArrivalsPending() {
    const int turn = Turn();
    if (turn >= gScenario.turnLimit) return false;
    for (int i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse) continue;
        if (UnitClassHas(u.unitClass, CLASS_FLAG_AIR_LANDING) && u.damage == 0) return true;
        if (u.reinfTurn > 0 && u.reinfTurn >= turn) return true;
    }
    return false;
}

} // namespace

bool BattleContinues() {
    if (CheatModeActive() && gCheatResult > 0) {
        gScenario.turn = gScenario.turnLimit;
        return false;
    }
    const int turn = Turn();
    if (turn > 98) return false;
    gMapFlags[MAPFLAG_SIDE0_BROKEN] = gMapFlags[MAPFLAG_SIDE1_BROKEN] = 0;
    const SideCountRec side0 = CountSide(0);
    if (ArrivalsPending()) return true;

    const int limit = gScenario.turnLimit;
    if (side0.total == side0.gone) {
        gMapFlags[MAPFLAG_SIDE0_BROKEN] = 1;
        if (side0.held == 0) return false;
    }
    if (side0.steady == 0) return turn <= limit;
    if (side0.steady * 3 < side0.total) gMapFlags[MAPFLAG_SIDE0_BROKEN] = 1;
    if (gMapFlags[MAPFLAG_SIDE0_BROKEN] == 1 && side0.held == 0) return false;

    const SideCountRec side1 = CountSide(1);
    if (side1.total == side1.gone) {
        gMapFlags[MAPFLAG_SIDE1_BROKEN] = 1;
        if (side1.held == 0) return false;
    }
    if (side1.steady == 0) return false;
    if (side1.steady * 3 < side1.total) gMapFlags[MAPFLAG_SIDE1_BROKEN] = 1;
    if (gMapFlags[MAPFLAG_SIDE1_BROKEN] == 1 && side1.held == 0) return false;

    if (SideHasPassword(0)) return turn != limit;
    if (gScenario.scenarioFlag == 1) return turn <= limit;
    if (turn == limit && limit > 0 && RandomBelow(99) < 25)
        gScenario.turnLimit = static_cast<uint8_t>(limit + 1);
    if (gScenario.turnLimit > 0) return turn <= gScenario.turnLimit;
    return RandomBelow(10) + turn <= 30;
}

bool AutoSavePbemGame(int side, bool force) {
    if (!force && !SideHasPassword(1)) return false;
    int32_t list[SAVE_BLOCK_ROWS];
    std::memcpy(list, gFullSaveBlockList, sizeof list);
    for (int32_t id : {48, 49, 50, 55, 58, 60, 61}) AddSaveBlockId(id, list);
    UpdatePbemLedger(gPbemSlot, side, 0, 0, -1);
    StepSide("AutoSavePbemGame", side);
    if (gPbemSlot < 0 || gPbemSlot >= PBEM_SLOTS) return false;
    if (WriteSaveFile(SAVE_KIND_PBEM, gPbemSlot, 0, list)) return true;
    ShowSaveFailure();
    return false;
}

// The data first, then the title, each written whole before it replaces the old file, so that a
// failed save leaves the old game under its old title.
void AutoSaveGame(int side) {
    if (IsPbemGameInProgress()) return;
    StepSide("AutoSaveGame", side);
    int32_t list[SAVE_BLOCK_ROWS];
    std::memcpy(list, gFullSaveBlockList, sizeof list);
    for (int32_t id : {48, 49, 50}) AddSaveBlockId(id, list);
    if (!WriteSaveFile(SAVE_KIND_GAME, 0, 0, list)) {
        ShowSaveFailure();
        return;
    }
    char title[AUTO_SAVE_TITLE_BYTES] = {};
    std::memcpy(title, AUTO_SAVE_TITLE, sizeof AUTO_SAVE_TITLE);
    char name[SAVE_FILE_NAME_SIZE];
    MakeSaveTitleName(name, SAVE_KIND_GAME, 0);
    paths::WriteFileAtomic(name, title, sizeof title);
}
