// "batbut.shp", the button sheet of the purchase screens: frame 5 the class group, DONE and EXIT
// buttons, frame 36 the formation screen's Information and Unit Data (side by side, left of its
// list), frame 40 the template list and the side buttons, four states each; the frames between
// are small plain faces no screen draws.
#include "platform/vfx/shape_file.h"
#include "tools/datakit/interface_frames.h"
#include "tools/datakit/products.h"

constexpr int BATBUT_FRAMES = 45;

static constexpr KitFrameRec kBatbutButtons[] = {
    {5, 4, 95, 24, SYM_NONE, nullptr},   // ARMOUR .. MISC, DONE, EXIT
    {36, 4, 112, 13, SYM_NONE, nullptr}, // Information, Unit Data
    {40, 4, 150, 13, SYM_NONE, nullptr}, // templates, support mode, map, encyclopaedia, pages
};
static constexpr KitShapeFileRec kBatbutFile = {"batbut.shp",
                                                BATBUT_FRAMES,
                                                16,
                                                16,
                                                1,
                                                kBatbutButtons,
                                                sizeof kBatbutButtons / sizeof kBatbutButtons[0]};

void WriteBatbutShapes(const KitOutput& out) {
    KitGlyphSet font;
    if (!RasteriseGlyphSet(KitFontSpecOf("font1.dat"), &font)) return;
    std::vector<std::vector<uint8_t>> shapes;
    for (int f = 0; f < BATBUT_FRAMES; ++f)
        shapes.push_back(DrawInterfaceFrame(kBatbutFile, f, font));
    WriteKitFile(out, "game data/graphics/batbut.shp", BuildShapeTable(shapes));
}
