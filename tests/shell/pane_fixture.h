// A started game on the headless backend for the pane slot, picture and panel tests, with helpers
// to read the drawing page and to make block shapes.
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
#include "tests/fixtures/display.h"
#include "tests/fixtures/start_up_files.h"

class PaneTest : public GameDisplayTest {
protected:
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
