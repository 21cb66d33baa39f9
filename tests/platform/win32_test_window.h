// Fixture for the window layer's tests: a fresh headless backend whose exit throws, a main window
// made through the system layer whose procedure records every message, and its end afterwards.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/main_window.h"

struct RecordedMessageRec {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<RecordedMessageRec> gRecorded;
inline int gLayerExits = 0;

inline LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    gRecorded.push_back({window, message, wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

inline void CountLayerExit() {
    ++gLayerExits;
}

// The recorded messages of one kind, in order.
inline std::vector<RecordedMessageRec> Recorded(UINT message) {
    std::vector<RecordedMessageRec> out;
    for (const RecordedMessageRec& r : gRecorded)
        if (r.message == message) out.push_back(r);
    return out;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        gRecorded.clear();
        gLayerExits = 0;
        window = StartTestMainWindow(RecordingProc, "Layer Test", CountLayerExit);
        ASSERT_NE(window, nullptr);
        gRecorded.clear();
    }
    void TearDown() override {
        if (IsWindow(window)) DestroyWindow(window);
        SalPumpMessages(); // lets the layer see the end now, not in the next test
        SalShutdown();
        headless::SetExitHook(nullptr);
    }

    // A main window of the system layer with the recording procedure.
    static HWND OpenMainWindow() {
        WNDCLASSEXA wc{};
        wc.cbSize = WNDCLASSEXA_GAME_SIZE;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "Layer Test";
        return SalCreateMainWindow(&wc);
    }

    HWND window = nullptr;
};
