// The drawing library: 8-bit off-screen windows, panes (clip rectangles of a window), pixels,
// lines, ellipses, glyphs, shape tables, ILBM pictures, the palette and the display mode. The game
// draws everything through these operations; VfxUnlockWindow(display, 1) hands a frame to the
// backend. Colour 255 is the transparent key of shapes and never a drawn colour.
#pragma once

#include <cstddef>
#include <cstdint>

// A window is a small integer handle (0 none), never a pointer, so it fits the pane record's
// first 32-bit field.
using VfxWindow = int32_t;

// The pane record: five 32-bit fields; right and bottom are inclusive. The game builds such
// records itself (its pane clip table), so every operation takes a pointer to one. Drawing is
// clipped to the pane and to its window.
struct VfxPaneRec {
    int32_t window;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(VfxPaneRec) == 20);
using VfxPane = VfxPaneRec*;

// Images read from files (fonts, shape tables, ILBM pictures) are plain byte images. So that no
// operation reads outside one, whoever owns the buffer tells the library its size; the game heap
// does so for every block it hands out. An image in no registered buffer is read as it stands.
void VfxRegisterImageBytes(const void* base, size_t bytes);
void VfxForgetImageBytes(const void* base);

VfxWindow VfxCreateWindow(int width, int height);
void VfxDestroyWindow(VfxWindow window);
int VfxPrepareWindow(VfxWindow window, int a, int b);
// A pane of the window with the corners as given (right and bottom inclusive); nullptr when the
// window does not exist.
VfxPane VfxCreatePane(VfxWindow window, int x0, int y0, int x1, int y1);
void VfxDestroyPane(VfxPane pane);
int VfxLockWindow(VfxWindow window, int mode);
// show 1 presents the window through the current palette, at the display's pace: the frame may
// go out a little later (backend::RequestPresent); until it has, the window holds it, and drawing
// on the window first sends it, unless a copy of a whole page replaces it with the next frame.
int VfxUnlockWindow(VfxWindow window, int show);
// Windows presented since start (each asked for, whether or not it went out on its own).
uint64_t VfxPresentCount();

// A clip rectangle of one window (window coordinates, right and bottom exclusive) that every
// drawing into that window keeps to besides its pane, so a part of a picture can be drawn again
// exactly as the whole draw would leave it. Reading pixels, the source of a copy and making a shape
// ignore it. Window 0 sets none. Returns the clip it replaces, for the caller to put back.
struct VfxClipRec {
    int32_t window;
    int32_t x0, y0, x1, y1;
};
VfxClipRec VfxSetDrawClip(const VfxClipRec& clip);

// Copies the source pane's area from (sx, sy) to the target at (tx, ty); a transparent colour of
// 0..255 is skipped, -1 copies everything.
void VfxCopyPane(VfxPane source, int sx, int sy, VfxPane target, int tx, int ty, int transparent);
// Fills the pane with colour (low byte); the value 0x40000000 clears it to 0.
void VfxWipePane(VfxPane pane, int colour);
// Pixel at pane coordinates; -1 outside the pane.
int VfxReadPixel(VfxPane pane, int x, int y);
void VfxWritePixel(VfxPane pane, int x, int y, int colour);
void VfxDrawLine(VfxPane pane, int x0, int y0, int x1, int y1, int mode, int colour);
void VfxDrawEllipse(VfxPane pane, int cx, int cy, int rx, int ry, int colour); // outline

// Fonts (layout in font_format.h): bytes 8..11 glyph height, 12..15 background index; glyph
// pixels go through the 256-byte colour table, and a result of 255 is not drawn.
void VfxDrawGlyph(VfxPane pane, int x, int y, const void* font, int character,
                  const uint8_t* colourTable);
int VfxGlyphWidth(const void* font, int character);
// The box of the pixels the glyph draws through the colour table (x0, y0 inclusive, x1, y1
// exclusive, glyph coordinates); false when it draws none.
bool VfxGlyphInkBox(const void* font, int character, const uint8_t* colourTable, int* x0, int* y0,
                    int* x1, int* y1);
