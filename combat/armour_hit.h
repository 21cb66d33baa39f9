// Armour hits. For now only the empty hook that the aspect and armour rules call when no side of
// the target takes a hit.
#pragma once

// Does nothing; nothing depends on it.
void EmptyArmourHook();
