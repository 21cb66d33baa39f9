// PNG output of 8-bit palettised images (the headless frame dump, shpview and tests use it), and
// PNG input for the images inside icon and cursor files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace backend {

// Writes an RGB PNG of width x height indices (rows pitch bytes apart) through the 768-byte
// palette. Written to a temporary file and renamed, so a failed write leaves no half file.
bool WritePng8(const char* path, const uint8_t* pixels, int width, int height, int pitch,
               const uint8_t* palette768);

// Decodes a PNG held in memory (any colour type) to 8-bit RGBA rows from the top; false for a
// damaged file or one wider or higher than maxSide.
bool DecodePngRgba(const uint8_t* data, size_t size, int maxSide, std::vector<uint8_t>* rgba,
                   int* width, int* height);

} // namespace backend
