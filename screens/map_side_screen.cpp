// The small map screens' page (see map_side_screen.h).
#include "screens/map_side_screen.h"

#include "screens/unit_status_line.h"
#include "shell/button_menus.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"

// Clearing the active menus before activating this one leaves it alone to be polled. The help
// lines go too, so a caller sets its buttons' help after this call.
void BeginMapSideScreen(ButtonMenuRec* menu, int16_t statusUnit, int side) {
    ComputeScreenLayout(1);
    ClearActiveMenus();
    ActivateMenu(menu);
    ClearButtonHelp();
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    RedrawMapView(0, side);
    if (statusUnit >= 0) DrawUnitStatusLine(statusUnit, 0);
}

void StepMapZoom(int step, int side) {
    const int16_t level = static_cast<int16_t>(gZoomLevel + step);
    // At level 0 a step of -1 gives -1 and the zoom stays, but the view is still recentred.
    if (level >= 0 && level < ZOOM_LEVELS) SetZoomLevel(level);
    CentreViewOnHex(gCursorX, gCursorY, 0, side);
}
