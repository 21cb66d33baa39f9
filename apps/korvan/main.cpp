// Entry point of the game program: the game's own start is WinMain (shell/startup.h).
#include "shell/startup.h"

int main(int argc, char** argv) {
    char empty[] = "";
    char* commandLine = argc > 1 ? argv[1] : empty;
    return WinMain(nullptr, nullptr, commandLine, 1);
}
