// The line stepper and the traces built on it (see line_trace.h). The sight line walks doubled
// coordinates so that it passes between hex centres the same way in every direction; the point
// trace walks plain coordinates for the animation of shots.
#include "shell/line_trace.h"

#include <cstdlib>

#include "gamedata/map_access.h"
#include "shell/hex_geometry.h"

LineStepperRec gLineStepper;
LinePointRec gLinePoints[LINE_POINT_COUNT];

// Doubled-coordinate nudges of the start and end points by the direction of the line, so that the
// line leaves and enters the hexes on the side facing each other.
static constexpr int16_t START_NUDGE_X[6] = {1, 1, 0, 0, 0, 1};
static constexpr int16_t START_NUDGE_Y[6] = {0, 1, 1, 1, 0, 0};
static constexpr int16_t END_NUDGE_X[6] = {0, 0, 1, 1, 1, 0};
static constexpr int16_t END_NUDGE_Y[6] = {1, 0, 0, 0, 1, 1};

static bool IsLineAxis(int16_t axis) {
    return axis >= 0 && axis < 3;
}

void InitLineAxis(int16_t axis, int16_t from, int16_t to) {
    if (!IsLineAxis(axis)) return;
    LineAxisRec& a = gLineStepper.axis[axis];
    const int32_t d = to - from;
    a.sign = d < 0 ? -1 : 1;
    a.delta = static_cast<uint16_t>(std::abs(d));
    a.position = from;
}

void ResetLineAxis(int16_t axis, uint16_t accumulator) {
    if (!IsLineAxis(axis)) return;
    gLineStepper.axis[axis].accumulator = accumulator;
}

void StepLineAxis(int16_t axis) {
    if (!IsLineAxis(axis)) return;
    LineAxisRec& a = gLineStepper.axis[axis];
    const uint32_t steps = gLineStepper.stepCount;
    if (steps == 0) return; // nothing to divide the delta over
    // Summed wider than 16 bits so that a height change far larger than the line cannot wrap.
    uint32_t acc = static_cast<uint32_t>(a.accumulator) + a.delta;
    while (acc >= steps) {
        a.position = static_cast<int16_t>(a.position + a.sign);
        acc -= steps;
    }
    a.accumulator = static_cast<uint16_t>(acc);
}

// Sets up the three axes and the step count; the accumulators of the plane axes start at 0 and
// that of height at half the step count.
static void StartAxes(int16_t fromX, int16_t fromY, int16_t fromH, int16_t toX, int16_t toY,
                      int16_t toH) {
    InitLineAxis(0, fromX, toX);
    InitLineAxis(1, fromY, toY);
    InitLineAxis(2, fromH, toH);
    const uint16_t dx = gLineStepper.axis[0].delta, dy = gLineStepper.axis[1].delta;
    gLineStepper.stepCount = dx > dy ? dx : dy;
    ResetLineAxis(0, 0);
    ResetLineAxis(1, 0);
    ResetLineAxis(2, static_cast<uint16_t>(gLineStepper.stepCount / 2));
}

void BeginLineTrace(int16_t x0, int16_t y0, int16_t h0, int16_t x1, int16_t y1, int16_t h1) {
    gLineStepper.lastX = x0;
    gLineStepper.lastY = y0;
    int16_t sx, sy, ex, ey;
    HexToDoubled(x0, y0, &sx, &sy);
    HexToDoubled(x1, y1, &ex, &ey);
    const int16_t d = HexDirectionTo(nullptr, x0, y0, x1, y1);
    sx = static_cast<int16_t>(sx + START_NUDGE_X[d]);
    sy = static_cast<int16_t>(sy + START_NUDGE_Y[d]);
    ex = static_cast<int16_t>(ex + END_NUDGE_X[d]);
    ey = static_cast<int16_t>(ey + END_NUDGE_Y[d]);
    StartAxes(sx, sy, h0, ex, ey, h1);
}

static bool IsTraceableHex(int16_t x, int16_t y) {
    return x >= 1 && y >= 1 && x <= MapWidth() - 1 && y <= MapHeight() - 1;
}

int16_t TraceSightLine(int16_t x0, int16_t y0, int16_t h0, int16_t x1, int16_t y1, int16_t h1,
                       int16_t budget, uint8_t seesThrough) {
    if (!IsTraceableHex(x0, y0) || !IsTraceableHex(x1, y1)) return -1;
    BeginLineTrace(x0, y0, h0, x1, y1, h1);
    int32_t left = budget;
    const uint16_t steps = gLineStepper.stepCount;
    for (uint16_t i = 0; i < steps; ++i) {
        for (int16_t axis = 0; axis < 3; ++axis) StepLineAxis(axis);
        int32_t hx, hy;
        DoubledToHex(&hx, &hy, gLineStepper.axis[0].position, gLineStepper.axis[1].position);
        if (hx == gLineStepper.lastX && hy == gLineStepper.lastY) continue;
        if (hx == x1 && hy == y1) break;
        gLineStepper.lastX = static_cast<int16_t>(hx);
        gLineStepper.lastY = static_cast<int16_t>(hy);
        const HexRec hex = *HexAt(hx, hy);
        const int32_t lineHeight = gLineStepper.axis[2].position;
        if (lineHeight < hex.height) return -1;
        if (seesThrough) {
            left -= hex.smoke == 101 ? 15 : hex.smoke / 15;
        } else {
            left -= hex.smoke;
        }
        if (hex.height + hex.obstacleHeight > lineHeight) left -= hex.density;
        if (left < 0) break;
    }
    if (left < INT16_MIN) left = INT16_MIN;
    return static_cast<int16_t>(left);
}

int16_t TraceHexLineBothWays(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t h0, int16_t h1,
                             int16_t budget, uint8_t seesThrough) {
    const int16_t there = TraceSightLine(x0, y0, h0, x1, y1, h1, budget, seesThrough);
    if (there < 0) return there;
    return TraceSightLine(x1, y1, h1, x0, y0, h0, budget, seesThrough);
}

int16_t TraceLinePoints(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t skip) {
    if (x0 == x1 && y0 == y1) return 0;
    StartAxes(x0, y0, 0, x1, y1, 0);
    const int32_t steps = gLineStepper.stepCount;
    for (int32_t i = 0; i < steps && i < skip + LINE_POINT_COUNT; ++i) {
        for (int16_t axis = 0; axis < 3; ++axis) StepLineAxis(axis);
        if (i >= skip) {
            gLinePoints[i - skip].x = gLineStepper.axis[0].position;
            gLinePoints[i - skip].y = gLineStepper.axis[1].position;
        }
    }
    return static_cast<int16_t>(steps);
}
