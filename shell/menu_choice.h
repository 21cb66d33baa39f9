// The wait of a screen whose only input is one choice from its menu: the messages served, the
// status line and the screen kept up until a button or key of the active menus answers.
#pragma once

#include <cstdint>

struct ButtonMenuRec;

// Polls the active menus until they give a choice (MENU_ESCAPE counts as one), then closes menu
// and drops the clicks left over; the choice.
int16_t WaitForMenuChoice(ButtonMenuRec* menu);