// 1 when the header and every glyph lie inside the image: a font this refuses draws nothing.
int VfxCheckFont(const void* font);

// Shape tables (the "01.1" container). A damaged font, table or picture draws nothing, counts
// and measures 0, and is named once on stderr.
int VfxShapeCount(const void* table);
int32_t VfxShapeSize(const void* table, int n);   // width << 16 | height
int32_t VfxShapeOrigin(const void* table, int n); // x origin << 16 | (y origin & 0xFFFF)
// The two plain draws say whether the table holds a shape n (so a caller need not count first);
// that shape may still draw nothing, being damaged or off the pane.
bool VfxDrawShape(VfxPane pane, const void* table, int n, int x, int y);
void VfxSetShapeTranslation(const uint8_t* colourTable);
bool VfxDrawShapeTranslated(VfxPane pane, const void* table, int n, int x, int y);
// Rotation in tenths of a degree, clockwise; scales in 16.16 (negative mirrors); flags bit 0
// draws through the translation table. The work buffer is not needed and may be null.
void VfxDrawShapeTransformed(VfxPane pane, const void* table, int n, int x, int y, void* work,
                             int rotation, int32_t xScale, int32_t yScale, int flags);
// Encodes the pane's area as one shape (without the container, see shape_file.h) with its origin
// given in pane coordinates; returns the bytes written, or with output null the bytes it would
// need. The area is trimmed to the box of its pixels that are neither the transparent colour nor
// 255, the origin kept on the same pane point; a pane with no such pixel gives 0.
int VfxMakeShapeFromPane(VfxPane pane, int transparent, int xOrigin, int yOrigin, void* output);

// ILBM pictures (IFF FORM ILBM or PBM, ByteRun1 or uncompressed), drawn at the pane's top-left.
void VfxDrawIlbm(VfxPane pane, const void* image);
// Fills 768 bytes of RGB from the picture's CMAP; returns 1, or 0 for a damaged picture.
int VfxReadIlbmPalette(const void* image, uint8_t* rgb768);

// The palette used when a window is presented.
void VfxSetPaletteEntry(int index, const uint8_t* rgb, int wait);
const uint8_t* VfxCurrentPalette(); // 768 bytes
// Opens the display: the backend window at width x height, windowed or full screen. 1 success.
int VfxSetDisplayMode(int width, int height, int bits, int windowed, int flags);
// The title the display mode gives the backend window; until one is set the window keeps the
// title it has (the main window's, from the system layer).
void VfxSetDisplayTitle(const char* title);

// Who drew each pixel, for the script harness. Under the headless backend every window keeps,
// beside each pixel, the owner that was current when the pixel was last written (0 when none was);
// a copy between panes carries the source's owners. The screen toolkit makes a button the owner
// while it draws it, so the harness can tell a button a person sees from one that was never drawn
// or that something was drawn over. Under SDL2 no owners are kept and these calls do nothing.
uint32_t VfxSetDrawOwner(uint32_t owner); // returns the owner it replaces
// Stamps the pane's area [x0, x1) x [y0, y1) (pane coordinates, clipped as drawing is) with the
// current owner, without changing its pixels; returns the pixels of the area that lie on the
// window within the clip (also when no owners are kept).
int64_t VfxClaimPaneArea(VfxPane pane, int x0, int y0, int x1, int y1);
// For code that writes a window's pixels directly (VfxWindowPixels): stamps the window area
// [x0, x1) x [y0, y1) with the current owner.
void VfxNoteWindowDrawn(VfxWindow window, int x0, int y0, int x1, int y1);
// The owners of the window presented last, as they stand (width a row); null when no window was
// presented or none are kept.
const uint32_t* VfxPresentedOwners(int* width, int* height);

// Direct access for the layer's own tools and tests: the window's pixels (pitch bytes a row).
// Asking marks the whole window drawn on, for the present's copy: ask again for every frame drawn
// through the pointer.
uint8_t* VfxWindowPixels(VfxWindow window, int* width, int* height, int* pitch);
