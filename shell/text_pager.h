// The text pager: one page of a text file of the game folder (help pages, formation, campaign and
// scenario texts) laid out with its own word wrap in the picture pane. The help and formation
// screens page through a file with it, keeping the page starts for going back.
//
// Text markup: bytes 0..32 separate words (a run counts as one space, none starts a line); "*"
// ends the line and "**" leaves an empty one; "_" is a hard space; a "." after a "." is a space.
#pragma once

#include <cstdint>

constexpr int32_t TEXT_PAGE_END = 999999; // the page reached the end of the file
constexpr int32_t TEXT_PAGE_NO_FILE = -1; // the file cannot be read
constexpr int TEXT_LINE_BUFFER_SIZE = 3000;

// Lays out the page from byte offset start in the picture pane, placed at (x0, y0, x1 + 1,
// y1 + 1), in the current font and colour table 0, without wiping it first; presents the pane
// when asked. Returns the offset of the first byte not shown, TEXT_PAGE_END or TEXT_PAGE_NO_FILE.
int32_t ShowTextFile(const char* path, int x0, int y0, int x1, int y1, int present, int32_t start);
