// The seven interface shape files of "game data/graphics/" the game loads at start-up, drawn
// frame by frame from the tables of interface_frames.cpp: bevelled buttons in the palette greys
// with their state frames and symbols, badges, kill marks, backdrops and cursor pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/vfx/shape_file.h"
#include "tools/datakit/cursor_art.h"
#include "tools/datakit/interface_frames.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

// Turns the rows of the frame tables into encoded shapes and writes one shape table for each file.
// WriteInterfaceShapes rasterises one font, then calls DrawInterfaceFrame for every frame number
// of every file in turn. That picks the row covering the frame, opens a canvas of the row's size,
// and sends rows of several states to DrawButtonFrame and single ones to DrawPicture before
// encoding. The symbol helpers draw into a box in canvas pixels, with y growing downwards, and
// later strokes cover earlier ones, so the order of calls inside a helper matters.
struct BoxRec {
    double x0, y0, x1, y1;
    double W() const { return x1 - x0; }
    double H() const { return y1 - y0; }
    double Cx() const { return (x0 + x1) / 2; }
    double Cy() const { return (y0 + y1) / 2; }
    double S() const { return std::min(W(), H()); }
};

// An arrow pointing up, in units of the box side, turned clockwise by eighths of a turn.
static void DrawArrow(const KitCanvas& c, const BoxRec& b, int eighths, int colour) {
    // The tip has a negative y because y grows downwards on the canvas. The seven points run round
    // the outline in order, as FillKitPolygon joins each to the next.
    static constexpr KitPoint kUp[] = {{0, -0.48},    {0.42, 0},  {0.16, 0}, {0.16, 0.46},
                                       {-0.16, 0.46}, {-0.16, 0}, {-0.42, 0}};
    const double a = eighths * 3.14159265358979 / 4.0;
    const double s = b.S();
    KitPoint p[7];
    for (int i = 0; i < 7; ++i) {
        // With y pointing down, this rotation turns clockwise. For eighths = 2 the angle is a
        // quarter turn, and the tip (0, -0.48) becomes (0.48, 0), so the arrow points right.
        p[i].x = b.Cx() + s * (kUp[i].x * std::cos(a) - kUp[i].y * std::sin(a));
        p[i].y = b.Cy() + s * (kUp[i].x * std::sin(a) + kUp[i].y * std::cos(a));
    }
    FillKitPolygon(c, p, 7, colour);
}

// A plus or minus in the top-right corner of the box.
static void DrawSign(const KitCanvas& c, const BoxRec& b, bool plus) {
    // The sign is a fixed size, whatever the box. With x1 = 18 and y0 = 2 the centre is (14, 5),
    // the bar covers x 11 to 16 and y 4 to 5, and the upright of a plus covers x 13 to 14 and y 2
    // to 7.
    const int cx = int(b.x1) - 4, cy = int(b.y0) + 3;
    const int colour = plus ? PAL_FLAG_GREEN : PAL_RED;
    FillRect(c, cx - 3, cy - 1, cx + 3, cy + 1, colour);
    if (plus) FillRect(c, cx - 1, cy - 3, cx + 1, cy + 3, colour);
}

// An anti-tank mine: a dark disc with its pressure plate and a glint.
static void DrawMine(const KitCanvas& c, const BoxRec& b) {
    // The disc sits two pixels left of and below the centre, which leaves more of the top-right
    // corner to the sign drawn after it.
    const double r = b.S() * 0.32, cx = b.Cx() - 2, cy = b.Cy() + 2;
    FillDisc(c, cx, cy, r, PAL_NEAR_BLACK);
    FillDisc(c, cx, cy, r * 0.5, PAL_OLIVE);
    FillDisc(c, cx - r * 0.45, cy - r * 0.45, 1.0, PALETTE_GREY_1 + 7);
}

