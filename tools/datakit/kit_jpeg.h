// JPEG encoding of the kit's RGB pictures (the title picture, the launcher's tab pictures) with
// libjpeg: fixed quality and no timestamps, so every run gives the same bytes.
#pragma once

#include <cstdint>
#include <vector>

// rgb holds width * height pixels of three bytes, row by row from the top.
std::vector<uint8_t> EncodeKitJpeg(const std::vector<uint8_t>& rgb, int width, int height);
