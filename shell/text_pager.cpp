// The text pager's layout: a line is gathered byte by byte until it is as wide as the pane, then
// cut after its last whole word, which goes back to start the next line.
#include "shell/text_pager.h"

#include "gamedata/data_paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"

// Offsets must stay below TEXT_PAGE_END to be told from it.
constexpr int32_t kLargestTextFile = TEXT_PAGE_END - 1;

// One line from text[*pos] on, at most width pixels wide (a "*" counts as a full line), into
// line; *pos is left at the first byte of the next line.
static void GatherLine(const uint8_t* text, int32_t size, int32_t* pos, int width,
                       char (&line)[TEXT_LINE_BUFFER_SIZE]) {
    const int space = VfxGlyphWidth(gCurrentFont, ' ');
    int w = 0, n = 0;
    // The start of the last word (0: none after a space yet), or minus the place of the space
    // just stored, which no word has followed yet.
    int b = 0;
    bool lineEnded = false;
    while (*pos < size && w < width && !lineEnded && n < TEXT_LINE_BUFFER_SIZE - 1) {
        const uint8_t c = text[(*pos)++];
        if (c == '*') {
            lineEnded = true;
            b = n;
        } else if (c > 32) {
            const bool blank = c == '_' || (c == '.' && n > 0 && line[n - 1] == '.');
            line[n] = blank ? ' ' : (char)c;
            w += blank ? space : VfxGlyphWidth(gCurrentFont, (int)c);
            if (b < 0) b = n;
            n++;
        } else if (n > 0 && b >= 0) {
            line[n] = ' ';
            w += space;
            b = -n;
            n++;
        }
    }
    // The last word goes to the next line: it did not fit, or the file ended inside it. A word
    // wider than the whole pane (b 0) is cut at the pane's edge instead.
    if (b > 0) {
        *pos -= n - b;
        n = b;
    }
    line[n] = 0;
}

int32_t ShowTextFile(const char* path, int x0, int y0, int x1, int y1, int present, int32_t start) {
    const int32_t size = GetDataFileSize(path);
    if (size <= 0 || size > kLargestTextFile) return TEXT_PAGE_NO_FILE;
    auto* text = static_cast<uint8_t*>(ReadFileToBuffer(path, nullptr));
    if (!text) return TEXT_PAGE_NO_FILE;
    const TextStateRec saved = SaveTextState();
    SetPaneSlotRect(PANE_SLOT_PICTURE, x0, y0, x1 + 1, y1 + 1);
    gCurrentTextPane = PANE_SLOT_PICTURE;
    const int h = FontHeight(gCurrentFont);
    int32_t pos = start > 0 ? start : 0;
    static char line[TEXT_LINE_BUFFER_SIZE];
    for (int t = y0; pos < size && t + h < y1; t += h + 1) {
        GatherLine(text, size, &pos, x1 - x0 + 1, line);
        PrintTextCentred(-1, t - y0, x1 - x0, t + h - 1 - y0, "%s", line);
    }
    GameHeapFree(text);
    if (present) PumpAndPresentPane(PANE_SLOT_PICTURE);
    RestoreTextState(saved, TEXT_STATE_PANE);
    return pos >= size ? TEXT_PAGE_END : pos;
}
