// Entry point of the game program: the game's own start is WinMain (shell/startup.h).
#include "platform/backend/backend.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    // The game waits for a player: headless, it needs a script of input before anything starts.
    backend::RequireInput();
    char empty[] = "";
    char* commandLine = argc > 1 ? argv[1] : empty;
    return WinMain(nullptr, nullptr, commandLine, 1);
}
