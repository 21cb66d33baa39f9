// "battle.shp", the screen shapes of the set-up, phase, report and editor screens: their text
// buttons (frames 8 and 253), the spinner arrows (275, 280), the plates that values are printed
// on (285, 291, 292), the human and computer pictures of the player control screen (6, 7) and
// the backdrops of the quick battle set-up (0) and of the campaign texts (287 with panel 286);
// between and after them the nations' flag buttons at the frames the nation flag table names.
#include <algorithm>
#include <map>
#include <string>

#include "platform/vfx/shape_file.h"
#include "tools/datakit/backgrounds.h"
#include "tools/datakit/flags.h"
#include "tools/datakit/interface_frames.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

constexpr int BATTLE_SHAPE_FRAMES = 293; // the sheet's own frames; flag buttons may follow
constexpr int FLAG_BUTTON_STATES = 5;

// The button frames, drawn like every other button sheet's.
static constexpr KitFrameRec kBattleButtons[] = {
    {8, 5, 130, 24, SYM_NONE, nullptr},   // EXIT, CONTINUE, the help sections
    {253, 5, 120, 26, SYM_NONE, nullptr}, // BEGINNING, PREVIOUS, MORE, Continue
    {275, 5, 11, 11, SYM_ARROW_UP, nullptr}, {280, 5, 11, 11, SYM_ARROW_DOWN, nullptr},
    {258, 5, 70, 16, SYM_NONE, nullptr}, // the map type and size buttons
};
static constexpr KitShapeFileRec kBattleFile = {"battle.shp",
                                                BATTLE_SHAPE_FRAMES,
                                                16,
                                                16,
                                                1,
                                                kBattleButtons,
                                                sizeof kBattleButtons / sizeof kBattleButtons[0]};

// The pictures this file draws itself.
struct BattlePictureRec {
    int frame;
    int width, height;
    const char* caption; // on a player plate
};
static constexpr BattlePictureRec kBattlePictures[] = {
    {0, 640, 480, nullptr},
    {6, 70, 28, "HUMAN"},
    {7, 70, 28, "CPU"},
    {285, 48, 24, nullptr},
    {286, 400, 420, nullptr},
    {287, 640, 480, nullptr},
    {291, 150, 28, nullptr},
    {292, 106, 24, nullptr},
    // The battle types: one picture per type, its own part marked (frame type + 1).
    {1, 171, 31, nullptr},
    {2, 171, 31, nullptr},
    {3, 171, 31, nullptr},
    {4, 171, 31, nullptr},
    {5, 171, 31, nullptr},
    {274, 28, 20, nullptr}, // the visibility plate
    {289, 64, 8, nullptr},
    {290, 64, 8, nullptr}, // the chosen and the other side's marker
};

// The five battle types as five arrows in a row: attacks from the right (player 2) on the left,
// a meeting in the middle, attacks from the left (player 1) on the right.
static void DrawBattleTypes(const KitCanvas& c, int marked) {
    FillRect(c, 0, 0, c.w, c.h, 4);
    static constexpr int kX[6] = {0, 35, 69, 103, 139, 171};
    for (int t = 0; t < 5; ++t) {
        const int x0 = kX[t] + 1, x1 = kX[t + 1] - 1, cy = c.h / 2;
        DrawDisplayWell(c, {x0, 1, x1, c.h - 1});
        const int colour = t == marked ? PAL_YELLOW : PALETTE_GREY_1 + 5;
        const bool right = t >= 3, both = t == 2;
        const int tip = right || both ? x1 - 4 : x0 + 4, tail = right || both ? x0 + 4 : x1 - 4;
        const int mid = both ? (x0 + x1) / 2 : tail;
        FillRect(c, std::min(mid, tip), cy - 1, std::max(mid, tip), cy + 2, colour);
        const double d = right || both ? -6 : 6;
        const KitPoint head[] = {
            {double(tip), double(cy)}, {tip + d, cy - 6.0}, {tip + d, cy + 6.0}};
        FillKitPolygon(c, head, 3, colour);
        if (both) {
            FillRect(c, x0 + 4, cy - 1, mid, cy + 2, colour);
            const KitPoint back[] = {
                {x0 + 4.0, double(cy)}, {x0 + 10.0, cy - 6.0}, {x0 + 10.0, cy + 6.0}};
            FillKitPolygon(c, back, 3, colour);
        }
        if (t == 0 || t == 4)
            FillRect(c, t == 0 ? x0 + 3 : x1 - 5, cy - 6, t == 0 ? x0 + 5 : x1 - 3, cy + 7, colour);
    }
}

