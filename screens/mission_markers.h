// The mission markers of the side in play: one marker (map objects 3221..4220, object 3221 + u) on
// the mission hex of every unit with a bombard, smoke or cluster mission, and the symbols of its
// target points. The support-mission screen and the target-point toggle rebuild them.
#pragma once

// Rebuilds the markers of gCurrentSide and shows its target points.
void PlaceMissionMarkers();
// Takes every mission marker off the map and hides the side's target points.
void ClearMissionMarkers();
