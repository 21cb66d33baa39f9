// The sound of a moving unit: its own sound when it has one that plays, else one chosen by its
// class, size, speed and movement class. A carried unit sounds as its carrier.
#include "shell/play_unit_move_sound.h"

#include <initializer_list>

#include "gamedata/game_state.h"
#include "shell/sound.h"

namespace {

bool IsOneOf(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (v == x) return true;
    return false;
}

int16_t AirMoveSound(int c, int v) {
    if (c == 47) return 83;
    if (c == 60 || c == 50) return 203;
    if (IsOneOf(c, {53, 203, 204, 205, 221, 222})) return 133;
    return v < 80 ? 203 : 202;
}

} // namespace

int16_t ChooseUnitMoveSound(const UnitRec& u) {
    const int c = u.unitClass, s = u.size, v = u.speed, m = u.moveClass;
    if (IsOneOf(c, {44, 62, 214, 215, 223, 253})) return v > 8 ? 84 : 7;
    if (c == 3 || c == 150) return 17;
    if (IsOneOf(c, {49, 187, 188})) return 16;
    if (m == MOVE_FOOT) return 36;
    if (m == MOVE_BOAT) return 38;
    if (m == MOVE_TRACK) return s > 3 ? 33 : 31;
    if (m == MOVE_AIR) return AirMoveSound(c, v);
    return v == 6 ? 222 : 34;
}

void PlayUnitMoveSound(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const int16_t carrier = gUnit[unit].carrier;
    const UnitRec& u = carrier >= 0 && carrier < MAX_UNITS ? gUnit[carrier] : gUnit[unit];
    if (u.unitSound != 0 && PlaySoundEffect(u.unitSound)) return;
    PlaySoundEffect(ChooseUnitMoveSound(u));
}
