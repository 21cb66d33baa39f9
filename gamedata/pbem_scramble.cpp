// The PBEM scramble pass over a file's bytes. The key byte of a position: from the position alone
// at the file's start, inside the slot's window a fixed byte, at multiples of the slot's period
// one of two fixed bytes, else the slot's row of the key table. The pass over many bytes walks
// the positions with counters; ScrambleSaveByte computes one position the same way.
#include "gamedata/pbem_scramble.h"

#include <vector>

#include "gamedata/pbem_scramble_key.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"

namespace {

// The longest file the passes read: the largest saved game the format allows is about 16 MiB.
constexpr size_t SCRAMBLE_FILE_LIMIT = 64u << 20;

int WindowLow(int slot) {
    return slot + PBEM_KEY_WINDOW_LOW;
}
// The window's upper end for a position whose table key byte is key.
int WindowHigh(int slot, uint8_t key) {
    return PBEM_KEY_WINDOW_HIGH + key - slot;
}

uint8_t PeriodKey(int64_t position) {
    return position % PBEM_KEY_PERIOD_SECOND == 0 ? PBEM_KEY_PERIOD_SECOND_BYTE
                                                  : PBEM_KEY_PERIOD_FIRST_BYTE;
}

uint8_t KeyByte(int64_t position, int slot) {
    if (position < PBEM_KEY_POSITION_BYTES) return PbemPositionKey(static_cast<int>(position));
    const uint8_t table = kPbemKeyTable[PbemKeyRow(slot)][position & (PBEM_KEY_COLUMNS - 1)];
    if (position >= WindowLow(slot) && position <= WindowHigh(slot, table))
        return PBEM_KEY_WINDOW_BYTE;
    if (position % PbemKeyPeriod(slot) == 0) return PeriodKey(position);
    return table;
}

bool PassFile(int slot, int tournament) {
    char name[SAVE_FILE_NAME_SIZE] = "";
    MakeSaveFileName(name, tournament ? SAVE_KIND_TOURNAMENT : SAVE_KIND_PBEM, slot, 0);
    std::vector<uint8_t> bytes;
    if (paths::ReadWholeFile(name, &bytes, SCRAMBLE_FILE_LIMIT) != paths::READ_FILE_OK)
        return false;
    ScramblePbemBytes(bytes.data(), bytes.size(), slot);
    return paths::WriteFileAtomic(name, bytes.data(), bytes.size());
}

} // namespace

uint8_t ScrambleSaveByte(uint8_t value, int32_t position, int slot) {
    return static_cast<uint8_t>(value ^ KeyByte(position < 0 ? 0 : position, slot));
}

void ScramblePbemBytes(uint8_t* bytes, size_t n, int slot) {
    if (!bytes) return;
    const size_t head = n < PBEM_KEY_POSITION_BYTES ? n : PBEM_KEY_POSITION_BYTES;
    for (size_t i = 0; i < head; ++i) bytes[i] ^= PbemPositionKey(static_cast<int>(i));
    // The table's bytes everywhere after the head, then the period's and the window's positions
    // put right: each of those is combined with the table byte once more and with its own key.
    const uint8_t* row = kPbemKeyTable[PbemKeyRow(slot)];
    for (size_t i = head; i < n; ++i) bytes[i] ^= row[i & (PBEM_KEY_COLUMNS - 1)];
    const size_t period = static_cast<size_t>(PbemKeyPeriod(slot));
    size_t first = (PBEM_KEY_POSITION_BYTES + period - 1) / period * period;
    for (size_t p = first; p < n; p += period)
        bytes[p] ^= static_cast<uint8_t>(row[p & (PBEM_KEY_COLUMNS - 1)] ^ PeriodKey((int64_t)p));
    const int low =
        WindowLow(slot) > PBEM_KEY_POSITION_BYTES ? WindowLow(slot) : PBEM_KEY_POSITION_BYTES;
    for (int64_t p = low; p < (int64_t)n && p <= WindowHigh(slot, 255); ++p) {
        const uint8_t table = row[p & (PBEM_KEY_COLUMNS - 1)];
        if (p > WindowHigh(slot, table)) continue;
        const uint8_t given = (p % (int64_t)period == 0) ? PeriodKey(p) : table;
        bytes[p] ^= static_cast<uint8_t>(given ^ PBEM_KEY_WINDOW_BYTE);
    }
}

bool ScramblePbemFile(int slot, int tournament) {
    return PassFile(slot, tournament);
}

bool UnscramblePbemFile(int slot, int tournament) {
    return PassFile(slot, tournament);
}
