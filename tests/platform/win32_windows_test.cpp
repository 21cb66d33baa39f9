// Window classes, handles and the small calls about the screen and keys.
#include "win32_test_window.h"

namespace {

using WindowsTest = MainWindowTest;

// The returned class keeps the name pointer itself, not a copy, so the string must live until
// registration. The callers pass literals.
WNDCLASSEXA ClassOf(const char* name, WNDPROC proc) {
    WNDCLASSEXA wc{};
    wc.cbSize = WNDCLASSEXA_GAME_SIZE;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    return wc;
}

TEST_F(WindowsTest, ClassesRegisterOnceAndNameTheirWindows) {
    WNDCLASSEXA wc = ClassOf("Cutscene Player Test", RecordingProc);
    ASSERT_NE(RegisterClassExA(&wc), 0);
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    // The name differs from the registered one only in case, so this also checks that class lookup
    // ignores case.
    HWND other = CreateWindowExA(0, "cutscene player test", "x", 0, 0, 0, 0, 0, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    // SetUp clears the record after making the main window, so the one WM_CREATE belongs to the
    // window made here.
    EXPECT_EQ(Recorded(WM_CREATE).size(), 1u);
    EXPECT_EQ(
        CreateWindowExA(0, "No Such Class", "x", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_TRUE(DestroyWindow(other));
    EXPECT_EQ(Recorded(WM_DESTROY).size(), 1u);
}

TEST_F(WindowsTest, CreationFailsWhenWmCreateRefuses) {
    // A lambda without captures converts to a plain WNDPROC. Answering -1 to WM_CREATE makes
    // CreateWindowExA give up and return null; other messages take the default path.
    WNDCLASSEXA wc = ClassOf("Refusing Test", [](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        return m == WM_CREATE ? LRESULT(-1) : DefWindowProcA(w, m, wp, lp);
    });
    RegisterClassExA(&wc);
    EXPECT_EQ(
        CreateWindowExA(0, "Refusing Test", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr),
        nullptr);
}

TEST_F(WindowsTest, AnOldHandleNeverReachesANewerWindow) {
    WNDCLASSEXA wc = ClassOf("Short Lived Test", RecordingProc);
    RegisterClassExA(&wc);
    HWND first = CreateWindowExA(0, "Short Lived Test", "", 0, 0, 0, 0, 0, nullptr, nullptr,
                                 nullptr, nullptr);
    DestroyWindow(first);
    // Made only after the first window is gone, when a handle table that simply reused its free
    // slot would hand out the same value again.
    HWND second = CreateWindowExA(0, "Short Lived Test", "", 0, 0, 0, 0, 0, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(PostMessageA(first, WM_USER, 0, 0));
    // Drops the creation and destruction messages of both windows, so the record below can only
    // hold something if the send to the old handle reached a procedure.
    gRecorded.clear();
    EXPECT_EQ(SendMessageA(first, WM_USER, 0, 0), 0);
    EXPECT_TRUE(gRecorded.empty());
    DestroyWindow(second);
}

TEST_F(WindowsTest, PostedMessagesAreServedInOrderThroughDispatch) {
    PostMessageA(window, WM_USER + 1, 11, 12);
    PostMessageA(window, WM_USER + 2, 21, 22);
    MSG msg;
    // A null window and a 0, 0 range accept any message, so this takes the oldest one. The later
    // peek filters by window and must find the second message.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_EQ(msg.hwnd, window);
    DispatchMessageA(&msg);
    ASSERT_TRUE(PeekMessageA(&msg, window, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 21u);
    DispatchMessageA(&msg);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // PeekMessageA only hands a message out; RecordingProc runs inside DispatchMessageA. Two
    // dispatches therefore give two records, the second with lParam 22.
    ASSERT_EQ(gRecorded.size(), 2u);
    EXPECT_EQ(gRecorded[1].lParam, 22);
}

TEST_F(WindowsTest, MetricsComeFromTheDesktop) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1024);
    // The full-screen client area loses the caption's height but no width, so only a range from
    // 701 to 767 is checked.
    EXPECT_LT(GetSystemMetrics(SM_CYFULLSCREEN), 768);
    EXPECT_GT(GetSystemMetrics(SM_CYFULLSCREEN), 700);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
}

TEST_F(WindowsTest, ShiftIsDownWhileEitherShiftKeyIs) {
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    headless::SetKeyDown(VK_RSHIFT, true);
    // The high bit, 0x8000, means the key is down now. Only the right key was pressed, yet the
    // general VK_SHIFT has to report it.
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    headless::SetKeyDown(VK_RSHIFT, false);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
}

TEST_F(WindowsTest, MessageBoxesAreLoggedAndAnswerOk) {
    EXPECT_EQ(MessageBoxA(window, "Cannot load the map", "Error", MB_ICONERROR), IDOK);
    ASSERT_EQ(headless::MessageBoxLog().size(), 1u);
    // The log entry puts the caption before the text, the reverse of the argument order.
    EXPECT_EQ(headless::MessageBoxLog()[0], "Error: Cannot load the map");
}

} // namespace
