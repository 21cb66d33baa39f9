// Unit art drawn by the kit: a 160 x 80 side-view picture "game data/pictures/pm%05d.lbm" for every
// catalogue type, and the map sprites in "game data/graphics/icon%04d.shp". A type's map icon is
// the sprite id of its hull (icon file x 100 + frame, three facing frames a group: up, side, down);
// the winter and desert icons are the same frame of the next two files, and a turreted kind's
// turret is the same frame three files on (KitIconTurretSprite), which is what the game's icon
// frame table gives for the icon.
#pragma once

#include "tools/datakit/oob_catalogue.h"
#include "tools/datakit/side_views.h"

constexpr int ICON_FILE_SUMMER = 1;
constexpr int ICON_FILE_WINTER = 2;
constexpr int ICON_FILE_DESERT = 3;
constexpr int ICON_TURRET_FILES = 3; // turret file = hull file + 3

// Map icons of a type: summer, winter, desert.
int KitUnitIcon(const KitTypeRec& t);
int KitUnitWinterIcon(const KitTypeRec& t);
int KitUnitDesertIcon(const KitTypeRec& t);
// The turret sprite of an icon, -1 when its kind has no turret.
int KitIconTurretSprite(int icon);

// The art kind (ArtKind) a type is drawn as: its "art=" name, else its class's.
int KitArtKindOf(const KitTypeRec& t);