// A player plate: a raised face with a figure (human) or a screen (computer) and the caption.
static void DrawPlayerPlate(const KitCanvas& c, bool computer, const char* caption,
                            const KitGlyphSet& font) {
    DrawBevel(c, 0, 0, c.w, c.h, false, 6);
    const int cx = 13, cy = c.h / 2;
    if (computer) {
        FillRect(c, cx - 8, cy - 7, cx + 8, cy + 4, PAL_NEAR_BLACK);
        FillRect(c, cx - 6, cy - 5, cx + 6, cy + 2, PALETTE_LIGHT_BLUE);
        FillRect(c, cx - 3, cy + 4, cx + 3, cy + 7, PAL_NEAR_BLACK);
    } else {
        FillDisc(c, cx, cy - 4, 3.5, PAL_TAN);
        const KitPoint body[] = {
            {cx - 7.0, cy + 8.0}, {cx - 5.0, cy + 1.0}, {cx + 5.0, cy + 1.0}, {cx + 7.0, cy + 8.0}};
        FillKitPolygon(c, body, 4, PAL_OLIVE);
    }
    const int tw = KitTextWidth(font, caption);
    const int x = 24 + (c.w - 24 - tw) / 2;
    DrawKitText(c, font, x, (c.h - font.height) / 2 + 1, caption, PAL_NEAR_BLACK, -1);
}

static std::vector<uint8_t> DrawBattlePicture(const BattlePictureRec& p, const KitGlyphSet& font) {
    KitCanvas c = OpenCanvas(p.width, p.height);
    if (!c.pane) return {};
    switch (p.frame) {
    case 0: { // the quick battle set-up: one display
        const KitWellRec well = {24, 30, 616, 456};
        DrawConsoleScreen(c, &well, 1);
        break;
    }
    case 6:
    case 7:
        DrawPlayerPlate(c, p.frame == 7, p.caption, font);
        break;
    case 287: { // the campaign texts: the campaign panel left, the text right (480..600)
        const KitWellRec well = {472, 30, 616, 456};
        DrawConsoleScreen(c, &well, 1);
        break;
    }
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        DrawBattleTypes(c, p.frame - 1);
        break;
    case 289:
    case 290:
        FillRect(c, 0, 0, c.w, c.h, p.frame == 289 ? PAL_YELLOW : PALETTE_GREY_1 + 3);
        break;
    case 286: // the campaign panel, a display of its own
        FillRect(c, 0, 0, c.w, c.h, 4);
        DrawDisplayWell(c, {3, 3, c.w - 3, c.h - 3});
        break;
    default: // the plates values are printed on
        FillRect(c, 0, 0, c.w, c.h, 4);
        DrawDisplayWell(c, {2, 2, c.w - 2, c.h - 2});
        break;
    }
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 0);
    CloseCanvas(&c);
    return shape;
}

static bool IsButtonFrame(int f) {
    for (const KitFrameRec& b : kBattleButtons)
        if (f >= b.frame && f < b.frame + b.states) return true;
    return false;
}

void WriteBattleShapes(const KitOutput& out) {
    KitGlyphSet font;
    if (!RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &font)) return;
    // Flag button frame -> (emblem, button state).
    std::map<int, std::pair<int, int>> flagFrames;
    for (const auto& [first, emblem] : KitFlagSheetFrames())
        for (int state = 0; state < FLAG_BUTTON_STATES; ++state)
            flagFrames[first + state] = {emblem, state};
    const int frames =
        std::max(BATTLE_SHAPE_FRAMES, flagFrames.empty() ? 0 : flagFrames.rbegin()->first + 1);
    std::vector<std::vector<uint8_t>> shapes;
    for (int f = 0; f < frames; ++f) {
        const BattlePictureRec* picture = nullptr;
        for (const BattlePictureRec& p : kBattlePictures)
            if (p.frame == f) picture = &p;
        const auto flag = flagFrames.find(f);
        if (picture)
            shapes.push_back(DrawBattlePicture(*picture, font));
        else if (IsButtonFrame(f))
            shapes.push_back(DrawInterfaceFrame(kBattleFile, f, font));
        else if (flag != flagFrames.end())
            shapes.push_back(DrawFlagButton(out, flag->second.first, flag->second.second));
        else
            shapes.push_back(DrawInterfaceFrame(kBattleFile, f, font));
    }
    WriteKitFile(out, "game data/graphics/battle.shp", BuildShapeTable(shapes));
}
