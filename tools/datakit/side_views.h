// The side view of a unit type, drawn from the type's own figures: hull length and height from its
// size, class and armour, wheels or tracks, the turret's size and place, the gun's calibre as its
// thickness and length, sloped or boxy armour by era, launcher tubes, rotors, wings; soldiers with
// their own weapons and number. The paint follows the type's service start.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "tools/datakit/oob_catalogue.h"

struct KitCanvas;

constexpr int KIT_PICTURE_W = 160;
constexpr int KIT_PICTURE_H = 80;

// Paint schemes of the side views.
enum KitScheme : uint8_t {
    SCHEME_OLIVE,      // service start before 1960
    SCHEME_DARK_GREEN, // the 1960s
    SCHEME_CAMO_GREEN, // the 1970s and 1980s: three-tone camouflage
    SCHEME_CAMO_SAND,  // from 1990: sand and brown camouflage
    SCHEME_GREY,       // aircraft from 1960, boats
    SCHEME_SILVER,     // aircraft before 1960
};

// Everything the drawing of a type depends on, in the pixels it becomes. Two types with equal
// figures get equal pictures; two with different figures get different ones.
struct KitSideFigures {
    int kind = 0;
    int scheme = 0;
    int length = 0, height = 0;   // hull, in pixels
    int wheels = 0, tracked = 0;  // road wheels or axles
    int turretW = 0, turretH = 0; // 0: no turret
    int turretX = 0;              // turret centre from the hull's rear, in pixels
    int barrel = 0, bore = 0;     // gun length and thickness in pixels; 0: no gun
    int sloped = 0;               // 0 boxy, 1 sloped, 2 modern wedge
    int era = 0;                  // reactive armour blocks shown
    int tubes = 0;                // launcher tubes or missile rails
    int amphibious = 0;
    int men = 0, mgs = 0, launchers = 0, marksmen = 0; // foot units
    int machineGun = 0;                                // a roof or pintle gun on a vehicle
    auto operator<=>(const KitSideFigures&) const = default;
};

KitSideFigures KitSideViewFigures(const KitCatalogueRec& cat, const KitTypeRec& t);

// A type's side view on a 160 x 80 canvas (sky and ground included), and the canvas' pixels.
void DrawKitSideView(const KitCanvas& c, const KitCatalogueRec& cat, const KitTypeRec& t);
std::vector<uint8_t> KitPicturePixels(const KitCanvas& c);
