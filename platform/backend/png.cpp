// PNG files through libpng's simplified interface: frames written as RGB through their palette,
// and RGBA decoding of PNG images held in memory (icon and cursor entries).
#include "platform/backend/png.h"

#include <png.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace backend {

bool WritePng8(const char* path, const uint8_t* pixels, int width, int height, int pitch,
               const uint8_t* palette768) {
    if (path == nullptr || pixels == nullptr || palette768 == nullptr || width <= 0 ||
        height <= 0 || pitch < width || width > 65535 || height > 65535)
        return false;
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + size_t(y) * size_t(pitch);
        uint8_t* to = rgb.data() + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            const uint8_t* colour = palette768 + 3 * row[x];
            to[3 * x] = colour[0];
            to[3 * x + 1] = colour[1];
            to[3 * x + 2] = colour[2];
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // A name of this process's own: two programs writing the same picture at once (a test run
    // twice in parallel) each finish their own file and the last rename wins.
    std::string temporary = std::string(path) + "." + std::to_string(getpid()) + ".tmp";
    bool written =
        png_image_write_to_file(&image, temporary.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
    png_image_free(&image);
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool DecodePngRgba(const uint8_t* data, size_t size, int maxSide, std::vector<uint8_t>* rgba,
                   int* width, int* height) {
    if (data == nullptr || size < 8 || rgba == nullptr) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, data, size) == 0) return false;
    if (image.width == 0 || image.height == 0 || image.width > png_uint_32(maxSide) ||
        image.height > png_uint_32(maxSide)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba->assign(size_t(PNG_IMAGE_SIZE(image)), 0);
    if (png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    *width = int(image.width);
    *height = int(image.height);
    return true;
}

} // namespace backend
