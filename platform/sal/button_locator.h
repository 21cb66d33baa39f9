// Where the screen toolkit's buttons are, for the script harness: the toolkit registers a locator
// here, so click-button and wait-button steps find a button by its command id without the layer
// depending on the toolkit.
#pragma once

// True with the centre of the visible, enabled button with this command id, in frame coordinates.
using ButtonLocator = bool (*)(int id, int* centreX, int* centreY);
// Replaces the locator (nullptr: none). One locator at a time.
void SetButtonLocator(ButtonLocator locator);
