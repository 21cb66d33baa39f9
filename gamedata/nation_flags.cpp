// Nation flag pictures. Weak, so that the flag tables' own definition takes its place.
#include "gamedata/nation_flags.h"

// Not built yet. Every nation shows the first picture of each sheet.
__attribute__((weak)) uint16_t GetNationFlagIcon(int, int kind) {
    return kind >= FLAG_KIND_CHOICE && kind <= FLAG_KIND_EMBLEM ? 0 : 65535;
}
