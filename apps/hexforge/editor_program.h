// hexforge as a program of the shared start-up: its title, its start-up initialisation and its
// main menu, and what it does when its window is closed.
#pragma once

struct ProgramRec;

extern const ProgramRec kHexforgeProgram;

// The game's start-up initialisation for the editor, with the editor's records cleared.
void InitEditor();
// The window was closed: a map with edits no save holds goes to slot 999 first.
void SaveEditsOnWindowClose();
