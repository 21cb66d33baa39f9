// The map editor's notices on the message bar: a line printed on the bar wiped to colour 12 and
// shown for a while, and the progress lines of the long tools, shown at most once a frame.
#pragma once

#include <cstdint>

// The bar wiped to colour 12, the text at (3, 3), presented; then a wait of ms.
void ShowEditorNotice(const char* text, uint32_t ms);

// A progress line of a long tool: the bar wiped to colour 12, the text at (2, 2), presented. Lines
// that come within one 30 ms frame of the last one shown are dropped unless `last` is set, so a
// scan over the whole map shows a few lines and always its final one.
void ShowEditorProgress(const char* text, bool last);
// Starts a new run of progress lines: the first line after it is always shown.
void StartEditorProgress();
