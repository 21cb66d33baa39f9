// "newbut.shp", the picture buttons of the orders, target, fire-range, op-fire, deployment and
// build screens: bevelled 30 x 28 faces (16 x 13 for the rows of the support-mission screen), four
// state frames each (normal, mouse over, pressed, mouse over and pressed), whose short captions
// tell the commands apart. Frames no screen names are plain faces.
#include <iterator>
#include <string>

#include "platform/vfx/shape_file.h"
#include "tools/datakit/glyph_raster.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_output.h"
#include "tools/datakit/map_edit_faces.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"
#include "tools/datakit/terrain_raster.h"

constexpr int ORDER_BUTTON_FRAMES = 1085; // the last button (1081) and its state frames
constexpr int ORDER_BUTTON_W = 30, ORDER_BUTTON_H = 28;

struct OrderButtonRec {
    int frame;
    const char* caption;
};

// The first frame of each button and its caption.
static constexpr OrderButtonRec kOrderButtons[] = {
    {200, "N>"},
    {210, "<P"},
    {235, "TGT"},
    {240, "FIRE"},
    {275, "!"},
    {280, "APL"},
    {290, "OW"},
    {300, "+"},
    {305, "-"},
    {440, "Q"},
    {455, "F"},
    {485, "ESC"},
    {700, "?"},
    {750, "<P"},
    {755, "N>"},
    {765, "HQ"},
    {770, "LD"},
    {775, "RNG"},
    {780, "ART"},
    {785, "RLY"},
    {790, "FIRE"},
    {795, "TGT"},
    {800, "AREA"},
    {805, "SMK"},
    {810, "+"},
    {815, "-"},
    {825, "UNIT"},
    {830, "UNDO"},
    {835, "EXIT"},
    {840, "HQM"},
    {845, "SAVE"},
    {850, ">>"}, // ends the orders phase, turns the map editor's page, generates a map
    {860, "ENC"},
    {875, "CLR"},
    {900, "REP"},
    {905, "REP!"},
    {910, "--"},
    {1081, "SV"},
    // The deployment screen, its editor buttons and the map view of the purchase.
    {205, "NF"},
    {220, "LD"},
    {230, "ART"},
    {245, "RNG"},
    {260, "NEW"},
    {285, "V"},
    {295, "DIG"},
    {310, "CLR"},
    {435, "SAVE"},
    {445, "SVM"},
    {450, "BLD"},
    {460, "OBJ"},
    {465, "CHG"},
    {470, "ALL"},
    {540, "#"},
    {545, "LEN"},
    {550, "HEX"},
    {555, "hex"},
    {615, "FORM"},
    {635, "ENC"},
    {680, "AUX"},
    {720, "ID"},
    {725, "="},
    {730, "VH"},
    {1026, "GEN"},
    {1031, "MAP"},
    {1076, "1P"},
};

// The row buttons of the support-mission screen's lists and of the HQ menu's formations
// (way-points, human or computer control): 16 x 13, the height of a list row.
constexpr int MISSION_BUTTON_W = 16, MISSION_BUTTON_H = 13;
static constexpr OrderButtonRec kMissionButtons[] = {
    {505, "i"}, {510, "W"}, {515, "H"},  {520, "C"},  {525, "B"},
    {530, "S"}, {535, "X"}, {916, "LZ"}, {921, "OB"},
};

// The button a frame belongs to, nullptr for a plain face.
static const OrderButtonRec* ButtonOf(int frame) {
    for (const OrderButtonRec& b : kOrderButtons)
        if (frame >= b.frame && frame < b.frame + 4) return &b;
    for (const OrderButtonRec& b : kMissionButtons)
        if (frame >= b.frame && frame < b.frame + 4) return &b;
    return nullptr;
}

static bool IsMissionButton(const OrderButtonRec* b) {
    return b >= kMissionButtons && b < kMissionButtons + std::size(kMissionButtons);
}

// A map screen's face: a swatch of the ground's tones inside the bevel, or the plain face, with the
// caption outlined so that it reads on any ground.
static std::vector<uint8_t> DrawMapEditFace(int frame, const MapEditFaceRec& face,
                                            const KitGlyphSet& font) {
    KitCanvas c = OpenCanvas(ORDER_BUTTON_W, ORDER_BUTTON_H);
    if (!c.pane) return {};
    const int state = frame - face.frame;
    const bool pressed = state >= 2;
    DrawBevel(c, 0, 0, c.w, c.h, pressed, state % 2 ? 7 : 5);
    uint8_t tones[3];
    if (MapEditFaceTones(face, tones)) {
        const int shift = pressed ? 1 : 0;
        for (int y = 3 + shift; y < c.h - 3 + shift; ++y)
            for (int x = 3 + shift; x < c.w - 3 + shift; ++x) {
                const uint32_t h = KitHash(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                           static_cast<uint32_t>(face.frame));
                FillRect(c, x, y, x + 1, y + 1, tones[h % 3]);
            }
    }
    if (face.caption && face.caption[0]) {
        const int tw = KitTextWidth(font, face.caption);
        const int shift = pressed ? 1 : 0;
        const bool swatch = face.ground >= 0;
        DrawKitText(c, font, (c.w - tw) / 2 + shift, (c.h - font.height) / 2 + 1 + shift,
                    face.caption, swatch ? PAL_WHITE : PALETTE_BLACK, swatch ? PALETTE_BLACK : -1);
    }
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 0);
    CloseCanvas(&c);
    return shape;
}

static std::vector<uint8_t> DrawOrderButton(int frame, const KitGlyphSet& font) {
    const OrderButtonRec* button = ButtonOf(frame);
    if (!button)
        if (const MapEditFaceRec* face = FindMapEditFace(frame))
            return DrawMapEditFace(frame, *face, font);
    const bool small = IsMissionButton(button);
    KitCanvas c = OpenCanvas(small ? MISSION_BUTTON_W : ORDER_BUTTON_W,
                             small ? MISSION_BUTTON_H : ORDER_BUTTON_H);
    if (!c.pane) return {};
    const char* caption = button ? button->caption : nullptr;
    const int state = button ? frame - button->frame : 0;
    const bool pressed = state >= 2;
    DrawBevel(c, 0, 0, c.w, c.h, pressed, state % 2 ? 7 : 5);
    if (caption) {
        const int tw = KitTextWidth(font, caption);
        const int shift = pressed ? 1 : 0;
        DrawKitText(c, font, (c.w - tw) / 2 + shift, (c.h - font.height) / 2 + 1 + shift, caption,
                    PALETTE_BLACK, -1);
    }
    std::vector<uint8_t> shape = EncodeCanvas(c, 0, 0);
    CloseCanvas(&c);
    return shape;
}

void WriteOrderButtons(const KitOutput& out) {
    KitGlyphSet font;
    if (!RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &font)) return;
    std::vector<std::vector<uint8_t>> shapes;
    for (int f = 0; f < ORDER_BUTTON_FRAMES; ++f) shapes.push_back(DrawOrderButton(f, font));
    WriteKitFile(out, "game data/graphics/newbut.shp", BuildShapeTable(shapes));
}
