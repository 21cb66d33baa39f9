// Cursor and icon files through LoadImageA: a small .cur made here (BMP with its mask), an .ico
// holding a PNG, damaged files refused, and SetCursor handing the image to the backend.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless.h"
#include "platform/backend/png.h"
#include "platform/sal/sal.h"
#include "platform/win32/icon_file.h"
#include "platform/win32/win32.h"
#include "platform/win32/win32_internal.h"
#include "tests/fixtures/temp_folder.h"

namespace {

void Put16(std::string* out, unsigned v) {
    out->push_back(char(v & 0xFF));
    out->push_back(char((v >> 8) & 0xFF));
}

void Put32(std::string* out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The directory of one entry: type 2 (cursor) with its hot spot, or 1 (icon).
std::string Directory(unsigned type, int size, unsigned hotX, unsigned hotY, size_t bytes) {
    std::string d;
    Put16(&d, 0);
    Put16(&d, type);
    Put16(&d, 1);
    d.push_back(char(size));
    d.push_back(char(size));
    d.push_back(0);
    d.push_back(0);
    Put16(&d, hotX);
    Put16(&d, hotY);
    Put32(&d, uint32_t(bytes));
    Put32(&d, 22);
    return d;
}

// A 4 x 4 24-bit cursor: the top-left pixel red, the rest white, the right column black and
// masked out (transparent; white there would invert the screen).
std::string SmallCursor() {
    std::string image;
    Put32(&image, 40);
    Put32(&image, 4);
    Put32(&image, 8); // doubled: image and mask
    Put16(&image, 1);
    Put16(&image, 24);
    for (int i = 0; i < 6; ++i) Put32(&image, 0);
    for (int row = 3; row >= 0; --row) // bottom-up
        for (int x = 0; x < 4; ++x) {
            bool red = row == 0 && x == 0, masked = x == 3;
            image.push_back(char(red || masked ? 0 : 0xFF)); // blue
            image.push_back(char(red || masked ? 0 : 0xFF)); // green
            image.push_back(char(masked ? 0 : 0xFF));        // red
        }
    for (int row = 0; row < 4; ++row) Put32(&image, 0x10); // x = 3 transparent
    return Directory(2, 4, 1, 2, image.size()) + image;
}

// An 8 x 2 monochrome cursor as old cursor editors write them: a black and white palette, the
// top row alternating white and black, the bottom row white on the left and clear on the right.
std::string MonochromeCursor() {
    std::string image;
    Put32(&image, 40);
    Put32(&image, 8);
    Put32(&image, 4);
    Put16(&image, 1);
    Put16(&image, 1);
    for (int i = 0; i < 6; ++i) Put32(&image, 0);
    Put32(&image, 0x000000);
    Put32(&image, 0xFFFFFF);
    Put32(&image, 0xF0); // bottom row first
    Put32(&image, 0xAA);
    Put32(&image, 0x0F); // mask, bottom row first
    Put32(&image, 0x00);
    return Directory(2, 8, 0, 0, image.size()) + image;
}

class CursorFileTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        headless::Reset();
    }
};

TEST_F(CursorFileTest, CursorFileLoadsWithItsPixelsMaskAndHotSpot) {
    WriteReal("game data/pictures/interface/arrow.cur", SmallCursor());
    HANDLE cursor = LoadImageA(nullptr, "\\game data\\pictures\\interface\\Arrow.cur", IMAGE_CURSOR,
                               32, 32, LR_LOADFROMFILE);
    ASSERT_NE(cursor, nullptr);
    const uint8_t* rgba = nullptr;
    int w = 0, h = 0;
    ASSERT_TRUE(win32::ImagePixels(cursor, &rgba, &w, &h));
    ASSERT_EQ(w, 4);
    ASSERT_EQ(h, 4);
    const uint8_t topLeft[4] = {255, 0, 0, 255};
    EXPECT_EQ(std::vector<uint8_t>(rgba, rgba + 4), std::vector<uint8_t>(topLeft, topLeft + 4));
    EXPECT_EQ(rgba[4 * 1 + 1], 255);  // white
    EXPECT_EQ(rgba[4 * 3 + 3], 0);    // masked column
    EXPECT_EQ(rgba[4 * 14 + 3], 255); // row 3, x 2

    win32::IconImageRec decoded;
    std::string bytes = SmallCursor();
    ASSERT_TRUE(win32::DecodeIconFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                      32, &decoded));
    EXPECT_EQ(decoded.hotX, 1);
    EXPECT_EQ(decoded.hotY, 2);

    SetCursor(static_cast<HCURSOR>(cursor));
    EXPECT_GE(headless::CurrentCursor(), 16);
    SetCursor(LoadCursorA(nullptr, IDC_CROSS));
    EXPECT_EQ(headless::CurrentCursor(), CURSOR_GUNSIGHT);
    SetCursor(nullptr);
    EXPECT_EQ(headless::CurrentCursor(), CURSOR_ARROW);
}