// Three triangles stand on a common ground line, each starting where the one before ends. In a box
// 17 wide the step is 5, so the teeth start 1, 6 and 11 pixels from the left edge and rise 6
// pixels.
static void DrawTeeth(const KitCanvas& c, const BoxRec& b) {
    const double base = b.y1 - 3, step = b.W() / 3.4;
    for (int i = 0; i < 3; ++i) {
        const double x = b.x0 + 1 + i * step;
        const KitPoint p[] = {{x, base}, {x + step * 0.5, base - step * 1.2}, {x + step, base}};
        FillKitPolygon(c, p, 3, PALETTE_GREY_9);
        // The right flank gets a grey of its own, so that neighbouring teeth stay distinct.
        DrawKitLine(c, int(x + step * 0.5), int(base - step * 1.2), int(x + step), int(base) - 1,
                    PALETTE_GREY_1 + 2);
    }
    DrawKitLine(c, int(b.x0), int(base), int(b.x1) - 1, int(base), PALETTE_GREY_1 + 1);
}

// A zigzag of four strokes across the box. The sign of the 4-pixel offset swaps with each stroke,
// so a stroke ends at the height and column where the next begins; changing one of the two
// expressions alone would break the line.
static void DrawTrench(const KitCanvas& c, const BoxRec& b) {
    const int n = 4;
    const double step = (b.W() - 4) / n;
    for (int i = 0; i < n; ++i) {
        const int x0 = int(b.x0 + 2 + i * step), x1 = int(b.x0 + 2 + (i + 1) * step);
        const int y0 = int(b.Cy()) + (i % 2 ? -4 : 4), y1 = int(b.Cy()) + (i % 2 ? 4 : -4);
        // Three lines one above the other make the stroke thick, and the near-black line at offset
        // 2 lies directly under them as a lower edge.
        for (int t = -1; t <= 1; ++t) DrawKitLine(c, x0, y0 + t, x1, y1 + t, PAL_EARTH + 1);
        DrawKitLine(c, x0, y0 + 2, x1, y1 + 2, PAL_NEAR_BLACK);
    }
}

// Two strands run 6 pixels apart with a small cross every 5 pixels. The second strand starts its
// crosses 2 pixels further right, so the barbs do not line up.
static void DrawWire(const KitCanvas& c, const BoxRec& b) {
    for (int strand = 0; strand < 2; ++strand) {
        const int y = int(b.Cy()) - 3 + strand * 6;
        DrawKitLine(c, int(b.x0) + 1, y, int(b.x1) - 2, y, PALETTE_GREY_1 + 1);
        for (int x = int(b.x0) + 3 + strand * 2; x < int(b.x1) - 2; x += 5) {
            DrawKitLine(c, x - 1, y - 1, x + 1, y + 1, PAL_NEAR_BLACK);
            DrawKitLine(c, x - 1, y + 1, x + 1, y - 1, PAL_NEAR_BLACK);
        }
    }
}

// A route of three dots from bottom left to top right, crossed out in red. The lines come first so
// that the dots cover their ends, and the cross comes last so that it lies over both.
static void DrawWaypointsClear(const KitCanvas& c, const BoxRec& b) {
    const KitPoint dots[] = {{b.x0 + 3, b.y1 - 4}, {b.Cx(), b.Cy()}, {b.x1 - 4, b.y0 + 5}};
    for (int i = 0; i < 2; ++i) {
        DrawKitLine(c, int(dots[i].x), int(dots[i].y), int(dots[i + 1].x), int(dots[i + 1].y),
                    PAL_YELLOW);
    }
    for (const KitPoint& d : dots) FillDisc(c, d.x, d.y, 2.2, PAL_YELLOW);
    // Each diagonal is drawn twice, one pixel apart, to make it two pixels thick.
    for (int t = 0; t < 2; ++t) {
        DrawKitLine(c, int(b.x0) + 4 + t, int(b.y0) + 3, int(b.x1) - 5 + t, int(b.y1) - 4, PAL_RED);
        DrawKitLine(c, int(b.x1) - 5 + t, int(b.y0) + 3, int(b.x0) + 4 + t, int(b.y1) - 4, PAL_RED);
    }
}

