// shpview: `shpview FILE OUT.png [--palette palette.lbm] [--zoom N] [--frames A-B]
// [--caption TEXT]` draws a shape file's frames, a font's glyphs, an IFF picture or every IFF
// picture of a folder into a sheet
// with the drawing library and writes it as a PNG, so the kit's output (and any file the game
// reads) can be looked at. Frames are numbered under each.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/png.h"
#include "platform/vfx/font_format.h"
#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/palette.h"

// Turns one input into a sheet image drawn on an off-screen canvas and writes that as an 8-bit PNG
// with a palette. main parses the options into the file-level settings, loads the input and
// chooses a palette, then picks a sheet function by folder or by the file's first four bytes.
// Shape and folder sheets first collect item sizes, let LayOut place them, then draw into the
// cells; font and single-picture sheets size their own canvas. The sheet functions end in
// WriteSheet, which applies the zoom, and close their canvas only after it, because it reads the
// canvas's own pixels.
constexpr int kSheetWidth = 660;
constexpr int kGap = 4;
constexpr int kSheetBack = PALETTE_PROMPT_BACK;

// Returns false only when the file can't be opened. An empty file gives true and an empty vector,
// so callers have to check the content themselves.
static bool ReadWhole(const char* path, std::vector<uint8_t>* bytes) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    bytes->clear();
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes->insert(bytes->end(), buffer, buffer + n);
    std::fclose(f);
    return true;
}

// The item's own position and size, without the label line or the minimum cell width, so drawing
// and centring use the true size.
struct CellRec {
    int x, y, w, h;
};

// Rows of cells left to right, each cell its item's size plus a label line.
static std::vector<CellRec> LayOut(const std::vector<std::pair<int, int>>& sizes, int labelH,
                                   int* sheetW, int* sheetH) {
    // For items 100 wide, x runs 4, 108, 212, 316, 420, 524; a seventh at 628 would need 732, over
    // 660, so it starts a new row. The sheet is then 628 wide.
    std::vector<CellRec> cells;
    int x = kGap, y = kGap, rowH = 0, widest = 0;
    for (const auto& [w, h] : sizes) {
        const int cw = std::max(w, 16), ch = h + labelH;
        // The x > kGap test keeps an item wider than the sheet from wrapping forever onto an empty
        // row: it stays first in its row and the sheet grows to hold it.
        if (x > kGap && x + cw + kGap > kSheetWidth) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        cells.push_back({x, y, w, h});
        x += cw + kGap;
        rowH = std::max(rowH, ch);
        // x already includes the gap after the cell, so the widest x is also the sheet width with
        // its right margin.
        widest = std::max(widest, x);
    }
    *sheetW = std::max(widest, 64);
    *sheetH = y + rowH + kGap;
    return cells;
}

// Sheets are written at this many pixels per pixel (--zoom), to look at small frames closely,
// and may show only a range of the frames (--frames FIRST-LAST).
static int gZoom = 1;
// Both ends are inclusive and are clamped to the items that exist, so the huge default for the
// last one means "up to the end".
static int gFirstFrame = 0;
static int gLastFrame = 1 << 30;
// With --caption, every frame carries this caption centred, in the text colour the game's
// button of that state uses (frames are taken as five-state buttons from frame 0 on), to see how
// captions read on the faces.
static const char* gCaption = nullptr;
// Indexed by the frame's number in the file modulo 5, so a range given with --frames keeps each
// frame's colour: frame 7 takes entry 2, which is 13.
static constexpr int kStateInk[5] = {11, 14, 13, 118, 15};

static bool WriteSheet(const KitCanvas& c, const char* outPath, const uint8_t* palette) {
    int w = 0, h = 0, pitch = 0;
    const uint8_t* px = VfxWindowPixels(c.window, &w, &h, &pitch);
    if (!px) return false;
    if (gZoom == 1) return backend::WritePng8(outPath, px, w, h, pitch, palette);
    // The multiplication starts in size_t so that a large sheet at a high zoom is not computed in
    // int.
    std::vector<uint8_t> big(size_t(w) * gZoom * h * gZoom);
    for (int y = 0; y < h * gZoom; ++y) {
        for (int x = 0; x < w * gZoom; ++x) {
            // Each source pixel is repeated as a square block: at zoom 3, output column 7 reads
            // source column 2. Source rows are pitch bytes apart, while the enlarged rows are
            // packed with no padding.
            big[size_t(y) * w * gZoom + x] = px[(y / gZoom) * pitch + x / gZoom];
        }
    }
    return backend::WritePng8(outPath, big.data(), w * gZoom, h * gZoom, w * gZoom, palette);
}

