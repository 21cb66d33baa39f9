// The system layer's pump with the headless script: input reaches the main window's procedure
// in order, one script step per pump; closing the window ends the program once, through SalExit
// when the callback leaves by it; the pump returns when nothing waits even if a procedure keeps
// posting to itself.
#include <string>

#include "platform/backend/backend.h"
#include "platform/win32/pump_hook.h"
#include "win32_test_window.h"

namespace {

using SalPumpTest = MainWindowTest;

TEST_F(SalPumpTest, MainWindowOpensTheBackendWindowAtTheDesktopSize) {
    int width = 0, height = 0;
    std::string title;
    // WindowState takes null for the values that a caller does not want.
    ASSERT_TRUE(headless::WindowState(&width, &height, nullptr, &title));
    EXPECT_EQ(width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(height, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(title, "Layer Test");
    EXPECT_EQ(SalMainWindow(), window);
}

TEST_F(SalPumpTest, DisplayModeChangesTheMainWindowClientArea) {
    // Changing the display mode resizes the existing main window, so its client area follows
    // without a resize call.
    ASSERT_TRUE(backend::OpenWindow("", 800, 600, true));
    RECT rect{};
    ASSERT_TRUE(GetClientRect(window, &rect));
    EXPECT_EQ(rect.right, 800);
    EXPECT_EQ(rect.bottom, 600);
    bool fullscreen = false;
    headless::WindowState(nullptr, nullptr, &fullscreen, nullptr);
    EXPECT_TRUE(fullscreen);
    std::string title;
    // The second change passes a null title, and the window still has the title it was opened
    // with.
    ASSERT_TRUE(backend::OpenWindow(nullptr, 640, 480, false));
    headless::WindowState(nullptr, nullptr, &fullscreen, &title);
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(title, "Layer Test");
}

// The key A has a character and so makes two messages, both delivered by one pump. F1 has none and
// makes one, which has to wait for the second pump.
TEST_F(SalPumpTest, KeyArrivesAsKeyDownThenCharOneStepPerPump) {
    headless::Key('A', 'a');
    headless::Key(VK_F1);
    SalPumpMessages();
    ASSERT_EQ(gRecorded.size(), 2u);
    EXPECT_EQ(gRecorded[0].message, WM_KEYDOWN);
    EXPECT_EQ(gRecorded[0].wParam, WPARAM('A'));
    EXPECT_EQ(gRecorded[0].window, window);
    EXPECT_EQ(gRecorded[1].message, WM_CHAR);
    EXPECT_EQ(gRecorded[1].wParam, WPARAM('a'));
    SalPumpMessages();
    ASSERT_EQ(gRecorded.size(), 3u);
    EXPECT_EQ(gRecorded[2].message, WM_KEYDOWN);
    EXPECT_EQ(gRecorded[2].wParam, WPARAM(VK_F1));
    EXPECT_EQ(headless::PendingSteps(), 0);
}

TEST_F(SalPumpTest, TypeGivesTheLetterKeyAndTheCharacterAsTyped) {
    headless::Type("hI");
    SalPumpMessages();
    SalPumpMessages();
    ASSERT_EQ(gRecorded.size(), 4u);
    // The key code is the capital letter in both cases; just the WM_CHAR message keeps the case as
    // typed.
    EXPECT_EQ(gRecorded[0].wParam, WPARAM('H'));
    EXPECT_EQ(gRecorded[1].wParam, WPARAM('h'));
    EXPECT_EQ(gRecorded[2].wParam, WPARAM('I'));
    EXPECT_EQ(gRecorded[3].wParam, WPARAM('I'));
}

TEST_F(SalPumpTest, ClicksCarryFrameCoordinates) {
    // Button 1 is the right one, and a move to the spot comes before the press.
    headless::Click(600, 470, 1);
    SalPumpMessages();
    ASSERT_EQ(gRecorded.size(), 3u);
    EXPECT_EQ(gRecorded[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(gRecorded[1].message, WM_RBUTTONDOWN);
    EXPECT_EQ(gRecorded[2].message, WM_RBUTTONUP);
    for (const RecordedMessageRec& r : gRecorded) {
        // The position is packed with x in the low 16 bits and y in the high ones: 470 * 65536 +
        // 600 = 30802520.
        EXPECT_EQ(r.lParam & 0xFFFF, 600);
        EXPECT_EQ((r.lParam >> 16) & 0xFFFF, 470);
    }
}

// WM_CLOSE is recorded first; its handling destroys the window, which brings WM_DESTROY. The
// second pump shows that the exit callback is not called again once the window is gone.
TEST_F(SalPumpTest, QuitDestroysTheWindowAndEndsTheProgramOnce) {
    headless::Quit();
    SalPumpMessages();
    ASSERT_EQ(gRecorded.size(), 2u);
    EXPECT_EQ(gRecorded[0].message, WM_CLOSE);
    EXPECT_EQ(gRecorded[1].message, WM_DESTROY);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(SalMainWindow(), nullptr);
    EXPECT_EQ(gLayerExits, 1);
    SalPumpMessages();
    EXPECT_EQ(gLayerExits, 1);
}

// The game's exit callback leaves through SalExit: the hook sees its code each time, so a test may
// end the program more than once in one process.
TEST_F(SalPumpTest, AnExitCallbackLeavingThroughSalExitGivesTheHookItsCodeEachTime) {
    // Replaces the exit callback with one that leaves through SalExit, which surfaces in the test
    // as an ExitCalled exception.
    ASSERT_NE(SalStartup(nullptr, "test", 0, [] { SalExit(3); }), 0);
    for (int round = 0; round < 2; ++round) {
        // The first round destroyed the window, so the second needs a new one to close.
        if (round > 0) {
            window = OpenMainWindow();
            ASSERT_NE(window, nullptr);
        }
        headless::Quit();
        try {
            SalPumpMessages();
            // Reached when the pump returns normally. The failure is not fatal, so the window
            // check below still runs.
            ADD_FAILURE() << "round " << round << ": the program did not end";
        } catch (const headless::ExitCalled& exit) {
            EXPECT_EQ(exit.code, 3) << round;
        }
        EXPECT_FALSE(IsWindow(window)) << round;
    }
}

TEST_F(SalPumpTest, HandedOverProcedureReceivesTheMessages) {
    // Static because the procedure is a lambda without captures. It is set to 0 again separately,
    // as the test may be repeated in one process.
    static int seen = 0;
    seen = 0;
    SalSetWindowProcedure([](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_USER + 5) ++seen;
        return DefWindowProcA(w, m, wp, lp);
    });
    PostMessageA(window, WM_USER + 5, 0, 0);
    SalPumpMessages();
    EXPECT_EQ(seen, 1);
    // The new procedure takes the place of the recording one, so nothing reaches the record.
    EXPECT_TRUE(gRecorded.empty());
}

TEST_F(SalPumpTest, PumpReturnsThoughAProcedurePostsToItselfForever) {
    // Each WM_USER posts the next one, so a pump that ran until the queue was empty would not
    // return.
    SetWindowProcedure(window, [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_USER) PostMessageA(w, WM_USER, 0, 0);
        return DefWindowProcA(w, m, wp, lp);
    });
    PostMessageA(window, WM_USER, 0, 0);
    SalPumpMessages(); // returns
    MSG msg;
    // One message is still waiting, which shows that the pump stopped with work left.
    EXPECT_TRUE(PeekMessageA(&msg, window, WM_USER, WM_USER, PM_REMOVE));
}

TEST_F(SalPumpTest, PumpHookRunsOnEveryPump) {
    static int calls = 0;
    calls = 0;
    SetPumpHook([] { ++calls; });
    SalPumpMessages();
    SalPumpMessages();
    // The hook is global and would go on counting in later tests.
    SetPumpHook(nullptr);
    EXPECT_EQ(calls, 2);
}

} // namespace
