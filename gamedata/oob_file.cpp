// The resident order-of-battle file.
#include "gamedata/oob_file.h"

int16_t gOobLoaded;
uint8_t gOobBuffer[OOB_FILE_BYTES];

// Not built yet. Records the nation as resident without reading its file.
uint8_t* LoadOobFile(int nation) {
    gOobLoaded = static_cast<int16_t>(nation);
    return gOobBuffer;
}
