// Nation flag pictures.
#include "gamedata/nation_flags.h"

// Not built yet. Every nation shows the first picture of each sheet.
uint16_t GetNationFlagIcon(int, int kind) {
    return kind >= FLAG_KIND_CHOICE && kind <= FLAG_KIND_EMBLEM ? 0 : 65535;
}
