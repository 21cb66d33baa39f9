// The stepped line between two hexes: the shared line stepper, the sight-line trace that spotting
// and fire ranges use, and the point trace that projectile animation reads from gLinePoints.
// One trace at a time: every trace overwrites the stepper and the point buffer.
#pragma once

#include <cstdint>

// One axis of the line stepper.
struct LineAxisRec {
    int16_t sign; // +1 or -1; +1 when the axis does not move
    uint16_t delta;
    uint16_t accumulator;
    int16_t position;
};

struct LineStepperRec {
    LineAxisRec axis[3]; // 0 doubled X, 1 doubled Y, 2 height
    uint16_t stepCount;  // the larger of the X and Y deltas
    int16_t lastX;       // last hex visited
    int16_t lastY;
};

struct LinePointRec {
    int16_t x;
    int16_t y;
};

constexpr int LINE_POINT_COUNT = 640;

extern LineStepperRec gLineStepper;
extern LinePointRec gLinePoints[LINE_POINT_COUNT];

void InitLineAxis(int16_t axis, int16_t from, int16_t to);
// Sets the axis accumulator (0 for the plane axes, half the step count for height).
void ResetLineAxis(int16_t axis, uint16_t accumulator);
void StepLineAxis(int16_t axis);
void BeginLineTrace(int16_t x0, int16_t y0, int16_t h0, int16_t x1, int16_t y1, int16_t h1);

// Budget left (0 or more) after smoke and cover along the line from hex 0 at eye height h0 to
// hex 1 at h1, or a negative value when the line is blocked. Hexes outside 1 .. size - 1 give -1.
int16_t TraceSightLine(int16_t x0, int16_t y0, int16_t h0, int16_t x1, int16_t y1, int16_t h1,
                       int16_t budget, uint8_t seesThrough);
// The first trace's negative result, else the trace back from hex 1 with the same budget.
int16_t TraceHexLineBothWays(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t h0, int16_t h1,
                             int16_t budget, uint8_t seesThrough);
// Plain-coordinate line; stores the points of steps skip .. skip + 639 in gLinePoints and returns
// the step count (0 for equal points).
int16_t TraceLinePoints(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t skip);
