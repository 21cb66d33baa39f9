// libFuzzer target for the pager's texts: each input is a help text of the game folder, paged
// through from its start as the help screen pages (every page's start kept for going back), in a
// wide pane and in one narrower than a word.
#include <cstdint>

#include "shell/text_pager.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    if (!fuzz::PutGameFile("game data/text/help001.txt", data, size)) return 0;
    struct {
        int x0, y0, x1, y1;
    } const panes[] = {{10, 20, 400, 300}, {10, 20, 22, 60}};
    for (const auto& p : panes) {
        int32_t start = 0;
        for (int page = 0; page < 64 && start >= 0 && start != TEXT_PAGE_END; ++page) {
            const int32_t next =
                ShowTextFile("game data/text/help001.txt", p.x0, p.y0, p.x1, p.y1, 0, start);
            if (next == start) break; // a page that shows nothing
            start = next;
        }
    }
    return 0;
}
