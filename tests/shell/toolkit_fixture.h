// A screen toolkit fixture: the display on the headless backend with its drawing surfaces, a small
// font of known glyph widths, the start-up colour tables, a palette that shows the bevel
// greys and text colours, and no menus; helpers to read the drawing page and to queue input.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/vfx/font_format.h"
#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx.h"
#include "shell/button_menus.h"
#include "shell/game_heap.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/startup_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"

namespace toolkit {

constexpr int FONT_HEIGHT = 9;
constexpr int FONT_BACKGROUND = 1;
constexpr int WIDE = 8;   // advance of 'W'
constexpr int NARROW = 2; // advance of 'i' and 'l'
constexpr int PLAIN = 5;  // every other printable byte, 32..126, tab and 200

inline int AdvanceOf(int c) {
    if (c == 'W') return WIDE;
    if (c == 'i' || c == 'l') return NARROW;
    if ((c >= 32 && c < 127) || c == '\t' || c == 200) return PLAIN;
    return 0;
}

// Glyphs are solid ink but for a last column of background, so letters in a row stay apart.
inline std::vector<uint8_t> TestFont() {
    std::vector<uint8_t> image(FONT_HEADER_BYTES);
    FontHeaderRec header{};
    std::memcpy(header.magic, FONT_MAGIC, 4);
    header.height = FONT_HEIGHT;
    header.background = FONT_BACKGROUND;
    for (int c = 0; c < FONT_GLYPHS; c++) {
        const int advance = AdvanceOf(c);
        if (!advance) continue;
        header.glyphs[c] = {(uint32_t)advance, (uint32_t)image.size()};
        for (int i = 0; i < advance * FONT_HEIGHT; i++)
            image.push_back(i % advance == advance - 1 && advance > 2 ? FONT_BACKGROUND
                                                                      : FONT_PIXEL_INK);
    }
    header.imageBytes = (uint32_t)image.size();
    std::memcpy(image.data(), &header, sizeof header);
    return image;
}

// A shape table of solid rectangles, one per colour given, all width x height, origin (0, 0).
inline std::vector<uint8_t> SolidShapes(const std::vector<int>& colours, int width, int height) {
    std::vector<std::vector<uint8_t>> shapes;
    for (int colour : colours) {
        std::vector<uint8_t> shape(sizeof(ShapeHeaderRec));
        ShapeHeaderRec h{(uint16_t)width, (uint16_t)height, 0, 0};
        std::memcpy(shape.data(), &h, sizeof h);
        for (int row = 0; row < height; row++) {
            const uint16_t bytes = (uint16_t)(2 + width);
            shape.push_back((uint8_t)(bytes & 0xFF));
            shape.push_back((uint8_t)(bytes >> 8));
            shape.push_back(0);
            shape.push_back((uint8_t)width);
            for (int x = 0; x < width; x++) shape.push_back((uint8_t)colour);
        }
        shapes.push_back(shape);
    }
    return BuildShapeTable(shapes);
}

} // namespace toolkit

class ToolkitTest : public HeadlessDisplayTest {
protected:
    void SetUp() override {
        HeadlessDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        font = toolkit::TestFont();
        gCurrentFont = font.data();
        for (int t = 0; t < COLOUR_TABLE_COUNT; t++) {
            std::memset(gColourTables[t], 0, 256);
            gColourTables[t][toolkit::FONT_BACKGROUND] = 255;
        }
        ResetTextColours();
        SetPalette();
        gCurrentTextPane = PANE_SLOT_FULL;
        gTextLeftMargin = 0;
        gFixedWidthText = 0;
        gTextBackColour = -1;
        gTextDrawHook = nullptr;
        gPresentHook = nullptr;
        gButtonStyle = {};
        gMinButtonWidth = 0;
        gHoverButtonId = gClickedButtonId = -1;
        gMouseX = gMouseY = 0;
        gPendingClick = 0;
        gArrowLeft = gArrowUp = gArrowRight = gArrowDown = 0;
        gLastKeyVirtual = 0;
        presses = 0;
        gPressHook = [] { presses++; };
        gAfterDrawHook = ResetTextColours;
        ClearButtonHelp();
    }
    void TearDown() override {
        ClearActiveMenus();
        for (int slot = 0; slot < MENU_SLOT_COUNT; slot++) FreeMenuSlot(slot);
        ClearButtonHelp();
        gPressHook = nullptr;
        gAfterDrawHook = nullptr;
        gCurrentFont = nullptr;
        ReleaseGameHeap();
        HeadlessDisplayTest::TearDown();
    }

    // Greys 1..9 for the bevels, then distinct colours for text and frames.
    static void SetPalette() {
        for (int i = 0; i < 256; i++) {
            uint8_t rgb[3] = {(uint8_t)(i * 37), (uint8_t)(i * 91), (uint8_t)(i * 53)};
            if (i >= 1 && i <= 9) rgb[0] = rgb[1] = rgb[2] = (uint8_t)(i * 26);
            VfxSetPaletteEntry(i, rgb, 0);
        }
        const uint8_t named[][4] = {{0, 0, 0, 0},        {10, 230, 230, 230}, {11, 250, 220, 90},
                                    {12, 20, 30, 90},    {13, 90, 220, 250},  {14, 250, 70, 60},
                                    {15, 120, 230, 120}, {118, 250, 160, 40}};
        for (const auto& n : named) VfxSetPaletteEntry(n[0], n + 1, 0);
    }

    static int Pixel(int x, int y) { return VfxReadPixel(gDrawPane, x, y); }

    // Queued input runs through the window procedure on the next pump.
    static void Pump() { SalPumpMessages(); }

    // Polls as a screen loop does until a result or the pass bound; the result or MENU_NONE.
    static int16_t PollUntilChosen(int passes = 200) {
        for (int i = 0; i < passes; i++) {
            SalPumpMessages();
            Sleep(5);
            const int16_t id = PollMenus(1);
            PresentScreen();
            if (id != MENU_NONE) return id;
        }
        return MENU_NONE;
    }

    std::vector<uint8_t> font;
    static inline int presses = 0;
};
