// Infantry figures and gun crews seen from above. A figure group shows a squad thinning out as it
// loses men (13 down to 1 in groups of three frames), then the anti-tank team, cavalry and the
// machine-gun team; the side style gives the uniform colours, so the two sides tell apart.
#include <algorithm>
#include <cmath>

#include "tools/datakit/sprites_art.h"

struct StyleRec {
    uint8_t helmet, body, light;
};
// Styles 0..4: olive, field grey, khaki, navy, desert tan.
static constexpr StyleRec kStyles[5] = {
    {PAL_OLIVE, PAL_OLIVE, PAL_KHAKI},        {PAL_ROCK, PAL_FIELD_GREY, PAL_ROCK + 2},
    {PAL_EARTH + 2, PAL_KHAKI, PAL_SAND + 4}, {PAL_NAVY, PAL_BLUE, PALETTE_LIGHT_BLUE},
    {PAL_EARTH + 4, PAL_TAN, PAL_SAND + 6},
};

// A point of the figure's own frame (u forward along the facing, v to its right) in the image.
struct PoseRec {
    double c, s;
    KitVec At(double u, double v) const { return {u * c - v * s, u * s + v * c}; }
};

static void Soldier(KitImageRec* img, const PoseRec& p, const StyleRec& st, double u, double v,
                    int weapon) {
    const KitVec body = p.At(u, v), gunEnd = p.At(u + 5.5, v + 1.6), gunStart = p.At(u, v + 1.6);
    // Weapon first, so the man stands over its butt.
    if (weapon == 1) { // a launcher tube over the shoulder
        const KitVec back = p.At(u - 3, v + 1.2), front = p.At(u + 5, v + 1.2);
        DrawKitImageLine(img, back.x, back.y, front.x, front.y, 0.9, PAL_OLIVE);
    } else if (weapon == 2) { // a machine gun on its bipod
        const KitVec front = p.At(u + 6, v);
        DrawKitImageLine(img, body.x, body.y, front.x, front.y, 0.9, PAL_NEAR_BLACK);
    } else {
        DrawKitImageLine(img, gunStart.x, gunStart.y, gunEnd.x, gunEnd.y, 0.6, PAL_NEAR_BLACK);
    }
    // Shoulders: an ellipse across the facing, dark rim first.
    KitVec rim[12], body12[12];
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6;
        rim[i] = p.At(u - 0.4 + std::cos(a) * 1.9, v + std::sin(a) * 3.0);
        body12[i] = p.At(u - 0.4 + std::cos(a) * 1.2, v + std::sin(a) * 2.3);
    }
    FillKitImagePolygon(img, rim, 12, PAL_NEAR_BLACK);
    FillKitImagePolygon(img, body12, 12, st.body);
    FillKitImageDisc(img, body.x, body.y, 1.7, PAL_NEAR_BLACK);
    FillKitImageDisc(img, body.x, body.y, 1.25, st.helmet);
    PutKitPixel(img, int(std::floor(body.x - 0.6)), int(std::floor(body.y - 0.6)), st.light);
}

static void Horse(KitImageRec* img, const PoseRec& p, const StyleRec& st, double u, double v) {
    for (int i = -4; i <= 5; ++i) {
        const KitVec q = p.At(u + i * 0.8, v);
        FillKitImageDisc(img, q.x, q.y, i > 3 ? 1.3 : 2.0, PAL_TIMBER);
    }
    const KitVec head = p.At(u + 5.5, v);
    FillKitImageDisc(img, head.x, head.y, 1.2, PAL_EARTH);
    const KitVec rider = p.At(u, v);
    FillKitImageDisc(img, rider.x, rider.y, 1.6, PAL_NEAR_BLACK);
    FillKitImageDisc(img, rider.x, rider.y, 1.2, st.helmet);
}

// Positions of n men in rows of up to four across, front row first, centred on the origin.
static void Squad(KitImageRec* img, const PoseRec& p, const StyleRec& st, int n) {
    const int perRow = n > 8 ? 5 : 4;
    const int rows = (n + perRow - 1) / perRow;
    for (int i = 0; i < n; ++i) {
        const int row = i / perRow, inRow = std::min(perRow, n - row * perRow), k = i % perRow;
        const double u = (rows - 1) * 3.5 - row * 7.0 + (k % 2 ? -1.0 : 1.0);
        const double v = (k - (inRow - 1) / 2.0) * 6.5;
        Soldier(img, p, st, u, v, 0);
    }
}

KitImageRec MakeSpriteImage(int side) {
    return MakeKitImage(side, side, side / 2, side / 2);
}

double KitGroupFacing(int frame) {
    static constexpr double kDegrees[3] = {-63, 0, 63};
    return kDegrees[((frame % 3) + 3) % 3] * 3.14159265358979 / 180;
}

static PoseRec PoseOf(int frame) {
    const double a = KitGroupFacing(frame);
    return {std::cos(a), std::sin(a)};
}

KitImageRec DrawFigureFrame(int style, int frame) {
    KitImageRec img = MakeSpriteImage(48);
    const StyleRec& st = kStyles[std::clamp(style, 0, 4)];
    const PoseRec p = PoseOf(frame);
    const int group = frame / 3 * 3;
    if (group <= 36) {
        Squad(&img, p, st, 13 - group / 3); // 13 men at frame 0, one man at 36
    } else if (group == 42) {
        Soldier(&img, p, st, 1.5, -2.5, 1);
        Soldier(&img, p, st, -1.5, 2.5, 0);
    } else if (group >= 51 && group <= 57) {
        const int horses = (60 - group) / 3; // 3, 2, 1
        for (int h = 0; h < horses; ++h)
            Horse(&img, p, st, -h * 3.0, (h - (horses - 1) / 2.0) * 6.0);
    } else if (group == 60) {
        Soldier(&img, p, st, 1.0, -2.0, 2);
        Soldier(&img, p, st, -2.0, 2.5, 0);
    } else {
        Squad(&img, p, st, 2);
    }
    return img;
}

KitImageRec DrawCrewFrame(int style, int frame) {
    // Groups 0, 3, 6, 9 hold crews of four, three, two and one, standing behind and beside the
    // gun (drawn as the unit's own sprite, facing the same way).
    KitImageRec img = MakeSpriteImage(48);
    const StyleRec& st = kStyles[std::clamp(style, 0, 4)];
    const PoseRec p = PoseOf(frame);
    const int men = std::max(1, 4 - frame / 3);
    static constexpr KitVec kPlaces[4] = {{-7, -5}, {-7, 5}, {-12, -2}, {-3, -8}};
    for (int i = 0; i < men; ++i) Soldier(&img, p, st, kPlaces[i].x, kPlaces[i].y, 0);
    return img;
}
