// Screen state that the encyclopaedia, purchase and change-unit screens write and the status line,
// the type picture and the unit panels read.
#pragma once

#include <cstdint>

extern uint8_t gEncyclopaediaMode;           // 1 while the encyclopaedia shows a type
extern int16_t gTypePictureX, gTypePictureY; // top-left of the type picture

// The type behind each button of the purchase and encyclopaedia screens, by command id 2..1000.
constexpr int TYPE_BUTTON_FIRST = 2;
constexpr int TYPE_BUTTON_LAST = 1000;
extern uint8_t gTypePanelMode;      // 1: a hovered button shows its type's picture
extern uint8_t gTypePanelInfo;      // 1: and the type's information panel
extern uint8_t gTypePanelAltColour; // the panel's text in colour 11
extern uint16_t gButtonTypePicture[TYPE_BUTTON_LAST + 1]; // picture number, 0 none
extern int16_t gButtonTypeIndex[TYPE_BUTTON_LAST + 1];    // order-of-battle type index
extern int16_t gTypePanelX, gTypePanelY;                  // origin of the information panel
