// The fuzz targets' game start (fuzz_game.h): the same calls the game's start-up makes, in its
// order, without the files a target does not read.
#include "tools/fuzz/fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "gamedata/data_paths.h"
#include "gamedata/save_container.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "platform/sal/sal.h"
#include "platform/vfx/font_format.h"
#include "platform/vfx/shape_file.h"
#include "shell/button_sheets.h"
#include "shell/game_heap.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/window_proc.h"

namespace fuzz {

namespace {

// Empty until Start has made the folder, which RemoveFolder takes as the sign that there is
// nothing to delete.
std::string gFolder;

void RemoveFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed delete through its argument instead of throwing,
    // which would end the process from inside an exit handler.
    if (!gFolder.empty()) std::filesystem::remove_all(gFolder, ignored);
}

// Printable characters as solid blocks 5 wide and 9 tall; the colour tables make 1 transparent.
std::vector<uint8_t> BlockFont() {
    // Room for the header comes first, so image.size() is already each glyph's offset from the
    // start of the file. Character 32 starts at FONT_HEADER_BYTES and 33 starts 45 bytes later, as
    // a glyph is 5 x 9 bytes.
    std::vector<uint8_t> image(FONT_HEADER_BYTES);
    FontHeaderRec header{};
    std::memcpy(header.magic, FONT_MAGIC, 4);
    header.height = 9;
    header.background = 1;
    for (int c = 32; c < 127; c++) {
        header.glyphs[c] = {5, (uint32_t)image.size()};
        // The fifth column takes the background value 1, which leaves a one-pixel gap between
        // neighbouring blocks.
        for (int i = 0; i < 5 * 9; i++) image.push_back(i % 5 == 4 ? 1 : FONT_PIXEL_INK);
    }
    header.imageBytes = (uint32_t)image.size();
    // Copied in last, because the glyph offsets and imageBytes are known only once every pixel is
    // appended.
    std::memcpy(image.data(), &header, sizeof header);
    return image;
}

bool Start() {
    setenv("KORVAN_BACKEND", "headless", 1);
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/korvan-fuzz-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
    // string.
    if (!mkdtemp(pattern.data())) return false;
    gFolder = pattern;
    // Registered after gFolder was constructed, so it runs before that string is destroyed.
    std::atexit(RemoveFolder);
    paths::SetGameRoot(gFolder);
    if (!InitGameHeap(40'000'000)) return false;
    if (!SalStartup(nullptr, "fuzz", 0, nullptr)) return false;
    WNDCLASSEXA wc{};
    wc.cbSize = WNDCLASSEXA_GAME_SIZE;
    wc.lpfnWndProc = GameWindowProc;
    wc.lpszClassName = "fuzz";
    gMainWindow = SalCreateMainWindow(&wc);
    if (!gMainWindow) return false;
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    if (SetDisplayMode(0) != 1) return false;
    for (int slot = 0; slot < PANE_SLOT_COUNT; slot++) {
        const PaneRectRec& r = gPaneRects[slot];
        // The rectangles' right and bottom edges lie one past the last pixel, while the clips
        // include theirs: x1 = 640 becomes 639.
        gPaneClips[slot] = {gDrawWindow, r.x0, r.y0, r.x1 - 1, r.y1 - 1};
    }
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++) {
        std::memset(gColourTables[t], 0, 256);
        // Entry 1 matches the background value BlockFont writes; change the two together.
        gColourTables[t][1] = 255;
    }
    ResetTextColours();
    // Static because the text code goes on using these bytes after Start returns.
    static const std::vector<uint8_t> font = BlockFont();
    SetTextFont(font.data());
    return true;
}

} // namespace

bool StartGame() {
    // A failed start is remembered too: later inputs get false at once and Start is not tried
    // again.
    static const bool started = Start();
    return started;
}

// A plain write: the flush to disk of an atomic write would cost most of each run's time.
bool PutGameFile(const char* gamePath, const uint8_t* data, size_t size) {
    FILE* f = paths::OpenGameFile(gamePath, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose comes first in the test so that the file is closed even after a short write, and an
    // error while flushing also counts as failure. An empty input gives an empty file and true.
    return std::fclose(f) == 0 && ok;
}

void StartInput() {
    headless::ClearLogs();
}

namespace {

// A plain 8 x 8 face: every frame of a sheet reads as a button of that size.
std::vector<uint8_t> PlainSheet(int frames) {
    std::vector<uint8_t> shape(sizeof(ShapeHeaderRec));
    const ShapeHeaderRec h{8, 8, 0, 0};
    std::memcpy(shape.data(), &h, sizeof h);
    for (int row = 0; row < 8; row++) {
        const uint8_t bytes[] = {10, 0, 0, 8, 6, 6, 6, 6, 6, 6, 6, 6};
        shape.insert(shape.end(), bytes, bytes + sizeof bytes);
    }
    return BuildShapeTable(std::vector<std::vector<uint8_t>>((size_t)frames, shape));
}

// The sheets must be on disk before the LoadGraphicsFile calls below read them back.
bool PutSheets() {
    for (const ButtonSheetRec& sheet : kButtonSheets) {
        const std::vector<uint8_t> table = PlainSheet(ButtonSheetFramesUsed(sheet.name));
        const std::string path = std::string("game data/graphics/") + sheet.name;
        if (!PutGameFile(path.c_str(), table.data(), table.size())) return false;
    }
    gMenuButtonShapes = static_cast<uint8_t*>(LoadGraphicsFile("menubut1.shp"));
    gMenuButtonShapes2 = static_cast<uint8_t*>(LoadGraphicsFile("menubut2.shp"));
    gMenuButtonShapes3 = static_cast<uint8_t*>(LoadGraphicsFile("menubut3.shp"));
    gActionMenuShapes = static_cast<uint8_t*>(LoadGraphicsFile("actmenu.shp"));
    gPzbutShapes = static_cast<uint8_t*>(LoadGraphicsFile("pzbut.shp"));
    return gMenuButtonShapes && gActionMenuShapes;
}

} // namespace

bool PutButtonSheets() {
    static const bool put = PutSheets();
    return put;
}

// Rows go out in table order without separators, so two copies can be compared byte for byte.
void CopyGameTables(std::vector<uint8_t>* out) {
    out->clear();
    for (const SaveBlockEntryRec& row : gSaveBlockTable) {
        if (row.id == 0 || row.size <= 0 || !row.data) continue;
        const auto* bytes = static_cast<const uint8_t*>(row.data);
        out->insert(out->end(), bytes, bytes + row.size);
    }
}

void Expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", what);
    // libFuzzer treats the abort as a crash and saves the input that caused it.
    std::abort();
}

void ExpectHeapAsBefore(int32_t before) {
    const int32_t now = GameHeapUsedBytes();
    // Using less than before is accepted; only growth fails, so 1000 bytes before and 1040 now
    // reports 40.
    if (now <= before) return;
    std::fprintf(stderr, "the game heap kept %d bytes more after this input\n", now - before);
    std::abort();
}

} // namespace fuzz
