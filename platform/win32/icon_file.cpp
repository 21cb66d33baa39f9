// .ico and .cur files: the directory is checked against the file's size, the entry nearest the
// wanted size is picked, and its image (PNG, or a BMP of 1, 4, 8, 24 or 32 bits with an AND
// mask) becomes RGBA. Every offset and size comes from the file, so each is checked first.
#include "platform/win32/icon_file.h"

#include <cstdlib>
#include <cstring>

#include "platform/backend/png.h"

namespace {

// Limits both formats: the PNG decoder receives it, and DecodeBitmap allows a stored height of
// twice this. The largest image is thus 256 x 256 x 4 = 262144 bytes.
constexpr int MAX_SIDE = 256;
constexpr size_t DIR_SIZE = 6;
constexpr size_t ENTRY_SIZE = 16;
constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Built byte by byte, so the value is little-endian on any host and p needs no alignment. The
// caller must have checked that the bytes exist.
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Rows are padded to whole 32-bit words: 33 pixels of 1 bit give (33 + 31) / 32 = 2 words, 8
// bytes.
size_t RowBytes(int width, int bits) {
    return ((size_t(width) * size_t(bits) + 31) / 32) * 4;
}

// A DIB as stored in icon files: height doubled to cover the XOR image and the AND mask.
bool DecodeBitmap(const uint8_t* data, size_t size, win32::IconImageRec* out) {
    // The fixed header fields read below end at byte 36, so this test has to precede them.
    if (size < 40) return false;
    uint32_t headerSize = U32(data);
    int32_t width = int32_t(U32(data + 4));
    int32_t storedHeight = int32_t(U32(data + 8));
    uint16_t bits = U16(data + 14);
    uint32_t compression = U32(data + 16);
    uint32_t coloursUsed = U32(data + 32);
    if (headerSize < 40 || headerSize > size || compression != 0) return false;
    if (width <= 0 || width > MAX_SIDE || storedHeight == 0) return false;
    // Done before the negation below, which would overflow for the lowest int32_t.
    if (storedHeight < -2 * MAX_SIDE || storedHeight > 2 * MAX_SIDE) return false;
    int32_t fullHeight = storedHeight < 0 ? -storedHeight : storedHeight;
    // A stored height of 64 means 32 image rows; a stored height of 1 halves to 0 and is refused.
    int height = fullHeight / 2;
    if (height <= 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    size_t paletteCount = 0;
    if (bits <= 8) {
        // Zero means a full table, 16 entries for 4 bits. Above 8 bits the count stays 0 and the
        // pixels follow the header directly.
        paletteCount = coloursUsed != 0 ? coloursUsed : (1u << bits);
        if (paletteCount > (1u << bits)) return false;
    }
    size_t paletteAt = headerSize;
    // Header, palette, colour rows and mask rows follow each other. For 32 x 32 at 4 bits with a
    // 40-byte header: xorAt = 40 + 64 = 104, andAt = 104 + 16 * 32 = 616, and the mask ends at
    // 744.
    size_t xorAt = paletteAt + paletteCount * 4;
    size_t xorRow = RowBytes(width, bits);
    size_t andAt = xorAt + xorRow * size_t(height);
    size_t andRow = RowBytes(width, 1);
    if (xorAt > size || andAt > size) return false;
    bool haveMask = andAt + andRow * size_t(height) <= size;
    // A 32-bit image without a mask still carries its alpha; others need the mask.
    if (!haveMask && bits != 32) return false;

    out->width = width;
    out->height = height;
    out->rgba.assign(size_t(width) * size_t(height) * 4, 0);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Stored rows run from the bottom, so output row 0 reads the last one.
        const uint8_t* row = data + xorAt + xorRow * size_t(height - 1 - y);
        uint8_t* to = out->rgba.data() + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            uint8_t r = 0, g = 0, b = 0, a = 255;
            if (bits == 32 || bits == 24) {
                const uint8_t* p = row + size_t(x) * (bits / 8);
                b = p[0];
                g = p[1];
                r = p[2];
                if (bits == 32) {
                    a = p[3];
                    anyAlpha = anyAlpha || a != 0;
                }
            } else {
                size_t bit = size_t(x) * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0, both within byte 0.
                unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index beyond a shortened palette leaves the pixel opaque black instead of
                // reading colour bytes as palette.
                if (index < paletteCount) {
                    const uint8_t* c = data + paletteAt + 4 * index;
                    b = c[0];
                    g = c[1];
                    r = c[2];
                }
            }
            to[4 * x] = r;
            to[4 * x + 1] = g;
            to[4 * x + 2] = b;
            to[4 * x + 3] = a;
        }
    }
    // The mask decides transparency unless a 32-bit image has an alpha channel of its own.
    if (haveMask && !(bits == 32 && anyAlpha)) {
        for (int y = 0; y < height; ++y) {
            const uint8_t* mask = data + andAt + andRow * size_t(height - 1 - y);
            uint8_t* to = out->rgba.data() + size_t(y) * size_t(width) * 4;
            for (int x = 0; x < width; ++x) {
                bool transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
                // A set mask bit over black is plain transparency; over any other colour it asks
                // for the screen to be inverted.
                bool inverts = transparent && (to[4 * x] | to[4 * x + 1] | to[4 * x + 2]) != 0;
                if (inverts) {
                    // Screen inversion has no colour-cursor form: drawn black instead.
                    to[4 * x] = to[4 * x + 1] = to[4 * x + 2] = 0;
                    to[4 * x + 3] = 255;
                } else {
                    to[4 * x + 3] = transparent ? 0 : 255;
                }
            }
        }
    }
    return true;
}

} // namespace

