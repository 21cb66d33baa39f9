// A check that texts fit where they are drawn, for tests and for KORVAN_CHECK_TEXTS runs: every
// text drawn while it is on is measured by its glyphs' ink, and a text whose ink runs past its
// pane's edge, or into a text still whole on the page, is a fault: two texts may share at most two
// rows of ink (a descender and the shadow), and texts that share more keep two columns apart. A
// text drawn again in its own place, or over an area it first fills with its background, replaces
// what it covers; a text whose pixels something else has drawn over since is gone and no longer
// counts, unless that came in the frame the text was drawn in and left a band of its columns or
// rows showing (a picture, a button, a line or a panel over part of it): that is a fault too,
// found when the next text is drawn near it or the frame is presented.
#pragma once

#include <string>
#include <vector>

#include "platform/vfx/vfx.h"

// A box in pane coordinates; x1 and y1 exclusive.
struct TextBoxRec {
    int x0, y0, x1, y1;
};

// Starts with no texts and no faults; with toStderr each new fault is also written to stderr.
void StartTextLayoutCheck(bool toStderr);
void StopTextLayoutCheck();
bool TextLayoutCheckOn();
// Each fault once, as "TEXT at X,Y runs into TEXT at X,Y" or "TEXT at X,Y runs past the edge of
// its pane L,T-R,B" (window coordinates).
const std::vector<std::string>& TextLayoutFaults();

// Called by the text output around each text it draws: ink is the box the glyphs will draw, back
// the box the text's background fills (empty when it draws none); continued when the text goes on
// at the cursor where the last text ended (it may touch that one).
void CheckTextBeforeDraw(VfxPane pane, const TextBoxRec& ink, const TextBoxRec& back,
                         const char* text, bool continued);
void NoteTextDrawn();
// Called as each frame is presented: the texts something drew over since, in part or whole.
void CheckTextsStillShow();
