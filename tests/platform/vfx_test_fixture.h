// Small helpers for the drawing library's tests: a window with its full pane, and image bytes
// registered with the library for as long as the test holds them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/vfx/vfx.h"

struct VfxCanvas {
    VfxWindow window = 0;
    VfxPane full = nullptr;
    int width = 0;
    int height = 0;

    VfxCanvas(int w, int h, uint8_t fill = 0) : width(w), height(h) {
        window = VfxCreateWindow(w, h);
        full = VfxCreatePane(window, 0, 0, w - 1, h - 1);
        VfxWipePane(full, fill);
    }
    ~VfxCanvas() {
        VfxDestroyPane(full);
        VfxDestroyWindow(window);
    }
    VfxCanvas(const VfxCanvas&) = delete;
    VfxCanvas& operator=(const VfxCanvas&) = delete;

    uint8_t* Pixels() const { return VfxWindowPixels(window, nullptr, nullptr, nullptr); }
    uint8_t At(int x, int y) const { return Pixels()[y * width + x]; }
    void Set(int x, int y, uint8_t c) const { Pixels()[y * width + x] = c; }
    std::vector<uint8_t> Copy() const {
        return std::vector<uint8_t>(Pixels(), Pixels() + width * height);
    }
    // Rows of the window as text, one character a pixel: '.' for 0, 'a' + v - 1 for 1..26, '#'
    // for anything else; easy to read in a failing test.
    std::string Picture() const {
        std::string s;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint8_t v = At(x, y);
                s += v == 0 ? '.' : v <= 26 ? char('a' + v - 1) : '#';
            }
            s += '\n';
        }
        return s;
    }
};

// Image bytes (a font, shape table or picture) the library knows the size of.
struct VfxImage {
    std::vector<uint8_t> bytes;
    explicit VfxImage(std::vector<uint8_t> b) : bytes(std::move(b)) {
        VfxRegisterImageBytes(bytes.data(), bytes.size());
    }
    ~VfxImage() { VfxForgetImageBytes(bytes.data()); }
    VfxImage(const VfxImage&) = delete;
    VfxImage& operator=(const VfxImage&) = delete;
    const void* data() const { return bytes.data(); }
};
