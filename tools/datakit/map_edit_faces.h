// The newbut.shp faces of the map screens' terrain and command buttons (map_edit_faces.cpp).
#pragma once

#include <cstdint>

struct MapEditFaceRec {
    int frame;  // the first of the button's four state frames
    int ground; // ground type whose look the swatch takes; -1 a plain face
    const char* caption;
};

// The face a frame belongs to (any of its four state frames), or null.
const MapEditFaceRec* FindMapEditFace(int frame);
// Three tones of the face's ground, dark to light; false for a plain face.
bool MapEditFaceTones(const MapEditFaceRec& face, uint8_t tones[3]);
int MapEditFaceCount();