// Needs the file's bytes registered by main beforehand. Sizes are gathered in a first pass because
// the canvas can't be opened until the layout is known.
static bool ShapeSheet(const std::vector<uint8_t>& file, const KitGlyphSet& label,
                       const char* outPath, const uint8_t* palette) {
    const int count = VfxShapeCount(file.data());
    if (count <= 0) {
        std::fprintf(stderr, "shpview: no shapes in the file\n");
        return false;
    }
    const int first = std::clamp(gFirstFrame, 0, count - 1);
    // The lower bound is first, so a reversed range such as 8-2 shows just frame 8. The check for
    // count above zero keeps both clamps' bounds in order.
    const int last = std::clamp(gLastFrame, first, count - 1);
    std::vector<std::pair<int, int>> sizes;
    for (int n = first; n <= last; ++n) {
        const int32_t size = VfxShapeSize(file.data(), n);
        // Width is in the high 16 bits and height in the low 16; the mask removes the sign bits
        // that the shift may bring down.
        sizes.push_back({int(size >> 16) & 0xFFFF, int(size & 0xFFFF)});
    }
    int sw = 0, sh = 0;
    const std::vector<CellRec> cells = LayOut(sizes, label.height + 1, &sw, &sh);
    KitCanvas c = OpenCanvas(sw, sh);
    if (!c.pane) return false;
    FillRect(c, 0, 0, sw, sh, kSheetBack);
    for (int n = first; n <= last; ++n) {
        // Cells count from zero while n is the frame number in the file, hence the subtraction.
        const CellRec& cell = cells[n - first];
        const int32_t origin = VfxShapeOrigin(file.data(), n);
        // Unlike the size, both halves are signed: 0xFFFE0003 gives -2 and 3. The cast to int16_t
        // restores the sign.
        const int ox = int16_t(origin >> 16), oy = int16_t(origin & 0xFFFF);
        VfxDrawShape(c.pane, file.data(), n, cell.x + ox, cell.y + oy);
        if (gCaption) {
            const int tw = KitTextWidth(label, gCaption);
            // A caption 50 wide in a cell 80 wide starts 15 pixels in. One wider than the cell
            // gets a negative offset and sticks out on both sides.
            DrawKitText(c, label, cell.x + (cell.w - tw) / 2, cell.y + (cell.h - label.height) / 2,
                        gCaption, kStateInk[n % 5], PALETTE_BLACK);
        }
        DrawKitText(c, label, cell.x, cell.y + cell.h + 1, std::to_string(n), PALETTE_TEXT, -1);
    }
    const bool ok = WriteSheet(c, outPath, palette);
    CloseCanvas(&c);
    return ok;
}

