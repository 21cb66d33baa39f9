// The PBEM scramble pass over a file's bytes.
#include "gamedata/pbem_scramble.h"

// Not built yet. The key byte is 0: files are written in plain form.
uint8_t ScrambleSaveByte(uint8_t value, int32_t, int) {
    return value;
}

void ScramblePbemBytes(uint8_t* bytes, size_t n, int slot) {
    for (size_t i = 0; i < n; ++i) bytes[i] = ScrambleSaveByte(bytes[i], (int32_t)i, slot);
}