// The outline uses fixed pixel offsets and takes up only the columns from 2 to 9 of the box,
// leaving the right side to the sign.
static void DrawSpeaker(const KitCanvas& c, const BoxRec& b) {
    const KitPoint p[] = {{b.x0 + 2, b.Cy() - 2}, {b.x0 + 5, b.Cy() - 2}, {b.x0 + 9, b.Cy() - 6},
                          {b.x0 + 9, b.Cy() + 6}, {b.x0 + 5, b.Cy() + 2}, {b.x0 + 2, b.Cy() + 2}};
    FillKitPolygon(c, p, 6, PAL_NEAR_BLACK);
}

// The near-black shield is filled first and a smaller one in the badge colour over it, so what
// remains visible of the first is the rim. The bottom 7 pixels taper to the point.
static void DrawBadge(const KitCanvas& c, const BoxRec& b, int chevrons, int colour) {
    const KitPoint shield[] = {
        {b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1 - 7}, {b.Cx(), b.y1}, {b.x0, b.y1 - 7}};
    FillKitPolygon(c, shield, 5, PAL_NEAR_BLACK);
    const KitPoint inner[] = {{b.x0 + 1.5, b.y0 + 1.5},
                              {b.x1 - 1.5, b.y0 + 1.5},
                              {b.x1 - 1.5, b.y1 - 7.5},
                              {b.Cx(), b.y1 - 2},
                              {b.x0 + 1.5, b.y1 - 7.5}};
    FillKitPolygon(c, inner, 5, colour);
    for (int i = 0; i < chevrons; ++i) {
        // Chevrons are 4 pixels apart and each drops 4 pixels to the middle in two lines. The
        // fourth therefore starts 16 pixels below the top edge and reaches 21, which a badge with
        // four chevrons needs as height.
        const int y = int(b.y0) + 4 + i * 4;
        for (int t = 0; t < 2; ++t) {
            DrawKitLine(c, int(b.x0) + 4, y + t, int(b.Cx()), y + 4 + t, PAL_GOLD);
            DrawKitLine(c, int(b.Cx()), y + 4 + t, int(b.x1) - 5, y + t, PAL_GOLD);
        }
    }
}

static void DrawStar(const KitCanvas& c, const BoxRec& b, int colour) {
    KitPoint p[10];
    for (int i = 0; i < 10; ++i) {
        const double a = -3.14159265358979 / 2 + i * 3.14159265358979 / 5;
        const double r = (i % 2 ? 0.22 : 0.5) * b.S();
        p[i] = {b.Cx() + r * std::cos(a), b.Cy() + 0.5 + r * std::sin(a)};
    }
    FillKitPolygon(c, p, 10, colour);
}

// The battle screen's layout: the map view and message bar dark, the right-hand column, the top
// text line and the overview panel's well in the panel greys.
static void DrawBattleScreen(const KitCanvas& c) {
    // Black goes down first, and the parts no later call covers stay black. The coordinates are
    // absolute, for a canvas of 640 by 480.
    FillRect(c, 0, 0, c.w, c.h, PALETTE_BLACK);
    DrawBevel(c, 0, 0, 534, 18, false, 5);
    DrawBevel(c, 534, 0, 640, 480, false, 5);
    // The well lies inside the right-hand column, so it has to follow the column's bevel, whose
    // face would otherwise paint over it.
    DrawBevel(c, 537, 398, 639, 480, true, PALETTE_BLACK);
    FrameRect(c, 0, 438, 534, 480, PALETTE_FRAME);
}

