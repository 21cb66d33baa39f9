// Screen state of the type panels.
#include "frontend/type_panel_state.h"

// The encyclopaedia and the purchase screens set these while they run: the mode switches, the
// rows' types and pictures, and where the status line draws the hovered type's picture and panel.
uint8_t gEncyclopaediaMode = 0;
int16_t gTypePictureX = 240, gTypePictureY = 40;

uint8_t gTypePanelMode = 0;
uint8_t gTypePanelInfo = 0;
uint8_t gTypePanelAltColour = 0;
uint16_t gButtonTypePicture[TYPE_BUTTON_LAST + 1];
int16_t gButtonTypeIndex[TYPE_BUTTON_LAST + 1];
int16_t gTypePanelX = 210, gTypePanelY = 120;
