// The three cursors of the programs by number: the game's SetCursorKind takes them, and the
// backends show the system cursor of the same number (the cross hair stands in for the gunsight,
// the wait cursor for the hourglass) when a cursor file is not used.
#pragma once

constexpr int CURSOR_ARROW = 0;
constexpr int CURSOR_GUNSIGHT = 1;
constexpr int CURSOR_HOURGLASS = 2;
constexpr int CURSOR_KIND_COUNT = 3;
