// The whole game folder in one call: the folders the programs write into, then every product
// of the kit in a fixed order.
#include "tools/datakit/kit_scenarios.h"
#include "tools/datakit/products.h"

// Folders the four programs save into; they must exist before the first save.
static constexpr const char* kWritableFolders[] = {
    "saved games", "scenarios", "maps", "campaigns", "pbem games", "tournaments",
};

void WriteWritableFolders(const KitOutput& out) {
    for (const char* folder : kWritableFolders) MakeKitFolder(out, folder);
}

void WriteGameFolder(const KitOutput& out) {
    WriteWritableFolders(out);
    WritePalette(out);
    WriteCycleTable(out);
    WriteFonts(out);
    WriteInterfaceShapes(out);
    WriteBackgrounds(out);
    WriteBattleShapes(out);
    WriteBatbutShapes(out);
    WriteOrderButtons(out);
    WriteCursors(out);
    WriteSplash(out);
    WriteLeaderNames(out);
    WriteRankNames(out);
    WriteSettingsFile(out);
    WriteSounds(out);
    WriteHelpPages(out);
    WriteFormationTexts(out);
    WriteTerrainFiles(out);
    WriteSpriteFiles(out);
    WriteOobSets(out);
    WritePickLists(out);
    WriteUnitArt(out);
    WriteFlagIcons(out);
    WriteTabPictures(out);
    WriteTrovikNames(out);
    WriteGameGuide(out);
    WritePhaseScenes(out);
    WriteDemoMaps(out);
    WriteKitScenarios(out); // after the order-of-battle files the purchase reads
    WriteMenuShapes(out);
    WriteEndQuotes(out);
}
