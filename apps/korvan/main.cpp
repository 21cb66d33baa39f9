// Entry point of the game program until its start-up is built.
#include <cstdio>

int main() {
    std::puts("korvan: the game's start-up is not built yet (see README, Not built yet).");
    return 0;
}
