// The redraw after a scroll. The map view keeps a copy of its last paint; when the view has only
// scrolled since, RedrawMapView moves that copy into place and paints just the strips that came
// into view, clipped to them, which leaves the pixels a whole paint would. ScrollView notes each
// move; anything that changes what the map shows without a redraw forgets the copy.
#pragma once

// The origin moved by a scroll; the next redraw may start from the kept paint.
void NoteMapViewScrolled();
// The kept paint no longer shows the map (objects moved, a full redraw was asked for).
void ForgetMapViewPaint();
// When the view scrolled since the kept paint and nothing else it shows changed, paints the map
// pane from it and paint(side) in strips and returns true; false (the pane left to a whole paint)
// otherwise, or when the move is too far for strips to pay.
bool RepaintMapViewAfterScroll(int side, void (*paint)(int side));
// Keeps the map pane as the paint of the current view for the side.
void KeepMapViewPaint(int side);
