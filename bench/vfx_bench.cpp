// Speed of the drawing library's two heaviest paths: a 1024 x 768 frame through the palette (the
// hand-over to the headless backend and the plain palette conversion of the SDL2 backend, without
// a display; present_bench.cpp measures the whole way into a window) and covering the whole frame
// with 32 x 32 terrain-sized shapes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/backend/backend_internal.h"
#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768, kTile = 32;

// The benchmarks never open a display.
const int kHeadless = setenv("KORVAN_BACKEND", "headless", 0);

struct Page {
    VfxWindow window = VfxCreateWindow(kWidth, kHeight);
    VfxPane pane = VfxCreatePane(window, 0, 0, kWidth - 1, kHeight - 1);
    ~Page() {
        VfxDestroyPane(pane);
        VfxDestroyWindow(window);
    }
};

void BM_ConvertFrame(benchmark::State& state) {
    (void)kHeadless;
    Page page;
    uint8_t* px = VfxWindowPixels(page.window, nullptr, nullptr, nullptr);
    for (int i = 0; i < kWidth * kHeight; ++i) px[i] = uint8_t(i * 7);
    for (int i = 0; i < 256; ++i) {
        const uint8_t rgb[3] = {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)};
        VfxSetPaletteEntry(i, rgb, 0);
    }
    std::vector<uint32_t> argb(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        VfxLockWindow(page.window, 1);
        VfxUnlockWindow(page.window, 1);
        backend::detail::FrameToArgb(px, kWidth, kHeight, kWidth, VfxCurrentPalette(), argb.data());
        benchmark::DoNotOptimize(argb.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertFrame)->Unit(benchmark::kMillisecond);

// A table of 16 tiles like terrain: opaque with transparent corners cut off diagonally.
std::vector<uint8_t> TerrainTable() {
    Page scratch;
    VfxPaneRec tile{scratch.window, 0, 0, kTile - 1, kTile - 1};
    std::vector<std::vector<uint8_t>> shapes;
    for (int k = 0; k < 16; ++k) {
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                bool corner = x + y < 6 || (kTile - 1 - x) + y < 6;
                VfxWritePixel(&tile, x, y, corner ? 255 : 16 + (x * 3 + y * 5 + k) % 96);
            }
        }
        std::vector<uint8_t> shape(size_t(VfxMakeShapeFromPane(&tile, 255, 0, 0, nullptr)));
        VfxMakeShapeFromPane(&tile, 255, 0, 0, shape.data());
        shapes.push_back(shape);
    }
    return BuildShapeTable(shapes);
}

void BM_DrawTerrainScreen(benchmark::State& state) {
    Page page;
    std::vector<uint8_t> table = TerrainTable();
    VfxRegisterImageBytes(table.data(), table.size());
    for (auto _ : state) {
        int k = 0;
        for (int y = 0; y < kHeight; y += kTile) {
            for (int x = 0; x < kWidth; x += kTile)
                VfxDrawShape(page.pane, table.data(), k++ % 16, x, y);
        }
        benchmark::ClobberMemory();
    }
    VfxForgetImageBytes(table.data());
    state.SetItemsProcessed(state.iterations() * (kWidth / kTile) * (kHeight / kTile));
}
BENCHMARK(BM_DrawTerrainScreen)->Unit(benchmark::kMillisecond);

} // namespace