TEST_F(CursorFileTest, MonochromeCursorReadsItsBitsFromTheLeft) {
    std::string bytes = MonochromeCursor();
    win32::IconImageRec image;
    ASSERT_TRUE(win32::DecodeIconFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                      32, &image));
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 2);
    const int topRed[8] = {255, 0, 255, 0, 255, 0, 255, 0};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(image.rgba[4 * x], topRed[x]) << x;
        EXPECT_EQ(image.rgba[4 * x + 3], 255) << x;
        EXPECT_EQ(image.rgba[4 * (8 + x) + 3], x < 4 ? 255 : 0) << x;
    }
}

TEST_F(CursorFileTest, PathsBuiltFromTheGameRootResolve) {
    WriteReal("game data/pictures/interface/gunsight.cur", SmallCursor());
    std::string name = root + "\\game data\\pictures\\interface\\Gunsight.cur";
    EXPECT_NE(LoadImageA(nullptr, name.c_str(), IMAGE_CURSOR, 32, 32, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(LoadImageA(nullptr, "game data\\missing.cur", IMAGE_CURSOR, 32, 32, LR_LOADFROMFILE),
              nullptr);
}

TEST_F(CursorFileTest, DamagedFilesGiveNull) {
    const std::string good = SmallCursor();
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::vector<Damage> cases = {
        {"empty", ""},
        {"directory only", good.substr(0, 6)},
        {"entry cut short", good.substr(0, 20)},
        {"image cut before the mask", good.substr(0, good.size() - 16)},
        {"wrong type", std::string(good).replace(2, 1, 1, char(3))},
        {"no entries", std::string(good).replace(4, 1, 1, char(0))},
        {"offset past the end", std::string(good).replace(18, 1, 1, char(0x7F))},
        {"size past the end", std::string(good).replace(15, 1, 1, char(0x40))},
        {"16-bit image", std::string(good).replace(22 + 14, 1, 1, char(16))},
        {"compressed", std::string(good).replace(22 + 16, 1, 1, char(1))},
        {"huge width", std::string(good).replace(22 + 5, 1, 1, char(0x10))},
        {"PNG signature, PNG garbage",
         good.substr(0, 22) + "\x89PNG\r\n\x1a\n" + std::string(good.size() - 30, 'x')},
    };
    for (const Damage& d : cases) {
        WriteReal("bad.cur", d.bytes);
        EXPECT_EQ(LoadImageA(nullptr, "bad.cur", IMAGE_CURSOR, 32, 32, LR_LOADFROMFILE), nullptr)
            << d.what;
    }
}

// Every byte of both kinds of file set to a few telling values: whatever it decodes to, the
// decoder stays inside the file (the sanitizers watch) and answers with a sane size.
TEST(IconFileDecode, AnyChangedByteStaysInsideTheFile) {
    for (const std::string& good : {SmallCursor(), MonochromeCursor()}) {
        for (size_t at = 0; at < good.size(); ++at) {
            for (int value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                std::string bytes = good;
                bytes[at] = char(value);
                std::vector<uint8_t> copy(bytes.begin(), bytes.end()); // exact size for ASan
                win32::IconImageRec image;
                if (!win32::DecodeIconFile(copy.data(), copy.size(), 32, &image)) continue;
                EXPECT_GT(image.width, 0);
                EXPECT_LE(image.width, 256);
                EXPECT_EQ(image.rgba.size(), size_t(image.width) * image.height * 4);
            }
        }
    }
}

TEST_F(CursorFileTest, IconWithPngEntryBecomesTheMainWindowIcon) {
    std::vector<uint8_t> palette(768, 0);
    palette[3] = 200;
    std::vector<uint8_t> pixels(32 * 32, 1);
    std::string png = Real("icon.png");
    ASSERT_TRUE(backend::WritePng8(png.c_str(), pixels.data(), 32, 32, 32, palette.data()));
    std::string pngBytes = ReadReal("icon.png");
    WriteReal("game data/pictures/interface/small.ico",
              Directory(1, 32, 0, 0, pngBytes.size()) + pngBytes);
    HANDLE icon = LoadImageA(nullptr, "game data\\pictures\\interface\\small.ico", IMAGE_ICON, 32,
                             32, LR_LOADFROMFILE);
    ASSERT_NE(icon, nullptr);

    SalStartup(nullptr, "test", 0, nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = WNDCLASSEXA_GAME_SIZE;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hIcon = static_cast<HICON>(icon);
    wc.lpszClassName = "Icon Test";
    HWND window = SalCreateMainWindow(&wc);
    ASSERT_NE(window, nullptr);
    int w = 0, h = 0;
    headless::WindowIconSize(&w, &h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    DestroyWindow(window);
    SalPumpMessages();
    SalShutdown();
}

} // namespace
