// The SDL2 backend on an X display: a window opens, a frame is presented, and injected SDL
// events come back as Win32 input: WM_KEYDOWN then WM_CHAR, clicks in frame coordinates through
// the letterbox, closing as WM_CLOSE.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/backend_internal.h"
#include "platform/backend/png.h"
#include "platform/sal/sal.h"
#include "platform/win32/pump_hook.h"
#include "platform/win32/win32.h"

namespace {

// Messages the backend gives for what was pushed, without the window system's own traffic
// (focus, exposure, the pointer entering).
std::vector<backend::InputEvent> Collect(UINT first, UINT last) {
    std::vector<backend::InputEvent> out;
    for (int round = 0; round < 50; ++round) {
        backend::InputEvent e;
        while (backend::PollInput(&e))
            if (e.message >= first && e.message <= last && e.message != WM_MOUSEMOVE)
                out.push_back(e);
        SDL_Delay(2);
    }
    return out;
}

SDL_Window* Window() {
    return static_cast<SDL_Window*>(backend::detail::SdlWindowHandle());
}

class SdlSmoke : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(backend::Init(), backend::Kind::Sdl);
        ASSERT_TRUE(backend::OpenWindow("smoke", 320, 240, false));
        std::vector<uint8_t> pixels(320 * 240, 1), palette(768, 0);
        palette[3] = 255;
        backend::Present(pixels.data(), 320, 240, 320, palette.data());
        Collect(0, 0xFFFF); // the window system's first events
    }
    static void TearDownTestSuite() { backend::CloseWindow(); }
};

TEST_F(SdlSmoke, PresentsAndReopeningChangesTheOpenWindow) {
    EXPECT_GE(backend::PresentCount(), 1u);
    ASSERT_TRUE(backend::OpenWindow("smoke again", 320, 240, false));
    EXPECT_STREQ(SDL_GetWindowTitle(Window()), "smoke again");
    int w = 0, h = 0;
    backend::DesktopSize(&w, &h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

// An idle screen presents the same frame on every pass; only a changed frame or palette is
// converted and uploaded again, while every present is counted.
TEST_F(SdlSmoke, OnlyAChangedFrameOrPaletteIsUploaded) {
    std::vector<uint8_t> pixels(320 * 240, 2), palette(768, 0);
    palette[6] = 255;
    auto present = [&] { backend::Present(pixels.data(), 320, 240, 320, palette.data()); };
    present();
    const uint64_t uploads = backend::detail::SdlUploadCount();
    const uint64_t presents = backend::PresentCount();
    present();
    EXPECT_EQ(backend::detail::SdlUploadCount(), uploads) << "the same frame again";
    palette[7] = 255;
    present();
    EXPECT_EQ(backend::detail::SdlUploadCount(), uploads + 1) << "a palette entry changed";
    pixels[320 * 240 - 1] = 3;
    present();
    EXPECT_EQ(backend::detail::SdlUploadCount(), uploads + 2) << "the last pixel changed";
    std::vector<uint8_t> padded(321 * 240, 9);
    for (int y = 0; y < 240; ++y)
        std::copy_n(pixels.data() + y * 320, 320, padded.data() + y * 321);
    backend::Present(padded.data(), 320, 240, 321, palette.data());
    EXPECT_EQ(backend::detail::SdlUploadCount(), uploads + 2) << "the same frame with padding";
    EXPECT_EQ(backend::PresentCount(), presents + 4);
}

TEST_F(SdlSmoke, KeysComeAsKeyDownThenChar) {
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    esc.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&esc);
    SDL_Event letter = esc;
    letter.key.keysym.sym = SDLK_q;
    letter.key.keysym.scancode = SDL_SCANCODE_Q;
    SDL_PushEvent(&letter);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "q", sizeof text.text.text);
    SDL_PushEvent(&text);

    std::vector<backend::InputEvent> got = Collect(WM_KEYDOWN, WM_CHAR);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].message, WM_KEYDOWN);
    EXPECT_EQ(got[0].wParam, WPARAM(VK_ESCAPE));
    EXPECT_EQ(got[1].message, WM_CHAR);
    EXPECT_EQ(got[1].wParam, 27u);
    EXPECT_EQ(got[2].message, WM_KEYDOWN);
    EXPECT_EQ(got[2].wParam, WPARAM('Q'));
    EXPECT_EQ(got[3].message, WM_CHAR);
    EXPECT_EQ(got[3].wParam, WPARAM('q'));
}

