// The faces of "newbut.shp" that the MAP EDIT, MAP GENERATOR and objectives screens show and no
// other screen names: a terrain button is a swatch of its ground's tones with a short caption, a
// command a plain face with its caption. order_buttons.cpp draws them.
#include "tools/datakit/map_edit_faces.h"

#include <iterator>

#include "maps/ground_types.h"
#include "tools/datakit/terrain_looks.h"

namespace {

// ground -1: a plain face. The ground names the look of the swatch (its tile file's tones).
constexpr MapEditFaceRec kFaces[] = {
    // Clear ground by season, and the contour clear of the second page.
    {315, 1, "CLR"},
    {946, 18, "CLR"},
    {420, 466, "SND"}, // desert clear and the beach hex share it
    {996, 383, "CLR"},
    {961, 30, "SWP"},
    {966, 333, "SWP"},
    {320, 10, "SWP"},
    {325, 5, "RGH"},
    {986, 22, "RGH"},
    {981, 32, "RGH"},
    {991, 366, "GRY"},
    {330, 9, "1"},
    {335, 9, "2"},
    {340, 9, ""}, // levels 3, 4, the top level and its "+": the buttons' own captions
    {350, 40, "WTR"},
    {1011, 431, "ICE"},
    {355, 17, "TRE"},
    {655, 53, "TRE"},
    {1056, 484, "GRS"},
    {956, 317, "FLD"},
    {185, 31, "FLD"},
    {360, 55, "WHT"},
    {971, 334, "RED"},
    {976, 350, "GRY"},
    {195, 214, "DRF"},
    {936, 285, "VOL"},
    {365, 9, "CRP"},
    {190, 153, "GRS"},
    {370, 1, "HGR"},
    {1001, 383, "HGR"},
    {941, 26, "SFT"},
    {1066, 518, "FOR"},
    {1046, 482, "BRK"},
    {1051, 483, "COB"},
    {1061, 500, "GRS"},
    {880, 230, "PDY"},
    {1006, 415, "STB"},
    {951, 301, "TIL"},
    {1021, 334, "RGH"},
    {885, 264, "IMP"},
    {620, 47, "PAV"},
    {895, 262, "ORC"},
    {1036, 450, "ERT"},
    {1041, 466, "SND"},
    {890, 246, "MUD"},
    {1071, 534, "ERT"},
    // Line tools over the ground they are laid on.
    {345, 1, "STR"},
    {1016, 18, "STR"},
    {560, 280, "HDG"},
    {565, 282, "TRN"},
    {395, 1, "RD"},
    {575, 1, "RLY"},
    {400, 1, "PVD"},
    {570, 1, "TRM"},
    // Commands.
    {425, -1, "DMG"},
    {430, -1, "DMG!"},
    {675, -1, "TXT"},
    {375, -1, "WB"},
    {380, -1, "SB"},
    {385, -1, "SPC"},
    {405, -1, "BCH"},
    {410, -1, "RIV"},
    {390, -1, "CTY"},
    {660, -1, "JNG"},
    {665, -1, "jng"},
    {625, -1, "FIL"},
    {630, -1, "RNG"},
    // The objectives editor's value and owner buttons.
    {640, -1, "+5"},
    {645, -1, "-5"},
    {650, -1, "OWN"},
};

} // namespace

const MapEditFaceRec* FindMapEditFace(int frame) {
    for (const MapEditFaceRec& f : kFaces)
        if (frame >= f.frame && frame < f.frame + 4) return &f;
    return nullptr;
}

bool MapEditFaceTones(const MapEditFaceRec& face, uint8_t tones[3]) {
    if (face.ground < 0) return false;
    const GroundTypeRec& row = GroundTypeRow(face.ground);
    const KitGroundLookRec& look = KitTerrainFile(row.tileFile).look;
    if (look.toneCount == 0) return false;
    for (int i = 0; i < 3; ++i) {
        const int t = look.toneCount == 1 ? 0 : i * (look.toneCount - 1) / 2;
        tones[i] = look.tones[t];
    }
    return true;
}

int MapEditFaceCount() {
    return static_cast<int>(std::size(kFaces));
}
