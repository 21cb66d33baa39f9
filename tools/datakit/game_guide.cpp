// The game manual "game notes/korvanguide.htm" that the launcher's Help tab opens, copied from
// data/manual.
#include <string>

#include "tools/datakit/products.h"

void WriteGameGuide(const KitOutput& out) {
    std::string text;
    if (!ReadKitSource(out, "manual/korvanguide.htm", &text)) return;
    WriteKitText(out, "game notes/korvanguide.htm", text);
}
