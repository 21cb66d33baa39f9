// The three files of a scenario slot (scenario, title, briefing text) and the Renumber tab's
// operations on them: delete, move and copy. They act on the files only and never load the
// scenario. Move and copy check everything first, stage the new files beside the target and put
// them in place together, so a failure leaves both slots as they were.
#pragma once

#include <string>

enum SlotFileKind { SLOT_FILE_SCENARIO, SLOT_FILE_TITLE, SLOT_FILE_TEXT, SLOT_FILE_KINDS };

// The game path of one of the slot's files: "scenarios/qvscn007.dat", ".cmt", ".txt".
std::string ScenarioSlotFile(int slot, SlotFileKind kind);
bool ScenarioSlotFileExists(int slot, SlotFileKind kind);

// Deletes the scenario file; when that fails nothing else goes. The title and text files are then
// removed whether or not they exist.
bool DeleteScenarioFiles(int slot);
// The source's files replace the target's (a target text file the source lacks goes too); the
// source must have its scenario and title files. The same slot, or a slot out of range, is
// refused and changes nothing. Move removes the source's files once the target's are in place.
bool MoveScenarioFiles(int source, int target);
bool CopyScenarioFiles(int source, int target);

// What the last failed operation met, naming the file.
extern std::string gSlotFileFault;
