// ShowErrorBox: the palette cycling stops while the box is up, so the box's colours hold still,
// and starts again once it is closed.
#include "shell/error_box.h"

#include "platform/win32/win32.h"
#include "shell/startup.h"
#include "shell/startup_timers.h"

void ShowErrorBox(const char* caption, const char* text) {
    bool wasCycling = gPaletteCycling != 0;
    if (wasCycling) StopPaletteCycling();
    MessageBoxA(gMainWindow, text, caption, MB_ICONERROR);
    if (wasCycling) StartPaletteCycling();
}
