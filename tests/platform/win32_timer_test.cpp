// Timers and clocks on the headless virtual clock: a timer fires from the pump once its interval
// has passed, once however late the pump comes, and never after KillTimer.
#include "win32_test_window.h"

namespace {

// Ids of the timers that reached TickProc, in firing order. A timer callback gets no user pointer,
// so the list is global and SetUp has to empty it for each test.
std::vector<UINT_PTR> gTicks;

void TickProc(HWND, UINT message, UINT_PTR id, DWORD) {
    if (message == WM_TIMER) gTicks.push_back(id);
}

class TimerTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        gTicks.clear();
    }
    // Kills timer 1 while its window still exists. The result is ignored because a test may have
    // killed it already or never set it.
    void TearDown() override {
        KillTimer(window, 1);
        MainWindowTest::TearDown();
    }
};

TEST_F(TimerTest, VirtualClockMovesOnEveryReadAndBySleep) {
    DWORD a = timeGetTime();
    DWORD b = GetTickCount();
    EXPECT_GE(b - a, 1u);
    Sleep(500);
    EXPECT_GE(timeGetTime() - b, 500u);
    LARGE_INTEGER f, c0, c1;
    ASSERT_TRUE(QueryPerformanceFrequency(&f));
    ASSERT_TRUE(QueryPerformanceCounter(&c0));
    Sleep(10);
    ASSERT_TRUE(QueryPerformanceCounter(&c1));
    // Multiplies before dividing: the ticks of 10 ms are fewer than one second's worth, so
    // dividing first would give 0.
    EXPECT_GE((c1.QuadPart - c0.QuadPart) * 1000 / f.QuadPart, 10);
}

TEST_F(TimerTest, ThousandMsTimerFiresFromThePumpOnceTheIntervalPassed) {
    ASSERT_EQ(SetTimer(window, 1, 1000, TickProc), 1u);
    SalPumpMessages();
    // Stops 20 ms short of the interval, since clock reads also move the virtual time. The next 30
    // ms bring the sleep to 1010 ms, past the 1000.
    Sleep(980);
    SalPumpMessages();
    EXPECT_TRUE(gTicks.empty());
    Sleep(30);
    SalPumpMessages();
    ASSERT_EQ(gTicks.size(), 1u);
    EXPECT_EQ(gTicks[0], 1u);
    SalPumpMessages();
    EXPECT_EQ(gTicks.size(), 1u);
    Sleep(1000);
    SalPumpMessages();
    EXPECT_EQ(gTicks.size(), 2u);
}

TEST_F(TimerTest, ALatePumpFiresOnceNotOncePerMissedInterval) {
    SetTimer(window, 1, 1000, TickProc);
    Sleep(10000);
    // Ten intervals are due here. The first pump delivers one tick and the second must find none
    // left over.
    SalPumpMessages();
    SalPumpMessages();
    EXPECT_EQ(gTicks.size(), 1u);
}

TEST_F(TimerTest, WithoutCallbackTheWindowGetsWmTimer) {
    SetTimer(window, 8, 1000, nullptr);
    Sleep(1000);
    SalPumpMessages();
    // TearDown kills only timer 1, so this id is removed here, ahead of the assertion that could
    // leave the test early.
    KillTimer(window, 8);
    std::vector<RecordedMessageRec> timers = Recorded(WM_TIMER);
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].wParam, 8u);
}

TEST_F(TimerTest, KillTimerAlsoTakesBackAnAlreadyQueuedTick) {
    SetTimer(window, 1, 1000, TickProc);
    Sleep(1000);
    MSG msg;
    // PM_NOREMOVE leaves the due WM_TIMER in the queue, so the KillTimer below has a waiting tick
    // to take back.
    ASSERT_TRUE(PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 1));
    SalPumpMessages();
    Sleep(5000);
    SalPumpMessages();
    EXPECT_TRUE(gTicks.empty());
}

TEST_F(TimerTest, TimersOfADestroyedWindowStopAndNewOnesAreRefused) {
    SetTimer(window, 1, 1000, TickProc);
    DestroyWindow(window);
    Sleep(2000);
    SalPumpMessages();
    EXPECT_TRUE(gTicks.empty());
    EXPECT_EQ(SetTimer(window, 2, 1000, TickProc), 0u);
}

} // namespace
