// The cursor files "arrow.cur", "gunsight.cur", "hourglass.cur" and the window icon "small.ico"
// of "game data/pictures/interface/": standard Windows icon-directory files with one 32 by 32
// image each, 32-bit colour with its transparency mask.
#include <string>
#include <vector>

#include "tools/datakit/cursor_art.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"

// type 1 icon, 2 cursor (the directory entry then holds the hot spot).
static std::vector<uint8_t> EncodeIconFile(const KitCursorArtRec& art, int type) {
    constexpr int S = KIT_CURSOR_SIDE;
    const uint8_t* palette = KitPalette();
    std::vector<uint8_t> image;
    PutLe32(&image, 40); // BITMAPINFOHEADER
    PutLe32(&image, S);
    PutLe32(&image, S * 2); // colour and mask rows
    PutLe16(&image, 1);
    PutLe16(&image, 32);
    PutLe32(&image, 0);
    PutLe32(&image, S * S * 4 + S * 4);
    for (int i = 0; i < 4; ++i) PutLe32(&image, 0);
    for (int y = S - 1; y >= 0; --y) { // bottom-up rows, BGRA
        for (int x = 0; x < S; ++x) {
            const int c = art.px[y * S + x];
            const bool clear = c == PALETTE_TRANSPARENT;
            image.push_back(clear ? 0 : palette[c * 3 + 2]);
            image.push_back(clear ? 0 : palette[c * 3 + 1]);
            image.push_back(clear ? 0 : palette[c * 3]);
            image.push_back(clear ? 0 : 255);
        }
    }
    for (int y = S - 1; y >= 0; --y) { // the mask: 1 where the screen shows through
        for (int byte = 0; byte < S / 8; ++byte) {
            uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (art.px[y * S + byte * 8 + bit] == PALETTE_TRANSPARENT)
                    bits |= uint8_t(0x80 >> bit);
            }
            image.push_back(bits);
        }
    }
    std::vector<uint8_t> file;
    PutLe16(&file, 0);
    PutLe16(&file, uint32_t(type));
    PutLe16(&file, 1);
    file.push_back(S);
    file.push_back(S);
    file.push_back(0); // no colour count
    file.push_back(0);
    PutLe16(&file, type == 2 ? uint32_t(art.hotX) : 1);  // planes for an icon
    PutLe16(&file, type == 2 ? uint32_t(art.hotY) : 32); // bits for an icon
    PutLe32(&file, uint32_t(image.size()));
    PutLe32(&file, 22);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

void WriteCursors(const KitOutput& out) {
    const std::string folder = "game data/pictures/interface/";
    WriteKitFile(out, folder + "arrow.cur", EncodeIconFile(MakeArrowArt(), 2));
    WriteKitFile(out, folder + "gunsight.cur", EncodeIconFile(MakeGunsightArt(), 2));
    WriteKitFile(out, folder + "hourglass.cur", EncodeIconFile(MakeHourglassArt(), 2));
    WriteKitFile(out, folder + "small.ico", EncodeIconFile(MakeIconArt(), 1));
}