// DrawPicture takes the pixels and DrawInterfaceFrame the hot spot from here, so the two belong to
// the same art. Any symbol other than the two tested gives the arrow.
static KitCursorArtRec CursorArtOf(KitSymbol symbol) {
    if (symbol == SYM_CURSOR_GUNSIGHT) return MakeGunsightArt();
    if (symbol == SYM_CURSOR_HOURGLASS) return MakeHourglassArt();
    return MakeArrowArt();
}

// Draws a frame that has only one state. Unlike button symbols, these pictures use the whole
// canvas, without an inset for a bevel.
static void DrawPicture(const KitCanvas& c, const KitFrameRec& row, const KitGlyphSet& font) {
    const BoxRec all{0, 0, double(c.w), double(c.h)};
    switch (row.symbol) {
    case SYM_PAGE_LABEL:
        FillRect(c, 0, 0, c.w, c.h, 5);
        FrameRect(c, 0, 0, c.w, c.h, 3);
        if (row.caption) {
            // Half of the free width goes to the left: a caption 41 wide on a plate 60 wide starts
            // at x = 9. A row without a caption keeps the empty plate.
            const int tw = KitTextWidth(font, row.caption);
            DrawKitText(c, font, (c.w - tw) / 2, (c.h - font.height) / 2 + 1, row.caption,
                        PALETTE_TEXT, PALETTE_BLACK);
        }
        break;
    case SYM_BADGE_GREEN:
        DrawBadge(c, all, 1, PAL_FLAG_GREEN);
        break;
    case SYM_BADGE_AVERAGE:
        DrawBadge(c, all, 2, PAL_BLUE);
        break;
    case SYM_BADGE_VETERAN:
        DrawBadge(c, all, 3, PAL_DARK_RED);
        break;
    case SYM_BADGE_ELITE:
        DrawBadge(c, all, 4, PAL_NEAR_BLACK);
        break;
    case SYM_KILLS_HUNDRED:
        DrawStar(c, all, PAL_GOLD);
        break;
    case SYM_KILLS_TEN: {
        const KitPoint p[] = {
            {all.Cx(), 0}, {double(c.w), all.Cy()}, {all.Cx(), double(c.h)}, {0, all.Cy()}};
        FillKitPolygon(c, p, 4, PAL_RED);
        break;
    }
    case SYM_KILLS_ONE:
        // The white bar is inset one pixel on every side, which leaves a dark one-pixel border.
        FillRect(c, 1, 0, c.w - 1, c.h, PAL_NEAR_BLACK);
        FillRect(c, 2, 1, c.w - 2, c.h - 1, PAL_WHITE);
        break;
    case SYM_BATTLE_SCREEN:
        DrawBattleScreen(c);
        break;
    case SYM_PANEL_SCREEN:
        DrawBevel(c, 0, 0, c.w, c.h, false, 5);
        break;
    case SYM_CURSOR_ARROW:
    case SYM_CURSOR_GUNSIGHT:
    case SYM_CURSOR_HOURGLASS: {
        const KitCursorArtRec art = CursorArtOf(row.symbol);
        // The loops run over the side of the art and not over c.w and c.h, so the table row has to
        // give the canvas that same size.
        for (int y = 0; y < KIT_CURSOR_SIDE; ++y) {
            for (int x = 0; x < KIT_CURSOR_SIDE; ++x) {
                VfxWritePixel(c.pane, x, y, art.px[y * KIT_CURSOR_SIDE + x]);
            }
        }
        break;
    }
    // The plain plate, also used for filler frames of files whose filler has a single state.
    default:
        FillRect(c, 0, 0, c.w, c.h, 5);
        FrameRect(c, 0, 0, c.w, c.h, 3);
        break;
    }
}

