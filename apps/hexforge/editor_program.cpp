// hexforge's program record (see editor_program.h).
#include "apps/hexforge/editor_program.h"

#include <cstdio>

#include "apps/hexforge/editor_main_menu.h"
#include "apps/hexforge/editor_map_edit.h"
#include "apps/hexforge/map_selection.h"
#include "apps/hexforge/undo_ring.h"
#include "gamedata/init_game_state.h"
#include "gamedata/save_container.h"
#include "shell/startup.h"
#include "shell/startup_settings.h"

// Hands the shared start-up the editor's initialisation, menu and window-close functions, which
// share gEditorMapChanged: cleared at the start and tested at the close, so that a window closed
// before any edit writes nothing.
void InitEditor() {
    InitGameState(PROGRAM_HEXFORGE);
    gUserSnapshot.taken = 0;
    ResetSelection();
    gSelection.zoneComplete = 0;
    gEditorMapChanged = 0;
}

void SaveEditsOnWindowClose() {
    if (!gEditorMapChanged) return;
    // The write without notices, since QuickSaveMap would hold up the closing with its waits of 1
    // s, or 5 s after a failure. Success clears gEditorMapChanged, so a second call writes
    // nothing.
    if (!WriteAutoSaveMap())
        std::fprintf(stderr, "hexforge: the edits could not be saved to map slot %d: %s\n",
                     AUTO_SAVE_MAP_SLOT, gSaveFault);
}

const ProgramRec kHexforgeProgram = {"The Vantor Workshops Map Editor",
                                     "hexforge",
                                     0,
                                     0,
                                     ReadEditorSettings,
                                     InitEditor,
                                     RunEditorMainMenu,
                                     0,
                                     SaveEditsOnWindowClose};
