// Writes a chunky 8-bit picture as an IFF FORM PBM (BMHD, CMAP, ByteRun1 BODY) that VfxDrawIlbm
// and VfxReadIlbmPalette read back and ordinary picture tools open. Used by the data kit.
#pragma once

#include <cstdint>
#include <vector>

// px: w * h bytes, row after row; pal768: 256 RGB triplets (8 bits a component).
std::vector<uint8_t> EncodeIlbmPbm(const uint8_t* px, int w, int h, const uint8_t* pal768);
