// Where the screen toolkit's buttons are, for the script harness: the toolkit registers a locator
// here, so click-button and wait-button steps find a button by its command id without the layer
// depending on the toolkit.
#pragma once

#include <string>

// True with the centre, in frame coordinates, of the button with this command id as a person sees
// it in the frame presented last; false with the reason when it is on no open menu, not drawn,
// covered or outside the screen.
using ButtonLocator = bool (*)(int id, int* centreX, int* centreY, std::string* why);
// Replaces the locator (nullptr: none). One locator at a time.
void SetButtonLocator(ButtonLocator locator);