// A button's face for one state: 0 normal, 1 mouse over (lighter face), 2 pressed (sunken),
// 3 mouse over and pressed, 4 an inactive label (flat, symbol greyed). The symbol of a pressed
// button moves one pixel down and right, as if pushed in.
static void DrawButtonFrame(const KitCanvas& c, KitSymbol symbol, int state) {
    const bool pressed = state == 2 || state == 3;
    if (state == 4) {
        FillRect(c, 0, 0, c.w, c.h, 5);
        FrameRect(c, 0, 0, c.w, c.h, 3);
    } else {
        // The face greys are 6 for normal, 7 for mouse over, 4 for pressed and 5 for both. Mouse
        // over is thus one step above the same button without it, raised or sunken.
        DrawBevel(c, 0, 0, c.w, c.h, pressed, state == 1 ? 7 : state == 3 ? 5 : pressed ? 4 : 6);
    }
    const double d = pressed ? 1 : 0;
    // Both edges move by d, so the symbol shifts without changing size: on a button 24 wide the
    // box is 2 to 22, and 3 to 23 when pressed.
    const BoxRec b{2 + d, 2 + d, c.w - 2 + d, c.h - 2 + d};
    // Only the arrows, the shift-fire arrow and the cluster dots use this ink. The other symbols
    // keep fixed colours in every state.
    const int ink = state == 4 ? 3 : state == 1 || state == 3 ? PALETTE_BLACK : PAL_NEAR_BLACK;
    switch (symbol) {
    case SYM_ARROW_UP:
    case SYM_ARROW_UP_RIGHT:
    case SYM_ARROW_RIGHT:
    case SYM_ARROW_DOWN_RIGHT:
    case SYM_ARROW_DOWN:
    case SYM_ARROW_DOWN_LEFT:
    case SYM_ARROW_LEFT:
    case SYM_ARROW_UP_LEFT:
        // The difference is the number of eighths to turn, so the eight arrow symbols must stay
        // consecutive in KitSymbol and in clockwise order from up. Arrows turn dark red under the
        // mouse.
        DrawArrow(c, b, symbol - SYM_ARROW_UP, state == 1 || state == 3 ? PAL_DARK_RED : ink);
        break;
    case SYM_MINE_ADD:
    case SYM_MINE_REMOVE:
        DrawMine(c, b);
        DrawSign(c, b, symbol == SYM_MINE_ADD);
        break;
    case SYM_TEETH_ADD:
    case SYM_TEETH_REMOVE:
        DrawTeeth(c, b);
        DrawSign(c, b, symbol == SYM_TEETH_ADD);
        break;
    case SYM_TRENCH_ADD:
    case SYM_TRENCH_REMOVE:
        DrawTrench(c, b);
        DrawSign(c, b, symbol == SYM_TRENCH_ADD);
        break;
    case SYM_WIRE_ADD:
    case SYM_WIRE_REMOVE:
        DrawWire(c, b);
        DrawSign(c, b, symbol == SYM_WIRE_ADD);
        break;
    case SYM_WAYPOINTS_CLEAR:
        DrawWaypointsClear(c, b);
        break;
    case SYM_SHIFT_FIRE: {
        FillDisc(c, b.x0 + 2, b.Cy(), 1.8, PAL_RED);
        const KitPoint p[] = {
            {b.x0 + 4, b.Cy() - 1}, {b.x1 - 4, b.Cy() - 1}, {b.x1 - 4, b.Cy() - 3}, {b.x1, b.Cy()},
            {b.x1 - 4, b.Cy() + 3}, {b.x1 - 4, b.Cy() + 1}, {b.x0 + 4, b.Cy() + 1}};
        FillKitPolygon(c, p, 7, ink);
        break;
    }
    case SYM_CLUSTER:
        for (int i = 0; i < 5; ++i) {
            // Offsets from the box centre as fractions of its side, so the group scales with the
            // button while the dots keep their radius of 1.1.
            static constexpr double kDots[5][2] = {
                {0, -0.3}, {-0.3, 0}, {0.3, 0}, {-0.15, 0.32}, {0.18, 0.3}};
            FillDisc(c, b.Cx() + kDots[i][0] * b.S(), b.Cy() + kDots[i][1] * b.S(), 1.1, ink);
        }
        break;
    case SYM_PLAY: {
        const KitPoint p[] = {
            {b.Cx() - 4, b.Cy() - 6}, {b.Cx() + 5, b.Cy()}, {b.Cx() - 4, b.Cy() + 6}};
        FillKitPolygon(c, p, 3, PAL_FLAG_GREEN);
        break;
    }
    case SYM_STOP:
        FillRect(c, int(b.Cx()) - 5, int(b.Cy()) - 5, int(b.Cx()) + 5, int(b.Cy()) + 5, PAL_RED);
        break;
    case SYM_LOUDER:
    case SYM_QUIETER:
        DrawSpeaker(c, b);
        DrawSign(c, b, symbol == SYM_LOUDER);
        break;
    // A symbol without a case, such as the SYM_NONE of filler frames, leaves a blank button face.
    default:
        break;
    }
}

