// Entry point of the map editor: the game's start-up with the editor's program record.
#include "apps/hexforge/editor_program.h"
#include "platform/backend/backend.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    // Headless, the editor needs a script of input before anything starts.
    backend::RequireInput();
    char empty[] = "";
    char* commandLine = argc > 1 ? argv[1] : empty;
    return WinMain(nullptr, nullptr, commandLine, 1, kHexforgeProgram);
}
