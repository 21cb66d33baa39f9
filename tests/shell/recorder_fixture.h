// A battle map in the kit's art on the headless display, for the recorder and the animations: a
// 20 x 20 test map seen at zoom 4, the kit's game folder as the game root, sound and animation
// preferences on, every recorder channel closed; helpers for a channel's bytes and the frames
// presented.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/preferences.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "shell/animate_shot.h"
#include "shell/animation.h"
#include "shell/game_heap.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/map_view_reset.h"
#include "shell/overview_map.h"
#include "shell/recorder.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/recorder_channels.h"

// Every frame presented, as its pixels, while a FrameLog is held.
struct FrameLog {
    static std::vector<std::vector<uint8_t>>& Frames() {
        static std::vector<std::vector<uint8_t>> frames;
        return frames;
    }
    FrameLog() {
        Frames().clear();
        headless::SetFrameHook([] { Frames().push_back(headless::LastFrame(nullptr, nullptr)); });
    }
    ~FrameLog() { headless::SetFrameHook(nullptr); }
    // The frames with every run of equal frames kept once.
    static std::vector<std::vector<uint8_t>> Distinct() {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : Frames())
            if (out.empty() || out.back() != f) out.push_back(f);
        return out;
    }
};

class BattleMapTest : public GameDisplayTest {
protected:
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        if (!std::filesystem::exists(SharedGameFolder() + "/game data/graphics/anim0000.shp"))
            GTEST_SKIP() << "the build has not written its game folder";
        paths::SetGameRoot(SharedGameFolder());
        ResetGameTables();
        MakeTestMap(20, 20);
        ResetMapView();
        SetZoomLevel(4);
        gViewSide = 0;
        gOverviewDisabled = 1; // as at start-up, whatever a test before left
        gShowUnitLabels = 0;
        gCursorHidden = 0;
        gPref[PREF_ANIMATION] = 1;
        gPref[PREF_SOUND] = 1;
        gPref[PREF_SOUND_VOL] = 4;
        gComInitialised = 1;
        gRecorderEnabled = 1;
        gImpactSound = 0;
        CloseChannels();
    }
    void TearDown() override {
        SetRecorderHooks(0);
        FreeAllAnimations();
        CloseChannels();
        paths::SetGameRoot(root);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    static void CloseChannels() { CloseRecorderChannels(); }
    static std::vector<uint8_t> Recorded(int ch) {
        if (!IsChannelUsable(ch)) return {};
        return std::vector<uint8_t>(gRecChannelBuffer[ch],
                                    gRecChannelBuffer[ch] + gRecChannel[ch].writePos);
    }
    // Opens the channel recording (every other channel off) with at most capacity bytes of room.
    static void Record(int ch, int32_t capacity = REC_CHANNEL_BYTES) {
        ASSERT_TRUE(OpenRecorderChannel(REC_CHANNEL_BYTES, (int16_t)ch, 1));
        gRecChannel[ch].capacity = capacity;
    }
};