struct KeyCase {
    SDL_Keycode key;
    int vk;
    int ch; // 0: no WM_CHAR
};

TEST_F(SdlSmoke, KeysGetTheirWindowsCodes) {
    const KeyCase cases[] = {
        {SDLK_LEFT, VK_LEFT, 0},
        {SDLK_F1, VK_F1, 0},
        {SDLK_F12, VK_F12, 0},
        {SDLK_KP_ENTER, VK_RETURN, 13},
        {SDLK_BACKSPACE, VK_BACK, 8},
        {SDLK_TAB, VK_TAB, 9},
        {SDLK_7, '7', 0},
        {SDLK_PAGEDOWN, VK_NEXT, 0},
        {SDLK_LSHIFT, VK_SHIFT, 0},
    };
    for (const KeyCase& c : cases) {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = c.key;
        press.key.keysym.scancode = SDL_GetScancodeFromKey(c.key);
        SDL_PushEvent(&press);
        std::vector<backend::InputEvent> got = Collect(WM_KEYDOWN, WM_CHAR);
        ASSERT_EQ(got.size(), c.ch ? 2u : 1u) << c.vk;
        EXPECT_EQ(got[0].wParam, WPARAM(c.vk));
        if (c.ch) {
            EXPECT_EQ(got[1].wParam, WPARAM(c.ch));
        }
    }
}

TEST_F(SdlSmoke, ClickComesInFrameCoordinates) {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(Window(), &windowW, &windowH);
    ASSERT_GT(windowW, 0);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.state = SDL_PRESSED;
    click.button.x = windowW / 2;
    click.button.y = windowH / 2;
    SDL_PushEvent(&click);
    std::vector<backend::InputEvent> got = Collect(WM_RBUTTONDOWN, WM_RBUTTONDOWN);
    ASSERT_EQ(got.size(), 1u);
    // The centre of the window is the centre of the frame whatever its scale.
    EXPECT_NEAR(double(got[0].lParam & 0xFFFF), 160.0, 1.0);
    EXPECT_NEAR(double((got[0].lParam >> 16) & 0xFFFF), 120.0, 1.0);
}

TEST_F(SdlSmoke, QuitComesAsClose) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<backend::InputEvent> got = Collect(WM_CLOSE, WM_CLOSE);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(SdlSmoke, PictureShowsUntilEnterOrAClickAndAMissingOneIsRefused) {
    EXPECT_FALSE(backend::ShowPicture("/nonexistent/splash.jpg", 100));
    std::string path = "/tmp/korvan_smoke_" + std::to_string(getpid()) + ".png";
    std::vector<uint8_t> pixels(64 * 48, 1), palette(768, 90);
    ASSERT_TRUE(backend::WritePng8(path.c_str(), pixels.data(), 64, 48, 64, palette.data()));
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
    uint32_t start = SDL_GetTicks();
    EXPECT_TRUE(backend::ShowPicture(path.c_str(), 20000));
    EXPECT_LT(SDL_GetTicks() - start, 10000u);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.windowID = SDL_GetWindowID(Window());
    SDL_PushEvent(&click);
    start = SDL_GetTicks();
    EXPECT_TRUE(backend::ShowPicture(path.c_str(), 20000));
    EXPECT_LT(SDL_GetTicks() - start, 10000u) << "a mouse click ends the picture";
    std::remove(path.c_str());
}

