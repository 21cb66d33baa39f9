// Reactive armour (see reactive_armour.h).
#include "combat/reactive_armour.h"

#include "battle/update_morale_state.h"
#include "combat/combat_message.h"
#include "combat/message_pause.h"
#include "gamedata/game_state.h"
#include "shell/random.h"
#include "shell/waits.h"

// Spends the reactive blocks of one armour row on a hit and decides whether the hit ends there. A
// single byte holds both the number of blocks and their type, so ResolveReactiveArmour reads and
// lowers it through the small helpers. It uses one block before it looks at the kind of hit, and
// the later rolls work with what is left.
constexpr int ADVANCED_BASE = 10;

int ReactiveBlocks(uint8_t plate) {
    return plate > ADVANCED_BASE ? plate - ADVANCED_BASE : plate;
}

bool IsAdvancedReactive(uint8_t plate) {
    return plate > ADVANCED_BASE;
}

void UseReactiveBlock(uint8_t& plate) {
    if (plate == 0) return;
    --plate;
    // Goes 12, 11, 0. Left at 10, an emptied advanced plate would read as ten plain blocks.
    if (plate == ADVANCED_BASE) plate = 0;
}

static void Tell(int16_t t, const char* text) {
    if (gLoc[t].hidden) return;
    AddCombatLine(16, 16, "%s", text);
    DelayMs(1000);
    PauseForMessage();
}

static bool IsAdvancedWarheadClass(uint8_t c) {
    return c >= 20 && c <= 24;
}

int16_t ResolveReactiveArmour(int16_t t, int row, int w, uint8_t weaponClass, ReactiveHitKind kind,
                              bool topAttack) {
    if (t < 0 || t >= MAX_UNITS || row < 0 || row >= ARMOUR_ROWS) return 0;
    uint8_t& plate = gUnit[t].era[row];
    if (ReactiveBlocks(plate) == 0 || w <= 1) return 0;
    // Noted before a block is used, because a plate at 11 drops to 0 and would then pass for a
    // plain one.
    const bool advanced = IsAdvancedReactive(plate);
    UseReactiveBlock(plate);
    CheckMoraleAfterHit(t, 10);
    if (kind == REACTIVE_HIT_HESH) {
        // HESH takes two blocks outright, if there are two, and up to two more by the rolls below.
        // The 90% chance to stop it does not depend on the blocks left.
        UseReactiveBlock(plate);
        if (RandomBelow(10) < w && ReactiveBlocks(plate) > 0) {
            UpdateMoraleState(t, static_cast<int16_t>(w));
            UseReactiveBlock(plate);
            if (!advanced && RandomBelow(99) < 30 && ReactiveBlocks(plate) > 0)
                UseReactiveBlock(plate);
        }
        if (RandomBelow(10) < w && ReactiveBlocks(plate) > 0 && advanced) {
            UpdateMoraleState(t, 4);
            UseReactiveBlock(plate);
        }
        if (RandomBelow(100) < 90) {
            Tell(t, "ERA Cell defeats HESH warhead");
            return 1;
        }
        Tell(t, "<<HESH warhead defeats ERA Armour>>");
        return 0;
    }
    if (kind == REACTIVE_HIT_HEAT || topAttack) {
        const bool extra = (ReactiveBlocks(plate) > 0 && RandomBelow(99) > 80 && w > 3) ||
                           (topAttack && RandomBelow(30) > 15);
        if (extra) {
            UseReactiveBlock(plate);
            CheckMoraleAfterHit(t, 14);
        }
        const int16_t o = advanced ? 2 : 3;
        // An advanced warhead gets through on 1 chance in 2 against advanced blocks and 1 in 3
        // against plain ones, with a second roll that improves with w.
        if (IsAdvancedWarheadClass(weaponClass) &&
            (RandomOneToN(o) == 2 || RandomBelow(static_cast<int16_t>(w + 99)) > 75)) {
            Tell(t, advanced ? "<<Advanced warhead DEFEATS Advanced ERA cell>>"
                             : "<<Advanced warhead DEFEATS ERA cell>>");
            return 0;
        }
        // A plate of 14 has 3 blocks left after one is used. With w 5 and a plain warhead class
        // both additions apply, giving 5 chances in 16.
        int c = ReactiveBlocks(plate);
        if (advanced && !IsAdvancedWarheadClass(weaponClass)) ++c;
        if (w <= 5 && weaponClass != 21 && weaponClass != 22) ++c;
        if (RandomBelow(16) < c) {
            Tell(t, advanced ? "Advanced ERA CELL defeats HEAT warhead"
                             : "REACTIVE CELL defeats HEAT warhead");
            return 1;
        }
        return 0;
    }
    // Other hits are stopped by advanced blocks alone: 3 left against w 10 give 3 chances in 60.
    const int advancedBlocks = advanced ? ReactiveBlocks(plate) : 0;
    if (RandomBelow(static_cast<int16_t>(4 * w + 20)) < advancedBlocks) {
        Tell(t, "Advanced ERA CELL defeats penetrator");
        return 1;
    }
    return 0;
}
