// Shots and bursts over the kit's art: what PrepareShotAnimation starts for shells, tracers and
// missiles, the frame loop's pacing and drift, the slot limit, burst spread, the preference, and
// PNG strips of a tank shot, a machine-gun burst, a missile and a heavy impact to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/data_paths.h"
#include "gamedata/type_cache.h"
#include "platform/backend/png.h"
#include "shell/file_loader.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/resource_cache.h"
#include "shell/startup_settings.h"
#include "shell/zoomed_terrain.h"
#include "tests/fixtures/kit_palette.h"
#include "tests/shell/recorder_fixture.h"

namespace {

constexpr int16_t SHELL = 1526, MG = 1561, HEAVY_WEAPON = 5, MISSILE_WEAPON = 6;

class AnimationTest : public BattleMapTest {
protected:
    void SetUp() override {
        BattleMapTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SeedRandom(11);
        gWeaponCache[HEAVY_WEAPON] = {};
        gWeaponCache[HEAVY_WEAPON].warhead = 2;
        gWeaponCache[HEAVY_WEAPON].kill[0] = 6;
        gWeaponCache[MISSILE_WEAPON] = {};
        gWeaponCache[MISSILE_WEAPON].weaponClass = 12;
        gWeaponCache[MISSILE_WEAPON].warhead = 2;
        gWeaponCache[MISSILE_WEAPON].kill[0] = 9;
        RedrawMapView(1, 0);
    }
    void TearDown() override {
        gWeaponCache[HEAVY_WEAPON] = gWeaponCache[MISSILE_WEAPON] = {};
        BattleMapTest::TearDown();
    }
    static int Active() {
        int n = 0;
        for (const AnimObjectRec& o : gAnimObjects) n += o.active;
        return n;
    }
};

TEST_F(AnimationTest, PrepareShotAnimationStartsWhatTheShotShows) {
    const int level4 = CurrentZoom().w;
    struct Case {
        const char* what;
        int16_t a, b, c, d, exact, effect, weapon;
        int result, objects, frame, stepLength, delay;
    } cases[] = {
        {"a shell", 1, 1, 6, 3, 1, SHELL, -1, 2, 1, 0, Defaultspeed, DefaultshotDelay},
        {"machine-gun tracers", 1, 1, 6, 3, 1, MG, -1, 2, 3, 1, MGspeed, MGshotDelay},
        {"a missile", 1, 1, 6, 3, 1, SHELL, MISSILE_WEAPON, 2, 1, 2, MissilesSpeed + 7,
         DefaultshotDelay},
        {"its own hex", 4, 4, 4, 4, 1, SHELL, -1, 1, 0, 0, 0, 0},
        {"a path off the pane", 18, 18, 19, 19, 1, SHELL, -1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int ix = -1, iy = -1;
        EXPECT_EQ(PrepareShotAnimation(c.a, c.b, c.c, c.d, c.exact, c.effect, c.weapon, &ix, &iy),
                  c.result)
            << c.what;
        EXPECT_EQ(Active(), c.objects) << c.what;
        int sx, sy;
        HexCentreToScreen(c.c - gViewX, c.d - gViewY, &sx, &sy);
        EXPECT_EQ(ix, sx) << c.what;
        EXPECT_EQ(iy, sy) << c.what;
        if (c.objects) {
            const AnimObjectRec& o = gAnimObjects[0];
            EXPECT_EQ(o.script[0].frame, c.frame) << c.what;
            EXPECT_EQ(o.script[0].delay, c.delay) << c.what;
            // Consecutive steps lie a step length apart along the path.
            const int gap = std::max(std::abs(o.script[1].dx - o.script[0].dx),
                                     std::abs(o.script[1].dy - o.script[0].dy));
            EXPECT_EQ(gap, c.stepLength) << c.what;
            EXPECT_TRUE(o.ownsScript) << c.what;
        }
        FreeAllAnimations();
    }
    // Without the exact flag the impact scatters round the target hex's corner.
    for (int k = 0; k < 20; k++) {
        int ix, iy, hx, hy;
        PrepareShotAnimation(4, 4, 4, 4, 0, SHELL, -1, &ix, &iy);
        HexToScreen(4 - gViewX, 4 - gViewY, &hx, &hy);
        EXPECT_LE(std::abs(ix - hx), level4 / 2);
        EXPECT_LE(std::abs(iy - hy), level4 / 2);
    }
    gPref[PREF_ANIMATION] = 0;
    int ix, iy;
    EXPECT_EQ(PrepareShotAnimation(1, 1, 6, 3, 1, SHELL, -1, &ix, &iy), 0);
}

// A lone object advances a step every frame: ten steps, ten frames of flight at Graphdelay.
TEST_F(AnimationTest, ATenStepProjectileFliesTenFrames) {
    AnimStepRec* script = MakeLinearAnimScript(0, 5, 10, 65536, 65536);
    ASSERT_NE(script, nullptr);
    ASSERT_GE(StartAnimation(gPanes[PANE_SLOT_MAP], 50, 50, 0, script, 0, 0, nullptr, nullptr), 0);
    GiveScriptsToAnimations(-1);
    FrameLog frames;
    const uint32_t start = timeGetTime();
    RunAnimationFrames();
    const uint32_t took = timeGetTime() - start;
    EXPECT_EQ(gAnimFrameCount, 11) << "ten steps drawn, the eleventh frame ends it";
    EXPECT_GE(took, 10u * (uint32_t)Graphdelay);
    EXPECT_LT(took, 12u * (uint32_t)Graphdelay);
    EXPECT_EQ(Active(), 0);
}

// Three tracers of delay 2: the head of the queue moves every frame, the others when their count
// runs out, so they drift apart along the shared path.
TEST_F(AnimationTest, MachineGunTracersDriftApart) {
    static std::vector<std::vector<int>> steps;
    steps.clear();
    headless::SetFrameHook([] {
        std::vector<int> s;
        for (int k = 0; k < 3; k++) s.push_back(gAnimObjects[k].step);
        steps.push_back(s);
    });
    int ix, iy;
    ASSERT_EQ(PrepareShotAnimation(1, 1, 9, 6, 1, MG, -1, &ix, &iy), 2);
    RunAnimationFrames();
    headless::SetFrameHook(nullptr);
    bool apart = false;
    for (const auto& s : steps) apart |= s[0] != s[1] || s[1] != s[2];
    EXPECT_TRUE(apart);
}

TEST_F(AnimationTest, TheFiftyFirstObjectIsNotStarted) {
    for (int k = 0; k < ANIM_OBJECT_COUNT; k++) {
        AnimStepRec* s = MakeLinearAnimScript(0, 1, 2, 65536, 65536);
        EXPECT_EQ(StartAnimation(gPanes[0], 10, 10, 0, s, 0, 0, nullptr, nullptr), k);
    }
    GiveScriptsToAnimations(-1);
    AnimStepRec* s = MakeLinearAnimScript(0, 1, 2, 65536, 65536);
    EXPECT_EQ(StartAnimation(gPanes[0], 10, 10, 0, s, 0, 0, nullptr, nullptr), -1);
    GameHeapFree(s);
    EXPECT_EQ(StartAnimation(gPanes[0], 10, 10, 0, nullptr, 0, 0, nullptr, nullptr), -1);
    FreeAllAnimations();
    EXPECT_EQ(gActiveAnimCount, 0);
    gWaitsEnabled = 0;
    s = MakeLinearAnimScript(0, 1, 2, 65536, 65536);
    EXPECT_EQ(StartAnimation(gPanes[0], 10, 10, 0, s, 0, 0, nullptr, nullptr), -1);
    gWaitsEnabled = 1;
    GameHeapFree(s);
    s = MakeLinearAnimScript(0, 1, 2, 65536, 65536);
    EXPECT_EQ(StartAnimation(gPanes[0], 10, 10, 9, s, 0, 0, nullptr, nullptr), -1)
        << "no anim file 9";
    GameHeapFree(s);
}

// Four bursts of spread 1 at level 4 land within 26 pixels; the icon file is loaded when it is
// not resident and stays locked until its last burst has ended.
TEST_F(AnimationTest, FourBurstsLandWithin26PixelsAndKeepTheirFileResident) {
    const int file = SHELL / 100;
    ASSERT_EQ(gIconShapes[file], nullptr) << "a fresh battle has no burst file resident";
    ASSERT_GE(gIconCacheGroup, 0);
    PlayEffectAtHex(200, 150, SHELL, 4, 1, 0);
    EXPECT_EQ(Active(), 4);
    EXPECT_NE(gIconShapes[file], nullptr);
    const CacheSlotRec& slot = gCacheTable[gIconCacheGroup + file];
    EXPECT_TRUE(slot.locked);
    for (int k = 0; k < 4; k++) {
        EXPECT_LE(std::abs(gAnimObjects[k].x - 200), 26);
        EXPECT_LE(std::abs(gAnimObjects[k].y - 150), 26);
    }
    EXPECT_EQ(gImpactSound, 4) << "chosen for the next waited impact";
    RunAnimationFrames();
    EXPECT_FALSE(slot.locked);
    EXPECT_EQ(Active(), 0);
}

TEST_F(AnimationTest, WithTheAnimationPreferenceOffNothingIsDrawnOrRecorded) {
    gPref[PREF_ANIMATION] = 0;
    Record(0);
    FrameLog frames;
    AnimateShot(1, 1, 6, 3, 1, SHELL, -1);
    PlayEffectAtHex(100, 100, SHELL, 1, 0, 1);
    EXPECT_TRUE(FrameLog::Frames().empty());
    EXPECT_EQ(int(gRecChannel[0].writePos), 0);
    gPref[PREF_ANIMATION] = 1;
    AnimateShot(1, 1, 6, 3, 1, SHELL, -1);
    EXPECT_FALSE(FrameLog::Frames().empty());
    EXPECT_EQ(int(gRecChannel[0].writePos), 4 + 15);
}

// A burst from an icon file that is not there: no picture, the shot still resolves.
TEST_F(AnimationTest, AMissingEffectFileShowsNothingAndTheShotGoesOn) {
    FrameLog frames;
    AnimateShot(1, 1, 6, 3, 1, 29900, -1);
    EXPECT_EQ(Active(), 0);
}

// Missiles fly frame 2 at MissilesSpeed, 7 points faster for classes 12 and 16 and 3 for 17;
// every other class flies a shell.
TEST_F(AnimationTest, EachMissileClassFliesAtItsOwnSpeed) {
    const struct {
        uint8_t weaponClass;
        int frame, stepLength;
    } cases[] = {{12, 2, MissilesSpeed + 7}, {13, 2, MissilesSpeed}, {16, 2, MissilesSpeed + 7},
                 {17, 2, MissilesSpeed + 3}, {20, 2, MissilesSpeed}, {21, 2, MissilesSpeed},
                 {15, 0, Defaultspeed},      {18, 0, Defaultspeed}};
    for (const auto& c : cases) {
        gWeaponCache[MISSILE_WEAPON].weaponClass = c.weaponClass;
        int ix, iy;
        ASSERT_EQ(PrepareShotAnimation(1, 1, 9, 6, 1, SHELL, MISSILE_WEAPON, &ix, &iy), 2);
        const AnimStepRec* s = gAnimObjects[0].script;
        EXPECT_EQ(s[0].frame, c.frame) << int(c.weaponClass);
        EXPECT_EQ(std::max(std::abs(s[1].dx - s[0].dx), std::abs(s[1].dy - s[0].dy)), c.stepLength)
            << int(c.weaponClass);
        FreeAllAnimations();
    }
}

// A shot's impact: four bursts when the HE kill is at least three times a warhead above 1 and
// the weapon is no missile, else one.
TEST_F(AnimationTest, AHeavyWarheadLandsFourBurstsAndAnyOtherOne) {
    const struct {
        int warhead, kill;
        uint8_t weaponClass;
        int bursts;
    } cases[] = {{2, 6, 0, 4}, {2, 5, 0, 1},  {3, 9, 0, 4},
                 {1, 3, 0, 1}, {2, 9, 12, 1}, {2, 9, 15, 4}};
    static int most;
    headless::SetFrameHook([] { most = std::max(most, Active()); });
    for (const auto& c : cases) {
        gWeaponCache[HEAVY_WEAPON].warhead = (uint8_t)c.warhead;
        gWeaponCache[HEAVY_WEAPON].kill[0] = (uint8_t)c.kill;
        gWeaponCache[HEAVY_WEAPON].weaponClass = c.weaponClass;
        most = 0;
        AnimateShot(4, 4, 4, 4, 1, SHELL, HEAVY_WEAPON); // its own hex: the impact alone
        EXPECT_EQ(most, c.bursts) << c.warhead << " " << c.kill << " " << int(c.weaponClass);
    }
    most = 0;
    AnimateShot(4, 4, 4, 4, 1, SHELL, -1);
    EXPECT_EQ(most, 1) << "no weapon: warhead 5, kill 1";
    headless::SetFrameHook(nullptr);
}

// A waited impact plays the sound of its effect; one left for later chooses the sound of the
// next waited impact, and 1574 and 6400 sound only when waited for.
TEST_F(AnimationTest, EachImpactPlaysTheSoundOfItsEffect) {
    const struct {
        int16_t effect;
        const char* waited;
        int16_t later;
    } cases[] = {{1526, "destroyed.wav", 4},
                 {1561, "burst.wav", 9},
                 {1574, "whoosh.wav", 2},
                 {6400, "whoosh.wav", 2},
                 {1530, "impact.wav", 2}};
    for (const auto& c : cases) {
        const size_t before = headless::SoundLog().size();
        gImpactSound = 0;
        PlayEffectAtHex(200, 150, c.effect, 1, 0, 1);
        ASSERT_EQ(headless::SoundLog().size(), before + 1) << c.effect;
        EXPECT_NE(headless::SoundLog().back().find(c.waited), std::string::npos)
            << c.effect << ": " << headless::SoundLog().back();
        gImpactSound = 0;
        PlayEffectAtHex(200, 150, c.effect, 1, 0, 0);
        EXPECT_EQ(gImpactSound, c.later) << c.effect;
        FreeAllAnimations();
    }
    gImpactSound = 0;
}

// A shot between units flies from the firer's place in its stack to the target's.
TEST_F(AnimationTest, AShotBetweenUnitsFliesFromStackToStack) {
    PlaceTestUnit(1, 2, 2);
    PlaceTestUnit(2, 8, 5, 1);
    gLoc[1].stackIndex = 0;
    gLoc[1].stackCount = 1;
    gLoc[2].stackIndex = 1;
    gLoc[2].stackCount = 3;
    const int w = CurrentZoom().w;
    int fx, fy, tx, ty, ix, iy;
    HexToScreen(2 - gViewX, 2 - gViewY, &fx, &fy);
    HexToScreen(8 - gViewX, 5 - gViewY, &tx, &ty);
    ASSERT_EQ(PrepareShotAnimation(-1, -2, 0, 0, 1, SHELL, -1, &ix, &iy), 2);
    EXPECT_EQ(ix, tx + (w + 1) / 2);
    EXPECT_EQ(iy, ty + (w + 1) * 2 / 4);
    EXPECT_EQ(gAnimObjects[0].x, fx + (w + 1) / 2);
    EXPECT_EQ(gAnimObjects[0].y, fy + (w + 1) / 2);
    FreeAllAnimations();
    // Unit 0 fires as 0: a negative target alone makes it a shot between units.
    PlaceTestUnit(0, 2, 2);
    gLoc[0].stackIndex = 0;
    gLoc[0].stackCount = 1;
    ASSERT_EQ(PrepareShotAnimation(0, -2, 0, 0, 1, SHELL, -1, &ix, &iy), 2);
    EXPECT_EQ(ix, tx + (w + 1) / 2);
    EXPECT_EQ(gAnimObjects[0].y, fy + (w + 1) / 2);
    FreeAllAnimations();
    // Shots from a hex of column 0 or of row 0 are shots between hexes.
    for (const auto& [x, y] : {std::pair{0, 5}, std::pair{3, 0}}) {
        FreeAllAnimations();
        int hx, hy;
        HexToScreen(x - gViewX, y - gViewY, &hx, &hy);
        ASSERT_EQ(PrepareShotAnimation((int16_t)x, (int16_t)y, 6, 3, 1, SHELL, -1, &ix, &iy), 2);
        EXPECT_EQ(gAnimObjects[0].x, hx + (w + 1) / 2) << x << "," << y;
        EXPECT_EQ(gAnimObjects[0].y, hy + (w + 1) / 2) << x << "," << y;
    }
}

// A burst shows 14 frames of its effect, the long effect 6415 31; bursts of a heavy warhead
// spread round the impact.
TEST_F(AnimationTest, ABurstLastsItsEffectsFramesAndHeavyBurstsSpread) {
    const struct {
        int16_t effect;
        int frames;
    } cases[] = {{SHELL, 14}, {6415, 31}};
    for (const auto& c : cases) {
        PlayEffectAtHex(200, 150, c.effect, 1, 0, 1);
        EXPECT_EQ(gAnimFrameCount, c.frames + 1) << c.effect << ": the last frame ends it";
    }
    static std::set<std::pair<int, int>> places;
    places.clear();
    headless::SetFrameHook([] {
        for (const AnimObjectRec& o : gAnimObjects)
            if (o.active) places.insert({o.x, o.y});
    });
    AnimateShot(4, 4, 4, 4, 1, SHELL, HEAVY_WEAPON);
    headless::SetFrameHook(nullptr);
    EXPECT_GT(places.size(), 1u) << "four bursts, not all on one point";
}

// PNG strips of four shots on the kit map: six distinct frames of each, cut round the shot.
TEST_F(AnimationTest, StripsOfFourShotsToLookAt) {
    const std::string folder = std::string(KORVAN_BINARY_DIR) + "/anim_strips";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(UseKitPalette());
    for (int x = 0; x < gMaxX; x++)
        for (int y = 0; y < gMaxY; y++) PaintTestHex(x, y, 1);
    const struct {
        const char* name;
        int16_t effect, weapon;
    } shots[] = {{"tank_shot", SHELL, -1},
                 {"mg_burst", MG, -1},
                 {"missile", SHELL, MISSILE_WEAPON},
                 {"heavy_impact", SHELL, HEAVY_WEAPON}};
    for (const auto& s : shots) {
        RedrawMapView(1, 0);
        std::vector<std::vector<uint8_t>> distinct;
        int width = 0, height = 0;
        {
            FrameLog frames;
            AnimateShot(1, 2, 7, 4, 1, s.effect, s.weapon);
            distinct = FrameLog::Distinct();
            headless::LastFrame(&width, &height);
        }
        ASSERT_GE(distinct.size(), 4u) << s.name;
        // The map area between the two hexes, every third frame side by side.
        const int x0 = 20, y0 = 60, w = 420, h = 220;
        std::vector<const std::vector<uint8_t>*> picked;
        const size_t every = distinct.size() / 6 + 1;
        for (size_t k = 0; k < distinct.size(); k += every) picked.push_back(&distinct[k]);
        const int cols = (int)picked.size();
        std::vector<uint8_t> strip((size_t)(w * cols) * h);
        for (int c = 0; c < cols; c++)
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++)
                    strip[(size_t)y * w * cols + c * w + x] =
                        (*picked[c])[(size_t)(y0 + y) * width + x0 + x];
        const std::string path = folder + "/" + s.name + ".png";
        EXPECT_TRUE(backend::WritePng8(path.c_str(), strip.data(), w * cols, h, w * cols,
                                       headless::LastPalette().data()))
            << path;
    }
}

} // namespace
