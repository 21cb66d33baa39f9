// The input globals after key and mouse messages through the window procedure: characters and
// key codes, modifier keys, the arrow counters and their cap, the click flags and the waiting
// left click.
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "shell/input.h"
#include "shell/window_proc.h"

namespace {

// Feeds messages straight into GameWindowProc with a null window handle and reads the input
// globals afterwards. The globals keep their values from one test to the next, so SetUp puts them
// back to a known state. Key sends WM_KEYDOWN and then WM_CHAR, the order Windows uses, which is
// why the character is what remains in gLastKey.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLastKey = 0;
        gLastKeyVirtual = 0;
        gArrowLeft = gArrowUp = gArrowRight = gArrowDown = 0;
        // Zeroed by hand because ClearMouseClicks leaves the waiting click in place.
        gPendingClick = 0;
        gMouseEvent = 0;
        ClearMouseClicks();
    }
    // A ch of 0 stands for a key that gives no character, and then no WM_CHAR is sent.
    static void Key(int vk, int ch = 0) {
        EXPECT_EQ(GameWindowProc(nullptr, WM_KEYDOWN, (WPARAM)vk, 0), 0);
        if (ch) {
            EXPECT_EQ(GameWindowProc(nullptr, WM_CHAR, (WPARAM)ch, 0), 0);
        }
    }
    static void Mouse(UINT message, int x, int y) {
        GameWindowProc(nullptr, message, 0, MAKELPARAM_XY(x, y));
    }
};

TEST_F(InputTest, CharactersWinOverTheirKeysAndOtherKeysLeaveTheirCode) {
    struct Case {
        int vk, ch;
        int16_t lastKey;
        uint8_t isVirtual;
    } cases[] = {
        {'A', 'a', 'a', 0},     {'A', 'A', 'A', 0},
        {VK_ESCAPE, 27, 27, 0}, {VK_RETURN, 13, 13, 0},
        {VK_F1, 0, 112, 1},     {VK_DELETE, 0, 46, 1},
        {VK_LEFT, 0, 37, 1},    {0x1BB /* wide */, 0, 0xBB, 1},
    };
    for (const Case& c : cases) {
        // Nothing is reset between cases, so each key must set both globals itself. The wide code
        // 0x1BB is cut to its low byte, 0xBB.
        Key(c.vk, c.ch);
        EXPECT_EQ(gLastKey, c.lastKey) << c.vk;
        EXPECT_EQ(gLastKeyVirtual, c.isVirtual) << c.vk;
    }
}

TEST_F(InputTest, ModifierKeysLeaveTheLastKeyAlone) {
    Key('Q', 'q');
    for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LSHIFT, VK_RSHIFT}) Key(vk);
    EXPECT_EQ(gLastKey, 'q');
}

TEST_F(InputTest, ArrowPressesCountUpToTheCapAndAnotherKeyDropsThem) {
    for (int i = 0; i < 3; i++) Key(VK_UP); // auto-repeat: one more each time
    Key(VK_RIGHT);
    EXPECT_EQ(gArrowUp, 3);
    EXPECT_EQ(gArrowRight, 1);
    EXPECT_EQ(gArrowLeft + gArrowDown, 0);
    // Runs 50 presses past the limit: the count has to stop there and not wrap or keep growing.
    for (int i = 0; i < ARROW_COUNT_LIMIT + 50; i++) Key(VK_DOWN);
    EXPECT_EQ(gArrowDown, ARROW_COUNT_LIMIT);
    Key(VK_ESCAPE, 27);
    EXPECT_EQ(gArrowUp + gArrowRight + gArrowDown, 0)
        << "a screen without a map view takes its keys again";
    EXPECT_EQ(gLastKey, 27);
}

TEST_F(InputTest, TheFirstLeftClickWaitsAndTheLatestClickIsRemembered) {
    Mouse(WM_MOUSEMOVE, 10, 20);
    EXPECT_EQ(gMouseX, 10);
    EXPECT_EQ(gMouseY, 20);
    EXPECT_EQ(gMouseEvent, 0) << "a move is no click";
    Mouse(WM_LBUTTONDOWN, 100, 50);
    // The second click moves gLastClickX and gLastClickY but leaves the waiting click at the first
    // position, 100,50.
    Mouse(WM_LBUTTONDOWN, 200, 60);
    EXPECT_EQ(gPendingClick, 1);
    EXPECT_EQ(gPendingClickX, 100);
    EXPECT_EQ(gPendingClickY, 50);
    EXPECT_EQ(gLastClickX, 200);
    EXPECT_EQ(gLastClickY, 60);
    EXPECT_EQ(gLeftClick, 1);
    EXPECT_EQ(gMouseEvent, 1);

    Mouse(WM_RBUTTONDOWN, 5, 6);
    EXPECT_EQ(gLeftClick, 0) << "a right click clears the unread left click";
    EXPECT_EQ(gRightClick, 1);
    Mouse(WM_MBUTTONDOWN, 7, 8);
    EXPECT_EQ(gRightClick, 0);
    EXPECT_EQ(gMiddleClick, 1);
    EXPECT_EQ(gLastClickX, 7);

    ClearMouseClicks();
    EXPECT_EQ(gLastClickX, -1);
    EXPECT_EQ(gMiddleClick, 0);
    EXPECT_EQ(gPendingClick, 1) << "the waiting click stays until a reader takes it";
}

TEST_F(InputTest, MousePositionsAreUnsignedWords) {
    // The low word 0x8000 is x and the high word 0xFFFF is y; read as signed words they would be
    // -32768 and -1.
    GameWindowProc(nullptr, WM_MOUSEMOVE, 0, (LPARAM)0xFFFF8000u);
    EXPECT_EQ(gMouseX, 0x8000);
    EXPECT_EQ(gMouseY, 0xFFFF);
}

} // namespace
