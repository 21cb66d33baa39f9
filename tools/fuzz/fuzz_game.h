// What every fuzz target shares: the least of the game's start that its loaders need (headless
// backend, a fresh game folder, the game heap, the main window, a 640 x 480 display with its
// surfaces and pane slots, the colour tables and a small font), and the file each input becomes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

// Done once per process; false when the game could not be started. The game folder is a new
// folder below TMPDIR, removed when the process ends.
bool StartGame();
// The input as a file of the game folder (its folders made as the game makes them).
bool PutGameFile(const char* gamePath, const uint8_t* data, size_t size);
// Aborts when the game heap holds more than the `before` bytes in use: a loader that keeps a block
// for each file it reads runs the heap dry in a long game.
void ExpectHeapAsBefore(int32_t before);
// At the start of each input: the headless logs emptied, which millions of inputs would fill.
void StartInput();
// Every button sheet the screens use, as plain frames, in the game folder, and the sheets the
// start-up keeps loaded: for targets that open a screen and press its buttons. Done once.
bool PutButtonSheets();
// Every fixed table of the save container's block table, one after the other: a refused load
// must leave them as they were.
void CopyGameTables(std::vector<uint8_t>* out);
// Aborts with the message when the condition does not hold.
void Expect(bool condition, const char* what);

} // namespace fuzz
