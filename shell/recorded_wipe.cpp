// The recorded pane wipe. Weak, so that the recorder's own definition takes its place.
#include "shell/recorded_wipe.h"

// Not built yet. Wipes the pane; nothing is recorded.
__attribute__((weak)) void WipePaneRecorded(VfxPane pane, int colour) {
    if (pane) VfxWipePane(pane, colour);
}