static bool FontSheet(const std::vector<uint8_t>& file, const char* outPath,
                      const uint8_t* palette) {
    int32_t height = 0, background = 0;
    // A file too short for the header leaves the height at zero, so the range check below rejects
    // it along with bad heights.
    if (file.size() >= FONT_HEADER_BYTES) {
        std::memcpy(&height, &file[8], 4);
        std::memcpy(&background, &file[12], 4);
    }
    // The upper limit also bounds the canvas: at height 200 it is 6408 by 4088 pixels.
    if (height <= 0 || height > 200) {
        std::fprintf(stderr, "shpview: damaged font (short, or a glyph height of %d)\n", height);
        return false;
    }
    uint8_t table[256];
    std::memset(table, 0, sizeof table);
    table[FONT_PIXEL_INK] = PALETTE_TEXT;
    table[FONT_PIXEL_OUTLINE] = PALETTE_BLACK;
    // Set last, so the background entry wins if its value equals the ink or outline value. The
    // cast keeps the index within the table.
    table[uint8_t(background)] = 255;
    // A sample of running text over the panel grey and over black, then every glyph in a grid.
    static const char* const kSample[] = {"Sgt. Weber's platoon (3 x M60A1) engages at 1,250 m!",
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 +-*/%?"};
    // Height 10 gives cells of 20 by 14 and a grid starting at 56, below the four sample lines.
    const int cellW = height * 2, cellH = height + 4, top = 4 * cellH;
    KitCanvas c = OpenCanvas(std::max(16 * cellW + 8, 500), top + 16 * cellH + 8);
    if (!c.pane) return false;
    FillRect(c, 0, 0, c.w, c.h, kSheetBack);
    FillRect(c, 0, 0, c.w, 2 * cellH, 5);
    FillRect(c, 0, 2 * cellH, c.w, top, PALETTE_BLACK);
    for (int line = 0; line < 4; ++line) {
        int x = 4;
        for (const char* p = kSample[line % 2]; *p; ++p) {
            // Going through uint8_t keeps characters above 127 from becoming negative glyph
            // numbers where char is signed.
            VfxDrawGlyph(c.pane, x, 2 + line * cellH, file.data(), uint8_t(*p), table);
            x += VfxGlyphWidth(file.data(), uint8_t(*p));
        }
    }
    for (int ch = 0; ch < 256; ++ch) {
        VfxDrawGlyph(c.pane, 4 + (ch % 16) * cellW, top + 4 + (ch / 16) * cellH, file.data(), ch,
                     table);
    }
    const bool ok = WriteSheet(c, outPath, palette);
    CloseCanvas(&c);
    return ok;
}

// The picture's size from its BMHD chunk.
static bool IlbmSize(const std::vector<uint8_t>& file, int* w, int* h) {
    // Chunks begin after the 12 bytes of FORM tag, length and form type. The bound guarantees that
    // the tag, the length and the four size bytes read below are inside the file.
    for (size_t at = 12; at + 12 <= file.size();) {
        const uint32_t len =
            uint32_t(file[at + 4]) << 24 | file[at + 5] << 16 | file[at + 6] << 8 | file[at + 7];
        // Width and height are the first two big-endian 16-bit fields: bytes 01 40 give 320.
        if (std::memcmp(&file[at], "BMHD", 4) == 0 && len >= 4) {
            *w = file[at + 8] << 8 | file[at + 9];
            *h = file[at + 10] << 8 | file[at + 11];
            return *w > 0 && *h > 0;
        }
        // Chunks are padded to even length, and the length field doesn't count the pad byte: a
        // length of 5 advances 14 bytes.
        at += 8 + size_t(len) + (len & 1);
    }
    return false;
}

static bool PictureSheet(const std::vector<uint8_t>& file, const char* outPath,
                         const uint8_t* palette) {
    int w = 0, h = 0;
    if (!IlbmSize(file, &w, &h)) {
        std::fprintf(stderr, "shpview: picture without a BMHD chunk\n");
        return false;
    }
    KitCanvas c = OpenCanvas(w, h);
    if (!c.pane) return false;
    VfxDrawIlbm(c.pane, file.data());
    const bool ok = WriteSheet(c, outPath, palette);
    CloseCanvas(&c);
    return ok;
}

// Every IFF picture of a folder (names ending ".lbm", in name order; --frames picks by position)
// in one sheet, each labelled with its name.
static bool FolderSheet(const char* folder, const char* outPath, const uint8_t* palette) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code passed, a folder that can't be opened gives an empty loop rather than an
    // exception; the error is tested after the sort.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The match is case-sensitive, and a file named just ".lbm" is passed over.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".lbm") == 0) names.push_back(name);
    }
    // Directory iteration has no defined order, so the sort is what makes --frames positions
    // repeatable.
    std::sort(names.begin(), names.end());
    if (error || names.empty()) {
        std::fprintf(stderr, "shpview: no pictures in %s\n", folder);
        return false;
    }
    const int first = std::clamp(gFirstFrame, 0, int(names.size()) - 1);
    const int last = std::clamp(gLastFrame, first, int(names.size()) - 1);
    std::vector<std::vector<uint8_t>> files;
    std::vector<std::pair<int, int>> sizes;
    for (int n = first; n <= last; ++n) {
        std::vector<uint8_t> file;
        int w = 0, h = 0;
        // One unreadable picture, or one without a usable size, fails the whole sheet.
        if (!ReadWhole((std::string(folder) + "/" + names[n]).c_str(), &file) ||
            !IlbmSize(file, &w, &h)) {
            std::fprintf(stderr, "shpview: cannot read %s\n", names[n].c_str());
            return false;
        }
        files.push_back(std::move(file));
        sizes.push_back({w, h});
    }
    KitGlyphSet label;
    if (!RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &label)) return false;
    int sw = 0, sh = 0;
    const std::vector<CellRec> cells = LayOut(sizes, label.height + 1, &sw, &sh);
    KitCanvas c = OpenCanvas(sw, sh);
    if (!c.pane) return false;
    FillRect(c, 0, 0, sw, sh, kSheetBack);
    for (size_t i = 0; i < files.size(); ++i) {
        VfxRegisterImageBytes(files[i].data(), files[i].size());
        // VfxDrawIlbm takes a pane but no position, so each picture is drawn on a canvas of its
        // own size and then copied into its cell pixel by pixel.
        KitCanvas one = OpenCanvas(cells[i].w, cells[i].h);
        VfxDrawIlbm(one.pane, files[i].data());
        for (int y = 0; y < cells[i].h; ++y)
            for (int x = 0; x < cells[i].w; ++x)
                FillRect(c, cells[i].x + x, cells[i].y + y, cells[i].x + x + 1, cells[i].y + y + 1,
                         VfxReadPixel(one.pane, x, y));
        CloseCanvas(&one);
        // files starts at the first chosen picture and names at the start of the folder, so the
        // index is shifted by first.
        const std::string& name = names[first + i];
        DrawKitText(c, label, cells[i].x, cells[i].y + cells[i].h + 1,
                    name.substr(0, name.size() - 4), PALETTE_TEXT, -1);
    }
    const bool ok = WriteSheet(c, outPath, palette);
    CloseCanvas(&c);
    return ok;
}

