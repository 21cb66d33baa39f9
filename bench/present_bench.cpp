// Speed of presenting a frame the way the game does on a desktop: the drawing page copied to the
// display page, converted through the palette, uploaded and scaled letterboxed into a window 1, 2
// or 3 times the frame's size, through SDL's software renderer on its dummy video driver (asked
// for explicitly, so no display is opened), and handed to the window system (the dummy driver's
// window surface update). Each frame differs from the last in a pixel of every eighth row, all
// across the frame, so that no part of the comparison with the frame shown or of the
// conversion may be skipped. Beside them, a plain palette loop over a frame of the same size, the
// yardstick of a present at 1x.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "bench/bench_state.h"
#include "platform/backend/backend_internal.h"
#include "platform/vfx/vfx.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct PresentScene {
    VfxWindow page = VfxCreateWindow(kWidth, kHeight);
    VfxWindow display = VfxCreateWindow(kWidth, kHeight);
    VfxPane pagePane = VfxCreatePane(page, 0, 0, kWidth - 1, kHeight - 1);
    VfxPane displayPane = VfxCreatePane(display, 0, 0, kWidth - 1, kHeight - 1);
    uint8_t* pixels = VfxWindowPixels(page, nullptr, nullptr, nullptr);
    bool ready = false;

    explicit PresentScene(int scale) {
        // Over whatever the environment asks for: the figures are the software renderer's.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        if (!pixels || !backend::detail::SdlEnsureVideo(false)) return;
        if (!backend::detail::SdlOpenWindow("bench", kWidth * scale, kHeight * scale, false))
            return;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = uint8_t((x / 7 + y / 5) * 3);
        for (int i = 0; i < 256; ++i) {
            const uint8_t rgb[3] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)};
            VfxSetPaletteEntry(i, rgb, 0);
        }
        ready = true;
    }
    ~PresentScene() {
        backend::detail::SdlCloseWindow();
        VfxDestroyPane(displayPane);
        VfxDestroyPane(pagePane);
        VfxDestroyWindow(display);
        VfxDestroyWindow(page);
    }
    PresentScene(const PresentScene&) = delete;
    PresentScene& operator=(const PresentScene&) = delete;

    void Present(int frame) {
        pixels = VfxWindowPixels(page, nullptr, nullptr, nullptr); // drawn on again
        for (int y = frame % 8; y < kHeight; y += 8)
            pixels[y * kWidth + (frame * 13 + y * 7) % kWidth] ^= 0x55;
        VfxCopyPane(pagePane, 0, 0, displayPane, 0, 0, -1);
        int width, height, pitch;
        const uint8_t* shown = VfxWindowPixels(display, &width, &height, &pitch);
        backend::detail::SdlPresent(shown, width, height, pitch, VfxCurrentPalette());
    }
};

void BM_PresentFrame(benchmark::State& state) {
    PresentScene scene(int(state.range(0)));
    if (!scene.ready) return state.SkipWithError("SDL's dummy video driver did not start");
    int frame = 0;
    for (auto _ : state) scene.Present(frame++);
}
BENCHMARK(BM_PresentFrame)->ArgName("scale")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Our part of a present alone: the frame converted through the palette and scaled into an output
// 1, 2 or 3 times its size.
void BM_ScaleFrame(benchmark::State& state) {
    const int scale = int(state.range(0));
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint8_t(i * 7 / 5);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | uint32_t(i * 0x010203);
    std::vector<uint32_t> out(size_t(kWidth * scale) * size_t(kHeight * scale));
    for (auto _ : state) {
        backend::detail::ScaleFrameNearest(frame.data(), kWidth, kHeight, kWidth, colours,
                                           out.data(), kWidth * scale, kHeight * scale,
                                           kWidth * scale * 4);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ScaleFrame)->ArgName("scale")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The least a present at 1x can cost: every pixel of the frame through the palette, one plain
// loop.
void BM_PlainPaletteLoop(benchmark::State& state) {
    std::vector<uint8_t> frame(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint8_t(i * 7 / 5);
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | uint32_t(i * 0x010203);
    std::vector<uint32_t> out(frame.size());
    for (auto _ : state) {
        const uint8_t* from = frame.data();
        uint32_t* to = out.data();
        for (size_t i = 0; i < frame.size(); ++i) to[i] = colours[from[i]];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainPaletteLoop)->Unit(benchmark::kMillisecond);

} // namespace
