// PNG output of 8-bit palettised images: the headless frame dump, shpview and tests use it.
#pragma once

#include <cstdint>

namespace backend {

// Writes an RGB PNG of width x height indices (rows pitch bytes apart) through the 768-byte
// palette. Written to a temporary file and renamed, so a failed write leaves no half file.
bool WritePng8(const char* path, const uint8_t* pixels, int width, int height, int pitch,
               const uint8_t* palette768);

} // namespace backend
