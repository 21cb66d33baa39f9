// Reactive armour: the blocks of one armour row meet a hit. A plate value of 1..10 is that many
// plain blocks, above 10 advanced blocks (value - 10). Each block used takes one from the value;
// an advanced plate whose last block goes reads 0, and a plate at 0 loses nothing more.
#pragma once

#include <cstdint>

// Blocks left on a plate value, and whether they are advanced.
int ReactiveBlocks(uint8_t plate);
bool IsAdvancedReactive(uint8_t plate);
// Uses one block of the plate (nothing at 0).
void UseReactiveBlock(uint8_t& plate);

// The kind of hit the plate meets.
enum ReactiveHitKind : uint8_t { REACTIVE_HIT_OTHER, REACTIVE_HIT_HEAT, REACTIVE_HIT_HESH };

// Row `row` of the target meets a hit of warhead w and weapon class weaponClass; topAttack for a
// hit from above. Tells what happened unless the target is hidden. 1 when the plate defeats the
// hit (the hit ends), 0 when it goes on. A plate without blocks or a warhead below 2 does nothing.
int16_t ResolveReactiveArmour(int16_t target, int row, int w, uint8_t weaponClass,
                              ReactiveHitKind kind, bool topAttack);
