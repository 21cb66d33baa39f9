// The status line: the help text registered for the hovered button, printed at a fixed x and
// centred in the height of the top text line, in the text line's own pane.
#include "shell/status_line.h"

#include "platform/vfx/vfx.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"

int16_t gStatusMouseX = -1, gStatusMouseY = -1;
int16_t gStatusHelpId = -1;
int16_t gStatusUnit = -1;
uint8_t gStatusOverMap = 0;

void ForgetStatusLine() {
    gStatusUnit = -1;
    gStatusMouseX = -1;
    gStatusHelpId = 0;
}

static void WipeStatusLine(int16_t lineColour) {
    VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], lineColour);
}

// Not built yet: the map part (the unit or hex under the mouse and the gunsight cursor) and the
// type panels of the purchase and encyclopaedia screens; describeMap is not read.
void UpdateStatusLine(int16_t lineColour, uint8_t /*describeMap*/) {
    if (gMouseX == gStatusMouseX && gMouseY == gStatusMouseY) return;
    gStatusMouseX = (int16_t)gMouseX;
    gStatusMouseY = (int16_t)gMouseY;
    const int32_t savedPane = gCurrentTextPane;
    const int16_t savedBack = gTextBackColour;
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    const char* help =
        (gHoverButtonId != -1 && gActiveMenus) ? FindButtonHelp(gHoverButtonId) : nullptr;
    if (help && gStatusHelpId != gHoverButtonId) {
        WipeStatusLine(lineColour);
        gTextBackColour = lineColour;
        const PaneRectRec& line = gPaneRects[PANE_SLOT_TEXT_WINDOW];
        PrintTextCentred(-4, 0, 0, line.y1 - line.y0, "%s", help);
        PumpAndPresent();
        gStatusHelpId = gHoverButtonId;
    } else if (!help && gStatusHelpId != -1) {
        gStatusHelpId = -1;
        WipeStatusLine(lineColour);
        PumpAndPresent();
    }
    gCurrentTextPane = savedPane;
    gTextBackColour = savedBack;
}
