// The helicopter classes (see helicopter_classes.h).
#include "frontend/helicopter_classes.h"

// Matches a fixed list of class numbers, so a class not listed counts as no helicopter.
bool IsHelicopterClass(uint8_t unitClass) {
    switch (unitClass) {
    case 53:
    case 203:
    case 204:
    case 205:
    case 221:
    case 222:
        return true;
    default:
        return false;
    }
}
