// Pictures in the picture pane and background shapes in the full-screen slot: each file is read
// whole into a game-heap block, drawn and given back at once.
#include "shell/pictures.h"

#include <cctype>
#include <cstdio>

#include "frontend/type_panel_state.h"
#include "gamedata/data_paths.h"
#include "shell/game_heap.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

// Slot 6 takes the rectangle whether or not the picture can be read; true when it was drawn.
static bool DrawPictureInSlot(int picture, int x0, int y0, int x1, int y1) {
    VfxPane pane = SetPaneSlotRect(PANE_SLOT_PICTURE, x0, y0, x1, y1);
    char path[64];
    std::snprintf(path, sizeof path, "game data/pictures/pm%5.5d.lbm", picture);
    void* image = ReadFileToBuffer(path, nullptr);
    if (!image) return false;
    if (pane) VfxDrawIlbm(pane, image);
    GameHeapFree(image);
    return pane != nullptr;
}

void ShowPicturePanel(int picture, int x, int y) {
    DrawPictureInSlot(picture, x, y, x + 160, y + 80);
}

void ShowTypePicture(int picture) {
    ShowPicturePanel(picture, gTypePictureX, gTypePictureY);
}

void ShowPictureInRect(int picture, int x0, int y0, int x1, int y1) {
    if (picture < 1) return;
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    if (x0 < 0) {
        x0 = dx + 300, y0 = dy + 160;
        x1 = dx + 460, y1 = dy + 240;
    }
    if (!DrawPictureInSlot(picture, x0, y0, x1, y1)) return;
    VfxPane frame = gPanes[PANE_SLOT_FULL];
    if (!frame) return;
    const int l = x0 - dx, t = y0 - dy, r = x1 - dx, b = y1 - dy;
    VfxDrawLine(frame, l, t, l, b, 0, PALETTE_ALERT);
    VfxDrawLine(frame, r, t, r, b, 0, PALETTE_ALERT);
    VfxDrawLine(frame, l, t, r, t, 0, PALETTE_ALERT);
    VfxDrawLine(frame, l, b, r, b, 0, PALETTE_ALERT);
}

void DrawUnitPicture(int picture, int x, int y) {
    if (picture > 0) DrawPictureInSlot(picture, x, y, x + 180, y + 100);
}

bool DrawBackgroundShape(const char* name) {
    void* shapes = LoadGraphicsFile(name);
    if (!shapes) return false;
    const int32_t size = VfxShapeCount(shapes) > 0 ? VfxShapeSize(shapes, 0) : 0;
    const bool drawable = (size >> 16) > 0 && (size & 0xFFFF) > 0;
    if (drawable && gPanes[PANE_SLOT_FULL]) DrawShapeFrame(gPanes[PANE_SLOT_FULL], shapes, 0, 0, 0);
    GameHeapFree(shapes);
    return drawable;
}

void ShowMissingScreenFile(const char* name, int line) {
    // Named as the data kit writes it, in lower case, whatever case the screen asks for.
    char file[64];
    int n = 0;
    for (; name[n] && n < (int)sizeof file - 1; n++)
        file[n] = (char)std::tolower((unsigned char)name[n]);
    file[n] = 0;
    std::fprintf(stderr, "korvan: missing or damaged file: game data/graphics/%s\n", file);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(40, 440 + 14 * line, "Missing or damaged file: game data/graphics/%s", file);
    RestoreTextState(saved);
}
