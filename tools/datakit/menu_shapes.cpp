// The main menu's and the preferences screen's shape files and the closing screens' quotes:
// "krvopen.shp" (the menu button face and its state frames), "pref.shp" (the preferences page,
// its toggles, panels, step buttons, levels and number field) and "game data/text/endquote1.txt"
// .. "endquote100.txt", dealt in turn from the sayings of data/text/endquotes.txt.
#include <string>
#include <vector>

#include "platform/vfx/shape_file.h"
#include "tools/datakit/backgrounds.h"
#include "tools/datakit/interface_frames.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

constexpr int END_QUOTES = 100;

static constexpr KitShapeFileRec kMenuButtonFile = {"krvopen.shp", 5, 126, 28, 5, nullptr, 0};

// The preferences page: toggles (1 off, 2 on), the value panel (3), "+" (4..8) and "-" (9..13)
// with their states, the five levels (14..18) and the number field (21..25).
static constexpr KitFrameRec kPrefButtons[] = {
    {4, 5, 14, 12, SYM_ARROW_UP, nullptr},
    {9, 5, 14, 12, SYM_ARROW_DOWN, nullptr},
    {21, 5, 14, 22, SYM_NONE, nullptr},
};
static constexpr KitShapeFileRec kPrefFile = {
    "pref.shp", 26, 16, 16, 1, kPrefButtons, sizeof kPrefButtons / sizeof kPrefButtons[0]};

static std::vector<uint8_t> Encode(KitCanvas& c) {
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 0);
    CloseCanvas(&c);
    return shape;
}

// The page: one console with the wells of the three groups of preferences.
static std::vector<uint8_t> DrawPrefPage() {
    KitCanvas c = OpenCanvas(640, 480);
    if (!c.pane) return {};
    const KitWellRec wells[] = {{30, 36, 322, 330}, {326, 36, 616, 320}, {30, 334, 616, 456}};
    DrawConsoleScreen(c, wells, 3);
    return Encode(c);
}

// A toggle: a raised switch face with a lamp, lit when on.
static std::vector<uint8_t> DrawToggle(bool on) {
    KitCanvas c = OpenCanvas(71, 29);
    if (!c.pane) return {};
    DrawBevel(c, 0, 0, c.w, c.h, on, 6);
    FillDisc(c, 14, 14, 6, PAL_NEAR_BLACK);
    FillDisc(c, 14, 14, 4.5, on ? PAL_FLAG_GREEN : PAL_DARK_RED);
    return Encode(c);
}

// A level: five bars, the first `level` of them lit.
static std::vector<uint8_t> DrawLevel(int level) {
    KitCanvas c = OpenCanvas(63, 20);
    if (!c.pane) return {};
    FillRect(c, 0, 0, c.w, c.h, 4);
    DrawDisplayWell(c, {1, 1, c.w - 1, c.h - 1});
    FillRect(c, 4, 8, 20, 12, PAL_RED);         // the decrease half
    FillRect(c, 30, 8, 46, 12, PAL_FLAG_GREEN); // the increase half
    FillRect(c, 37, 4, 39, 16, PAL_FLAG_GREEN);
    for (int i = 0; i < 4; ++i)
        FillRect(c, 48 + 3 * i, 16 - 3 * i, 50 + 3 * i, 17, i < level ? PAL_YELLOW : 6);
    return Encode(c);
}

static std::vector<uint8_t> DrawPanel() {
    KitCanvas c = OpenCanvas(64, 24);
    if (!c.pane) return {};
    FillRect(c, 0, 0, c.w, c.h, 4);
    DrawDisplayWell(c, {2, 2, c.w - 2, c.h - 2});
    return Encode(c);
}

void WriteMenuShapes(const KitOutput& out) {
    KitGlyphSet font;
    if (!RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &font)) return;
    std::vector<std::vector<uint8_t>> buttons;
    for (int f = 0; f < kMenuButtonFile.frameCount; ++f)
        buttons.push_back(DrawInterfaceFrame(kMenuButtonFile, f, font));
    WriteKitFile(out, "game data/graphics/krvopen.shp", BuildShapeTable(buttons));

    std::vector<std::vector<uint8_t>> pref;
    for (int f = 0; f < kPrefFile.frameCount; ++f) {
        if (f == 0)
            pref.push_back(DrawPrefPage());
        else if (f == 1 || f == 2)
            pref.push_back(DrawToggle(f == 2));
        else if (f == 3)
            pref.push_back(DrawPanel());
        else if (f >= 14 && f <= 18)
            pref.push_back(DrawLevel(f - 14));
        else
            pref.push_back(DrawInterfaceFrame(kPrefFile, f, font));
    }
    WriteKitFile(out, "game data/graphics/pref.shp", BuildShapeTable(pref));
}

void WriteEndQuotes(const KitOutput& out) {
    std::string text;
    if (!ReadKitSource(out, "text/endquotes.txt", &text)) return;
    std::vector<std::string> quotes;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\n\n", at);
        if (end == std::string::npos) end = text.size();
        std::string quote = text.substr(at, end - at);
        while (!quote.empty() && quote.back() == '\n') quote.pop_back();
        if (!quote.empty()) quotes.push_back(quote + "\n");
        at = end + 2;
    }
    if (quotes.empty()) {
        KitFail("text/endquotes.txt: no sayings");
        return;
    }
    for (int n = 1; n <= END_QUOTES; ++n)
        WriteKitText(out, "game data/text/endquote" + std::to_string(n) + ".txt",
                     quotes[(n - 1) % quotes.size()]);
}
