// The map sprites the game's rules name by number (icon file x 100 + frame): infantry figures by
// side style and strength, gun crews, craters, obstacles, emplacements, wrecks, mission and target
// markers, parachutes, explosion and launch effects, and the shot pictures of "anim0000.shp".
// Each function draws one frame with its origin at the body's centre; sprites_files.cpp lays the
// frames out in their files.
#pragma once

#include "tools/datakit/terrain_raster.h"

// A sprite-sized image, origin in the middle.
KitImageRec MakeSpriteImage(int side);

// The facing of frame f of a group of three: up the screen to the right (bearing 297), along +x
// (0) or down to the right (63), in radians; the map drawing mirrors them for the other facings.
double KitGroupFacing(int frame);

// sprites_figures.cpp. Style 0..4 is the side's figure style; frame is the frame in its file.
KitImageRec DrawFigureFrame(int style, int frame); // infantry files 10..13 and 55
KitImageRec DrawCrewFrame(int style, int frame);   // gun crews, files 28..31 and 56

// sprites_markers.cpp
KitImageRec DrawMarkerFrame(int file, int frame); // files 14, 18 and 21

// sprites_effects.cpp
KitImageRec DrawEffectFrame(int file, int frame); // files 15 and 64
KitImageRec DrawShotFrame(int frame);             // anim0000.shp: shell, tracer, missile
