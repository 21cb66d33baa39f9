// The scenes of the phase menus and save lists, "game data/pictures/pm11211.lbm" to
// "pm11485.lbm": each the side view of a catalogue type, spread over the catalogue so that
// neighbouring pictures show different kinds; and the battle result texts the battle report
// shows, "scenarios/scendd.txt" .. "scendv.txt", copied from data/results.
#include <cstdio>
#include <string>

#include "battle/phase_menus.h"
#include "platform/vfx/ilbm_write.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/oob_catalogue.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/products.h"
#include "tools/datakit/unit_art.h"

namespace {

constexpr const char* kResultTexts[] = {"scendd.txt", "scenmd.txt", "scendrw.txt", "scenmv.txt",
                                        "scendv.txt"};

} // namespace

void WritePhaseScenes(const KitOutput& out) {
    const KitCatalogueRec* cat = KitCatalogue(out);
    if (!cat || cat->types.empty()) return;
    const size_t n = cat->types.size();
    for (int picture = PHASE_MENU_FIRST_PICTURE; picture <= PHASE_MENU_LAST_PICTURE; ++picture) {
        const size_t k = static_cast<size_t>(picture - PHASE_MENU_FIRST_PICTURE);
        const KitTypeRec& type = cat->types[(k * 37) % n];
        KitCanvas c = OpenCanvas(KIT_PICTURE_W, KIT_PICTURE_H);
        DrawKitSideView(c, *cat, type);
        const std::vector<uint8_t> px = KitPicturePixels(c);
        CloseCanvas(&c);
        char name[64];
        std::snprintf(name, sizeof name, "game data/pictures/pm%05d.lbm", picture);
        WriteKitFile(out, name,
                     EncodeIlbmPbm(px.data(), KIT_PICTURE_W, KIT_PICTURE_H, KitPalette()));
    }
    for (const char* file : kResultTexts) {
        std::string text;
        if (!ReadKitSource(out, std::string("results/") + file, &text)) return;
        WriteKitText(out, std::string("scenarios/") + file, text);
    }
}
