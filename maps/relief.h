// The generator's relief passes: hill masses along short ridges (the first three guided by the
// objective and seeding victory hex candidates), winding low rises, and the dressing of hill
// slopes with level ground and rough. The driver runs them after the streams.
#pragma once

#include <cstdint>

// Hill base size below 1 counts as 1; negative levels lay nothing.
void RaiseHills(int16_t hillDensity, int16_t maxHillHeight, int16_t hillBaseSize);
// The radius and top level of objective hill j (0, 1 or 2) of max height b and base size c; the
// first hill draws its chance of one level more.
void ObjectiveHillSize(int j, int b, int c, int* radius, int* topLevel);
// One hill's ridge: a disc of radius R and top level k on each of the L points from (x, y) in
// direction d, none on the end point; hills j 0..2 seed victory hex candidates from *candidate.
void RaiseRidge(int x, int y, int d, int L, int R, int k, int c, int a, int j, int* candidate);
void RaiseLowRises(int16_t hillDensity);
void DressHillSlopes(int16_t hillDensity);
