// The PBEM security menu (see security_menu.h).
#include "battle/security_menu.h"

// Not built yet. No password is ever set.
void RunSecurityMenu(int) {}

// Not built yet. Every side passes.
bool CheckPlayerPassword(int) {
    return true;
}

// Not built yet. No password is entered: a tournament save is aborted, and a marked game goes on.
bool SetPlayer2InitialPassword(int mode) {
    return mode != 0;
}