// Without a GPU renderer the frame goes straight into the window surface: scaled by nearest
// neighbour into the letterbox, black bars round it; a picture shows the same way.
TEST_F(SdlSmoke, WithoutAGpuTheFrameIsScaledIntoTheWindowSurface) {
    backend::CloseWindow();
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(backend::OpenWindow("surface", 640, 400, false));
    SDL_Surface* surface = SDL_GetWindowSurface(Window());
    ASSERT_NE(surface, nullptr);
    // 320 x 200 into 640 x 400 and then into a wider window: whole and letterboxed factors.
    std::vector<uint8_t> pixels(320 * 200, 0), palette(768, 0);
    for (int x = 0; x < 320; ++x) pixels[x] = static_cast<uint8_t>(1 + x % 2); // row 0
    palette[3] = 255;                                                          // 1 red
    palette[7] = 255;                                                          // 2 green
    backend::Present(pixels.data(), 320, 200, 320, palette.data());
    auto at = [&](int x, int y) {
        surface = SDL_GetWindowSurface(Window());
        Uint32 value = 0;
        SDL_LockSurface(surface);
        value = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        SDL_UnlockSurface(surface);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    EXPECT_EQ(at(0, 0), 0xFF0000);
    EXPECT_EQ(at(1, 1), 0xFF0000);
    EXPECT_EQ(at(2, 0), 0x00FF00);
    EXPECT_EQ(at(3, 1), 0x00FF00);
    EXPECT_EQ(at(0, 2), 0x000000) << "row 1 of the frame";
    SDL_SetWindowSize(Window(), 800, 400);
    Collect(0, 0xFFFF); // the resize redraws the kept frame
    surface = SDL_GetWindowSurface(Window());
    ASSERT_EQ(surface->w, 800);
    EXPECT_EQ(at(50, 0), 0x000000) << "a bar left of the letterbox";
    EXPECT_EQ(at(80, 0), 0xFF0000);
    EXPECT_EQ(at(82, 0), 0x00FF00);
    backend::CloseWindow();
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(backend::OpenWindow("smoke", 320, 240, false));
}

// The display's OpenGL renderer string, from a context of a hidden window of our own; empty
// when there is no OpenGL.
std::string DisplayGlRenderer() {
    SDL_Window* probe =
        SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetStringFn = const unsigned char* (*)(unsigned);
        const auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
        if (getString != nullptr && getString(0x1F01) != nullptr)
            name = reinterpret_cast<const char*>(getString(0x1F01));
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// Where the only OpenGL is Mesa's processor renderer (as on the virtual display), the game does
// not draw through it: the frames go into the window surface.
TEST_F(SdlSmoke, AProcessorOpenGlIsPassedOverForTheWindowSurface) {
    backend::CloseWindow();
    const std::string gl = DisplayGlRenderer();
    if (!backend::detail::IsSoftwareGlRenderer(gl.c_str()))
        GTEST_SKIP() << "the display's OpenGL is \"" << gl << "\"";
    ASSERT_TRUE(backend::OpenWindow("surface", 640, 400, false));
    EXPECT_EQ(SDL_GetRenderer(Window()), nullptr) << gl;
    std::vector<uint8_t> pixels(320 * 200, 1), palette(768, 0);
    palette[5] = 255; // 1 blue
    const uint64_t uploads = backend::detail::SdlUploadCount();
    backend::Present(pixels.data(), 320, 200, 320, palette.data());
    EXPECT_EQ(backend::detail::SdlUploadCount(), uploads + 1);
    SDL_Surface* surface = SDL_GetWindowSurface(Window());
    ASSERT_NE(surface, nullptr);
    SDL_LockSurface(surface);
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[0];
    SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    EXPECT_EQ((r << 16) | (g << 8) | b, 0x0000FF);
    backend::CloseWindow();
    ASSERT_TRUE(backend::OpenWindow("smoke", 320, 240, false));
}

int gServedPumps = 0;

// Outside waits the pump asks the desktop at most once a millisecond; in a wait, at every call.
TEST_F(SdlSmoke, ThePumpServesOnceAMillisecondOutsideWaits) {
    SetPumpHook([] { ++gServedPumps; });
    gServedPumps = 0;
    const uint64_t start = backend::ClockUs();
    for (int i = 0; i < 20000; ++i) SalPumpMessages();
    const uint64_t elapsedUs = backend::ClockUs() - start;
    EXPECT_LE(uint64_t(gServedPumps), elapsedUs / 1000 + 1);
    EXPECT_GE(gServedPumps, 1);
    gServedPumps = 0;
    {
        const SalWait wait;
        for (int i = 0; i < 100; ++i) SalPumpMessages();
    }
    EXPECT_EQ(gServedPumps, 100);
    SetPumpHook(nullptr);
}

} // namespace
