// Writes the files the start-up reads (fonts, interface shapes, palette) into a game folder, small
// but well formed, for tests that run the start-up without the data kit's whole folder.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vfx/font_format.h"
#include "platform/vfx/ilbm_write.h"
#include "platform/vfx/shape_file.h"

namespace start_up_folder {

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// A font whose printable characters are solid ink blocks 5 wide and `height` tall.
inline std::vector<uint8_t> BlockFont(int height, int background) {
    const int advance = 5;
    std::vector<uint8_t> image(FONT_HEADER_BYTES);
    FontHeaderRec header{};
    std::memcpy(header.magic, FONT_MAGIC, 4);
    header.height = height;
    header.background = background;
    for (int c = 32; c < 127; c++) {
        header.glyphs[c] = {(uint32_t)advance, (uint32_t)image.size()};
        for (int i = 0; i < advance * height; i++)
            image.push_back(i % advance == advance - 1 ? (uint8_t)background : FONT_PIXEL_INK);
    }
    header.imageBytes = (uint32_t)image.size();
    std::memcpy(image.data(), &header, sizeof header);
    return image;
}

// A shape table of one 4 x 4 shape of colour 7.
inline std::vector<uint8_t> OneShapeTable() {
    std::vector<uint8_t> shape(sizeof(ShapeHeaderRec));
    ShapeHeaderRec h{4, 4, 0, 0};
    std::memcpy(shape.data(), &h, sizeof h);
    for (int row = 0; row < 4; row++) {
        // byte count, then (skip 0, 4 literal pixels)
        const uint8_t bytes[] = {6, 0, 0, 4, 7, 7, 7, 7};
        shape.insert(shape.end(), bytes, bytes + sizeof bytes);
    }
    return BuildShapeTable({shape});
}

inline std::vector<uint8_t> GreyPalettePicture() {
    uint8_t palette[768];
    for (int i = 0; i < 256; i++)
        palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = (uint8_t)i;
    uint8_t pixels[4] = {0, 1, 2, 3};
    return EncodeIlbmPbm(pixels, 2, 2, palette);
}

inline const char* const kFonts[] = {"font1.dat",   "font2.dat",   "qvfont1.dat", "qvfont4.dat",
                                     "qvfont6.dat", "qvfont7.dat", "qvfont8.dat", "qvfont9.dat"};
inline const char* const kShapes[] = {"mouse.shp",    "mbmuz.shp",    "pzbut.shp",  "menubut1.shp",
                                      "menubut2.shp", "menubut3.shp", "actmenu.shp"};

// Everything the start-up needs, below root (names in lower case, as the data kit writes them).
inline void Write(const std::string& root) {
    for (const char* font : kFonts) WriteBytes(root + "/game data/fonts/" + font, BlockFont(9, 1));
    for (const char* shapes : kShapes)
        WriteBytes(root + "/game data/graphics/" + shapes, OneShapeTable());
    WriteBytes(root + "/game data/pictures/interface/palette.lbm", GreyPalettePicture());
    // The first resident order-of-battle file: a whole file of zeros (175,080 bytes).
    WriteBytes(root + "/game data/oobs/obat012.obf", std::vector<uint8_t>(175080, 0));
}

} // namespace start_up_folder