int main(int argc, char** argv) {
    const char* in = nullptr;
    const char* out = nullptr;
    const char* palettePath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--palette") == 0 && i + 1 < argc) {
            palettePath = argv[++i];
        } else if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            // Text that isn't a number reads as 0 and becomes zoom 1; 20 becomes 8.
            gZoom = std::clamp(std::atoi(argv[++i]), 1, 8);
        } else if (std::strcmp(argv[i], "--caption") == 0 && i + 1 < argc) {
            gCaption = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d", &gFirstFrame, &gLastFrame) != 2) in = nullptr;
        } else if (!in) {
            in = argv[i];
        } else if (!out) {
            out = argv[i];
        } else {
            in = nullptr;
            // A third plain argument clears the input name, which leads to the usage text and exit
            // code 2; later failures exit with 1.
            break;
        }
    }
    if (!in || !out) {
        std::fprintf(stderr,
                     "usage: shpview FILE|FOLDER OUT.png [--palette palette.lbm] [--zoom N]\n"
                     "               [--frames FIRST-LAST] [--caption TEXT]\n");
        return 2;
    }
    if (std::filesystem::is_directory(in)) {
        uint8_t palette[768];
        std::memcpy(palette, KitPalette(), sizeof palette);
        return FolderSheet(in, out, palette) ? 0 : 1;
    }
    std::vector<uint8_t> file;
    // At least 8 bytes are required, which covers the four-byte tag comparisons below.
    if (!ReadWhole(in, &file) || file.size() < 8) {
        std::fprintf(stderr, "shpview: cannot read %s\n", in);
        return 1;
    }
    // The drawing calls get only a pointer, so this is where the length is handed over. It comes
    // before the calls that read the file, and the vector is left unchanged from here on.
    VfxRegisterImageBytes(file.data(), file.size());
    const bool picture = std::memcmp(file.data(), "FORM", 4) == 0;
    uint8_t palette[768];
    // The kit's palette is the starting point. A --palette file replaces it, and without one a
    // picture uses its own; shapes and fonts otherwise keep the kit's.
    std::memcpy(palette, KitPalette(), sizeof palette);
    std::vector<uint8_t> paletteFile;
    if (palettePath) {
        if (!ReadWhole(palettePath, &paletteFile) || paletteFile.empty()) {
            std::fprintf(stderr, "shpview: cannot read %s\n", palettePath);
            return 1;
        }
        VfxRegisterImageBytes(paletteFile.data(), paletteFile.size());
        if (!VfxReadIlbmPalette(paletteFile.data(), palette)) return 1;
    } else if (picture && !VfxReadIlbmPalette(file.data(), palette)) {
        return 1;
    }
    bool ok = false;
    if (std::memcmp(file.data(), SHAPE_TABLE_TAG, 4) == 0) {
        KitGlyphSet label;
        ok = RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &label) &&
             ShapeSheet(file, label, out, palette);
    } else if (std::memcmp(file.data(), FONT_MAGIC, 4) == 0) {
        ok = FontSheet(file, out, palette);
    } else if (picture) {
        ok = PictureSheet(file, out, palette);
    } else {
        std::fprintf(stderr, "shpview: %s is no shape file, font or IFF picture\n", in);
    }
    return ok ? 0 : 1;
}
