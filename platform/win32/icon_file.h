// Decoding of Windows .ico and .cur files (an ICONDIR of entries, each a PNG or a BMP with its
// AND mask) into RGBA pixels and a hot spot; LoadImageA uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace win32 {

struct IconImageRec {
    int width, height;
    int hotX, hotY;            // 0, 0 for icons
    std::vector<uint8_t> rgba; // rows from the top
};

// Takes the entry whose width is closest to wantSize (32 when 0); false for a damaged file.
bool DecodeIconFile(const uint8_t* data, size_t size, int wantSize, IconImageRec* out);

} // namespace win32