// Returns the encoded shape of frame f, or an empty vector when no canvas could be made or the
// encoding failed.
std::vector<uint8_t> DrawInterfaceFrame(const KitShapeFileRec& file, int f,
                                        const KitGlyphSet& font) {
    const KitFrameRec* row = nullptr;
    for (size_t i = 0; i < file.rows; ++i) {
        const KitFrameRec& r = file.frames[i];
        // A row starting at frame 10 with 4 states covers 10 to 13. The search does not stop at a
        // match, so if rows overlapped the last one would win.
        if (f >= r.frame && f < r.frame + r.states) row = &r;
    }
    // Stands in for a frame no row covers, with the size and state count the file gives for its
    // fillers. It is local, and row may point at it until the function returns.
    const KitFrameRec fill{f,
                           file.fillStates,
                           file.fillWidth,
                           file.fillHeight,
                           file.fillStates > 1 ? SYM_NONE : SYM_PLATE,
                           nullptr};
    if (!row) row = &fill;
    KitCanvas c = OpenCanvas(row->width, row->height);
    if (!c.pane) return {};
    int xOrigin = 0, yOrigin = 0;
    if (row->states > 1) {
        // The filler row begins at f itself, so subtracting its start would always give state 0.
        // The remainder is used instead: with 4 filler states, frame 22 shows state 2, which
        // counts the groups from frame 0.
        DrawButtonFrame(c, row->symbol, row == &fill ? f % row->states : f - row->frame);
    } else {
        DrawPicture(c, *row, font);
        // The range test relies on the three cursor symbols being neighbours in KitSymbol, with
        // the arrow first and the hourglass last. All other frames keep the origin (0, 0).
        if (row->symbol >= SYM_CURSOR_ARROW && row->symbol <= SYM_CURSOR_HOURGLASS) {
            const KitCursorArtRec art = CursorArtOf(row->symbol);
            xOrigin = art.hotX;
            yOrigin = art.hotY;
        }
    }
    // Encoding reads the pane, so it must come before CloseCanvas destroys it.
    std::vector<uint8_t> shape = EncodeCanvas(c, xOrigin, yOrigin);
    CloseCanvas(&c);
    return shape;
}

void WriteInterfaceShapes(const KitOutput& out) {
    KitGlyphSet font;
    // The font is needed for page labels in any of the files, so without it none is written.
    if (!RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &font)) return;
    for (const KitShapeFileRec& file : kInterfaceShapeFiles) {
        std::vector<std::vector<uint8_t>> shapes;
        // Each frame number adds one entry, even an empty one after a failure, so the entries
        // behind it keep their numbers.
        for (int f = 0; f < file.frameCount; ++f)
            shapes.push_back(DrawInterfaceFrame(file, f, font));
        // WriteKitFile refuses capital letters, so file.name must be lower case.
        WriteKitFile(out, std::string("game data/graphics/") + file.name, BuildShapeTable(shapes));
    }
}
