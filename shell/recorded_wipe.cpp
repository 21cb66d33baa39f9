// The recorded pane wipe.
#include "shell/recorded_wipe.h"

// Not built yet. Wipes the pane; nothing is recorded.
void WipePaneRecorded(VfxPane pane, int colour) {
    if (pane) VfxWipePane(pane, colour);
}
