// libFuzzer target for fonts: each input is a font file read and checked as the start-up reads
// its fonts; a font it takes is then used as the text font: measured, printed plainly, centred,
// on a background, in fixed width, and for a page of the text pager.
#include <cstdint>

#include "shell/game_heap.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    const int32_t heapBefore = GameHeapUsedBytes();
    static const bool page = [] {
        static const char text[] = "A page of help text,* in words long and short**for the pager.";
        return fuzz::PutGameFile("game data/text/help000.txt", (const uint8_t*)text,
                                 sizeof text - 1);
    }();
    if (!fuzz::PutGameFile("game data/fonts/qvfont4.dat", data, size)) return 0;
    uint8_t* font = ReadFontFile("game data/fonts/qvfont4.dat");
    if (!font) {
        fuzz::ExpectHeapAsBefore(heapBefore); // a refused font is given back
        return 0;
    }
    const uint8_t* kept = gCurrentFont;
    SetTextFont(font);
    gCurrentTextPane = PANE_SLOT_FULL;
    TextPixelWidth("Wide and narrow: W i l \x7f\xc8");
    PrintTextAt(5, 5, "Turn %d of %d\nsecond line", 3, 20);
    PrintTextCentred(100, 100, 300, 130, "%s", "Centred");
    gTextBackColour = 3;
    gFixedWidthText = 1;
    PrintTextAt(600, 460, "%s", "At the edge \t\x80\xff");
    gTextBackColour = -1;
    gFixedWidthText = 0;
    if (page) ShowTextFile("game data/text/help000.txt", 10, 10, 200, 300, 0, 0);
    SetTextFont(kept);
    GameHeapFree(font);
    fuzz::ExpectHeapAsBefore(heapBefore);
    return 0;
}
