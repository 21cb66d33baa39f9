// Map drawing: so far only the palette upload and the default text colours that the start-up and
// the button menus need.
#pragma once

void UploadPalette();    // all 256 entries from gGamePalette
void ResetTextColours(); // byte 9 of the six colour tables back to 10, 11, 14, 15, 13, 118
