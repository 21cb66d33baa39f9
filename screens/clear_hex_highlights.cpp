// Hex highlights (see clear_hex_highlights.h).
#include "screens/clear_hex_highlights.h"

// Not built yet. No highlights are drawn, so there are none to clear.
void ClearHexHighlights() {}
