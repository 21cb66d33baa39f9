// The game's 8-bit text: printable ASCII, the Windows-1252 marks of 128..159 that its fonts draw
// (euro, ellipsis, quotes and dashes) and Latin-1 from 160 on. Every character the fonts have a
// glyph for, and the way to and from Unicode for the tools that edit game text.
#pragma once

#include <cstdint>

// The Unicode code point of a game character, 0 for one without a glyph (controls, the unused
// marks of 128..159).
uint32_t GameCharToCodePoint(int code);
// The game character of a code point, -1 when the game's text cannot hold it.
int CodePointToGameChar(uint32_t codePoint);
