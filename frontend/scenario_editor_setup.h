// The scenario editor's set-up screen, behind the main menu's EDITOR: the two nations, the battle
// type, date, visibility and season, the map (random, loaded or made on MAP EDIT), the forces of
// both players (bought, then placed by hand or by the computer), the map sides, the location
// name, and the scenario slots. Leaving it backs the scenario up to scenario slot 999.
#pragma once

#include <cstdint>

constexpr int SCENARIO_BACKUP_SLOT = 999;

// Runs the screen until EXIT; the main menu sets the editor flag (gMapFlags[MAPFLAG_SCENARIO])
// around it.
void RunScenarioEditorSetup();

// The screen's start values (a fresh scenario); RunScenarioEditorSetup calls it first.
void ResetScenarioEditorSetup();
// Acts on a command id as the screen does; true when the screen is built again. EXIT sets the
// screen's exit flag, which ScenarioEditorExitRequested reads.
bool ActOnScenarioEditorId(int id);
bool ScenarioEditorExitRequested();
// True when the next build picks the battle location again (a nation or date changed).
bool ScenarioEditorLocationPending();
// The scenario as it is saved: unit, foxhole and trench objects hidden, turn 0, the first
// player's phase, a designed scenario.
void PrepareScenarioForSave();
