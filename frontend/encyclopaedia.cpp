// The encyclopaedia (see encyclopaedia.h).
#include "frontend/encyclopaedia.h"

// Not built yet. Returns at once.
void RunEncyclopaedia() {}
