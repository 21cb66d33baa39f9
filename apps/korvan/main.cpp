// Entry point of the game program: the game's own start is WinMain (shell/startup.h).
#include <cstdlib>

#include "platform/backend/backend.h"
#include "shell/startup.h"
#include "shell/text_layout_check.h"

int main(int argc, char** argv) {
    // The game waits for a player: headless, it needs a script of input before anything starts.
    backend::RequireInput();
    // KORVAN_CHECK_TEXTS=1 names on stderr each text that runs into another or past its pane.
    if (const char* check = std::getenv("KORVAN_CHECK_TEXTS"); check && *check == '1')
        StartTextLayoutCheck(true);
    char empty[] = "";
    char* commandLine = argc > 1 ? argv[1] : empty;
    return WinMain(nullptr, nullptr, commandLine, 1);
}
