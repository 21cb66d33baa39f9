// The deployment screen's shared button rows (see deployment_buttons.h).
#include "screens/deployment_buttons.h"

#include "gamedata/data_paths.h"
#include "platform/sal/sal.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"
#include "shell/waits.h"

ButtonMenuRec gDeployMenu;

void AddDeployButtons(const DeployButtonRec* first, const DeployButtonRec* last) {
    for (const DeployButtonRec* b = first; b != last; ++b) {
        AddPictureButtonHotkey(&gDeployMenu, b->id, b->x, b->y, gScreenShapes, b->frame, b->key,
                               "%s", "");
        if (b->help) SetButtonHelp(b->id, "%s", b->help);
    }
}

void AddDeployCaptionButton(int16_t id, int x, int y, const char* caption, int key,
                            const char* help) {
    gDeployMenu.cursorX = gDeployMenu.cursorY = 0;
    AddTextButton(&gDeployMenu, x, y, id, caption);
    if (ButtonRec* b = FindButton(&gDeployMenu, id)) b->hotkey = key;
    SetButtonHelp(id, "%s", help);
}
