// The sprite files whose numbers the rules fix, written as "game data/graphics/icon%04d.shp":
// infantry figures by side style (files 10..13 and 55), gun crews (28..31 and 56), obstacles,
// craters and wrecks (14), effects (15 and 64), markers (18), parachutes (21); and the shot
// pictures "game data/graphics/anim0000.shp".
#include "tools/datakit/sprites_files.h"

#include <cstdio>

#include "platform/vfx/shape_file.h"
#include "tools/datakit/products.h"
#include "tools/datakit/sprites_art.h"

// Figure and crew files by side style 0..4.
static constexpr int kFigureFiles[5] = {10, 11, 12, 13, 55};
// Parallel to kFigureFiles: BuildSpriteFile walks both with one index and passes it on as the
// style, so entry 4 of each (55 and 56) is drawn in kStyles[4].
static constexpr int kCrewFiles[5] = {28, 29, 30, 31, 56};

struct SpriteFileRec {
    int file;
    int frames;
};
static constexpr SpriteFileRec kMarkerFiles[] = {{14, 92}, {18, 19}, {21, 33}};
// The counts end where the last sequence in kSequences does: 74 + 13 = 87 and 15 + 30 = 45. Frames
// between sequences, such as 39..47 of file 15, are still written, with nothing drawn, so later
// frames keep their numbers.
static constexpr SpriteFileRec kEffectFiles[] = {{15, 87}, {64, 45}};

std::string IconFileName(int file) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/graphics/icon%04d.shp", file);
    return name;
}

// Calls draw for 0..frames-1 in order, so a shape's place in the table is its frame number.
template <class Draw> static std::vector<uint8_t> BuildFile(int frames, Draw draw) {
    std::vector<std::vector<uint8_t>> shapes;
    for (int f = 0; f < frames; ++f) shapes.push_back(EncodeKitImage(draw(f)));
    return BuildShapeTable(shapes);
}

std::vector<uint8_t> BuildSpriteFile(int file) {
    for (int style = 0; style < 5; ++style) {
        // 63 frames are 21 groups of three facings, the last starting at frame 60.
        if (file == kFigureFiles[style])
            return BuildFile(63, [&](int f) { return DrawFigureFrame(style, f); });
        // Four crew sizes in three facings each.
        if (file == kCrewFiles[style])
            return BuildFile(12, [&](int f) { return DrawCrewFrame(style, f); });
    }
    for (const SpriteFileRec& m : kMarkerFiles) {
        if (file == m.file)
            return BuildFile(m.frames, [&](int f) { return DrawMarkerFrame(file, f); });
    }
    for (const SpriteFileRec& e : kEffectFiles) {
        if (file == e.file)
            return BuildFile(e.frames, [&](int f) { return DrawEffectFrame(file, f); });
    }
    // A number in none of the tables gives an empty vector.
    return {};
}

// Gathered from the same tables BuildSpriteFile searches, so each number listed here has a drawing
// function.
std::vector<int> KitSpriteFiles() {
    std::vector<int> files(std::begin(kFigureFiles), std::end(kFigureFiles));
    files.insert(files.end(), std::begin(kCrewFiles), std::end(kCrewFiles));
    for (const SpriteFileRec& m : kMarkerFiles) files.push_back(m.file);
    for (const SpriteFileRec& e : kEffectFiles) files.push_back(e.file);
    return files;
}

void WriteSpriteFiles(const KitOutput& out) {
    for (int file : KitSpriteFiles()) WriteKitFile(out, IconFileName(file), BuildSpriteFile(file));
    WriteKitFile(out, "game data/graphics/anim0000.shp", BuildFile(3, DrawShotFrame));
}
