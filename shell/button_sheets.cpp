// The button sheets' frame counts and the check of a loaded sheet (see button_sheets.h); the
// start-up runs it over every sheet before the first screen opens.
#include "shell/button_sheets.h"

#include <algorithm>
#include <strings.h>

#include "gamedata/nation_flags.h"
#include "platform/vfx/vfx.h"
#include "shell/button_menus.h"

namespace {

constexpr int BATTLE_SHEET_OWN_FRAMES = 293; // the plates end at 292

} // namespace

int ButtonSheetFramesUsed(const char* name) {
    if (!name) return -1;
    for (const ButtonSheetRec& sheet : kButtonSheets) {
        if (strcasecmp(sheet.name, name) != 0) continue;
        if (strcasecmp(name, "battle.shp") != 0) return sheet.frames;
        return std::max(BATTLE_SHEET_OWN_FRAMES, LastChoiceFlagPicture() + BUTTON_FRAME_COUNT);
    }
    return -1;
}

bool CheckButtonSheet(const void* table, int frames, int* missing) {
    *missing = -1;
    // A damaged table counts no shapes.
    const int count = VfxShapeCount(table);
    if (count <= 0) return frames <= 0;
    for (int f = 0; f < frames; ++f) {
        const int32_t size = f < count ? VfxShapeSize(table, f) : 0;
        if ((size >> 16) == 0 || (size & 0xFFFF) == 0) {
            *missing = f;
            return false;
        }
    }
    return true;
}