namespace win32 {

// Writes to out only on success, so a failed call leaves the caller's image as it was.
bool DecodeIconFile(const uint8_t* data, size_t size, int wantSize, IconImageRec* out) {
    if (data == nullptr || out == nullptr || size < DIR_SIZE) return false;
    uint16_t type = U16(data + 2);
    uint16_t count = U16(data + 4);
    if (U16(data) != 0 || (type != 1 && type != 2) || count == 0) return false;
    if (DIR_SIZE + size_t(count) * ENTRY_SIZE > size) return false;
    if (wantSize <= 0) wantSize = 32;
    int best = -1, bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const uint8_t* e = data + DIR_SIZE + size_t(i) * ENTRY_SIZE;
        uint32_t bytes = U32(e + 8), offset = U32(e + 12);
        // Testing offset first keeps size - offset from wrapping. A bad entry is skipped, and the
        // others can still be chosen.
        if (bytes == 0 || offset > size || bytes > size - offset) continue;
        // The width is one byte, so 256 is stored as 0.
        int width = e[0] == 0 ? 256 : e[0];
        int distance = std::abs(width - wantSize);
        // On a tie the earlier entry stays: for 32, widths 24 and 40 are both 8 away. Colour depth
        // plays no part.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best < 0) return false;
    const uint8_t* e = data + DIR_SIZE + size_t(best) * ENTRY_SIZE;
    const uint8_t* image = data + U32(e + 12);
    size_t bytes = U32(e + 8);
    IconImageRec decoded{};
    bool ok;
    // The length test comes first so that memcmp cannot read past the entry.
    if (bytes >= sizeof PNG_SIGNATURE && std::memcmp(image, PNG_SIGNATURE, 8) == 0)
        ok = backend::DecodePngRgba(image, bytes, MAX_SIDE, &decoded.rgba, &decoded.width,
                                    &decoded.height);
    else
        ok = DecodeBitmap(image, bytes, &decoded);
    // No other entry is tried when the chosen one fails to decode.
    if (!ok) return false;
    if (type == 2) {
        // Only cursors (type 2) keep a hot spot in these two words; icons retain the zeros from
        // decoded{}. Each axis outside the image falls back to 0 by itself, as x = 40 does at
        // width 32.
        decoded.hotX = U16(e + 4) < decoded.width ? U16(e + 4) : 0;
        decoded.hotY = U16(e + 6) < decoded.height ? U16(e + 6) : 0;
    }
    *out = std::move(decoded);
    return true;
}

} // namespace win32
