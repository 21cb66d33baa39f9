// The palette upload and the default text colours; the map drawing itself comes later.
#include "shell/map_drawing.h"

#include "platform/vfx/vfx.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

void UploadPalette() {
    for (int i = 0; i < 256; i++) VfxSetPaletteEntry(i, &gGamePalette[i * 3], 0);
}

void ResetTextColours() {
    static constexpr uint8_t defaults[COLOUR_TABLE_COUNT] = {10, 11, 14, 15, 13, 118};
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++) gColourTables[t][9] = defaults[t];
}
