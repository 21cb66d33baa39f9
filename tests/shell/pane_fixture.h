// A started game on the headless backend for the pane slot, picture and panel tests: the start-up
// files, the game data (heap, resource cache, fonts) and the screen surfaces at a chosen size.
#pragma once

#include <string>
#include <vector>

#include "platform/vfx/shape_file.h"
#include "platform/vfx/vfx.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "tests/shell/headless_window.h"
#include "tests/shell/start_up_folder.h"

class PaneTest : public HeadlessWindowTest {
protected:
    void SetUp() override {
        HeadlessWindowTest::SetUp();
        start_up_folder::Write(root);
        UseLargeFont = 0;
        StartUpGameData();
    }
    void TearDown() override {
        ReleaseScreenSurfaces();
        FreeGameData();
        FreeResourceCache();
        gRequestedWidth = gScreenWidth = 640;
        gRequestedHeight = gScreenHeight = 480;
        HeadlessWindowTest::TearDown();
    }
    // The display at width x height, its layout and surfaces made as the start-up makes them.
    void OpenScreen(int width, int height) {
        gRequestedWidth = width;
        gRequestedHeight = height;
        ASSERT_EQ(SetDisplayMode(0), 1);
        ASSERT_EQ(gScreenWidth, width);
        ASSERT_EQ(gScreenHeight, height);
    }
    static int PagePixel(int x, int y) { return VfxReadPixel(gDrawPane, x, y); }

    // A shape table whose shape n is a solid w x h block of colours[n], origin at its top-left.
    static std::vector<uint8_t> BlockShapes(const std::vector<int>& colours, int w, int h) {
        VfxWindow window = VfxCreateWindow(w, h);
        VfxPane pane = VfxCreatePane(window, 0, 0, w - 1, h - 1);
        std::vector<std::vector<uint8_t>> shapes;
        for (int colour : colours) {
            VfxWipePane(pane, colour);
            std::vector<uint8_t> shape(VfxMakeShapeFromPane(pane, 255, 0, 0, nullptr));
            VfxMakeShapeFromPane(pane, 255, 0, 0, shape.data());
            shapes.push_back(shape);
        }
        VfxDestroyPane(pane);
        VfxDestroyWindow(window);
        return BuildShapeTable(shapes);
    }
};
