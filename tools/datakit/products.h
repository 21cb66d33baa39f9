// The products of the data kit, one file each: every function writes its files below the
// output folder. WriteGameFolder writes them all, in a fixed order, and is what the datakit
// program and the tests run.
#pragma once

#include "tools/datakit/kit_output.h"

void WriteGameFolder(const KitOutput& out);

void WriteWritableFolders(const KitOutput& out); // saved games, scenarios, maps, ...
void WritePalette(const KitOutput& out);         // palette.cpp
void WriteCycleTable(const KitOutput& out);      // cycle_table.cpp
void WriteFonts(const KitOutput& out);           // fonts.cpp
void WriteInterfaceShapes(const KitOutput& out); // interface_shapes.cpp
void WriteCursors(const KitOutput& out);         // cursors.cpp: the three cursors and the icon
void WriteSplash(const KitOutput& out);          // splash.cpp
void WriteLeaderNames(const KitOutput& out);     // names.cpp
void WriteRankNames(const KitOutput& out);       // ranks.cpp
void WriteSettingsFile(const KitOutput& out);    // settings_file.cpp
void WriteSounds(const KitOutput& out);          // sounds.cpp
void WriteHelpPages(const KitOutput& out);       // help_pages.cpp: game data/text/help%03d.txt
void WriteTerrainFiles(const KitOutput& out);    // terrain_files.cpp: ter00z4.shp .. ter96z4.shp
void WriteSpriteFiles(const KitOutput& out);     // sprites_files.cpp: figures, markers, effects
void WriteBackgrounds(const KitOutput& out);     // backgrounds.cpp: background.shp, biglcd*.shp
void WriteBattleShapes(const KitOutput& out);    // battle_shapes.cpp
void WriteBatbutShapes(const KitOutput& out);    // batbut_shapes.cpp
void WriteFormationTexts(const KitOutput& out);  // formation_texts.cpp
void WriteOrderButtons(const KitOutput& out);    // order_buttons.cpp: "newbut.shp"
void WriteOobSets(const KitOutput& out);         // oob_sets.cpp: game data/oobs, its two sets
void WritePickLists(const KitOutput& out);       // picklists.cpp: game data/picklists/
void WriteUnitArt(const KitOutput& out);         // unit_art.cpp: unit pictures and map icons
void WriteFlagIcons(const KitOutput& out);       // flags.cpp: emblems and the small map flags
void WriteTabPictures(const KitOutput& out);     // tab_pictures.cpp: the launcher's jyrpic*.jpg
void WriteTrovikNames(const KitOutput& out);     // trovik_names.cpp: trovik/tkkrv.ini
void WriteGameGuide(const KitOutput& out);       // game_guide.cpp: game notes/korvanguide.htm
void WriteMenuShapes(const KitOutput& out);      // menu_shapes.cpp: krvopen.shp, pref.shp
void WriteEndQuotes(const KitOutput& out);       // menu_shapes.cpp: game data/text/endquote*.txt
void WritePhaseScenes(const KitOutput& out); // phase_scenes.cpp: phase-menu scenes, result texts
void WriteDemoMaps(const KitOutput& out);    // demo_maps.cpp: maps/qvmap90.dat .. qvmap95.dat
