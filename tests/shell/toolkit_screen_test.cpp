// A test screen with every widget of the toolkit (title, numbered and fixed text buttons, a label,
// a toggle, picture buttons, a rectangle button, a hot zone, plain list entries, an overlapping
// menu in a pane of its own, the status line, a number prompt, a name entry and a framed picture),
// driven by button id and key
// through the headless backend like a real screen; and the main menu screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/vfx/ilbm_write.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/sound.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "tests/shell/toolkit_fixture.h"

namespace {

using namespace toolkit;

constexpr int16_t ID_TOGGLE = 20, ID_PICTURE = 30, ID_PLAIN = 31, ID_RECT = 32, ID_ZONE = 33;
constexpr int16_t ID_ENTRY = 40, ID_POPUP = 50, ID_PROMPT = 60, ID_NAME = 61;
constexpr int PICTURE = 7; // 160 x 80, colour 20 + column / 10

class ToolkitScreenTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        frames = SolidShapes({6, 8, 4, 13, 15}, 60, 20);
        ASSERT_TRUE(InitGameHeap(200000));
        std::vector<uint8_t> pixels(160 * 80);
        for (int i = 0; i < 160 * 80; i++) pixels[i] = (uint8_t)(20 + i % 160 / 10);
        const uint8_t palette[768] = {};
        const std::vector<uint8_t> lbm = EncodeIlbmPbm(pixels.data(), 160, 80, palette);
        WriteReal("game data/pictures/pm00007.lbm", std::string(lbm.begin(), lbm.end()));
        // To look at the screen in a real font: KORVAN_TOOLKIT_FONT names a font file (the pixel
        // checks assume the test font).
        if (const char* path = std::getenv("KORVAN_TOOLKIT_FONT")) {
            std::ifstream in(path, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            if (bytes.size() > 16) {
                font = bytes, gCurrentFont = font.data();
                int32_t background;
                std::memcpy(&background, font.data() + 12, 4);
                for (int t = 0; t < COLOUR_TABLE_COUNT; t++)
                    gColourTables[t][toolkit::FONT_BACKGROUND] = 0,
                    gColourTables[t][background & 0xFF] = 255;
            }
        }
    }
    void TearDown() override {
        if (popupSlot >= 0) FreePaneSlot(popupSlot);
        ToolkitTest::TearDown();
    }

    void Build() {
        WipeScreenPage(0);
        gCurrentTextPane = PANE_SLOT_FULL;
        gColourTables[0][9] = 14;
        PrintTextCentred(0, 30, 640, 50, "%s", "TOOLKIT TEST SCREEN");
        gColourTables[0][9] = 10;
        gTextLeftMargin = 40;
        ActivateMenu(&screen);
        OpenMenu(&screen, 40, 70, -1, "Title:");
        AddMenuTextNumbered(&screen, "One");
        AddMenuTextNumbered(&screen, "Two\n");
        AddMenuTextNumbered(&screen, "Three");
        AddMenuTextAt(-1, 40, 130, &screen, "Label");
        AddMenuTextAt(ID_TOGGLE, 120, 130, &screen, "Toggle");
        SetButtonState(&screen, ID_TOGGLE, BUTTON_PRESSED);
        RedrawButton(&screen, ID_TOGGLE, 0);
        AddMenuTextAt(ID_PROMPT, 220, 130, &screen, "Number");
        AddMenuTextAt(ID_NAME, 320, 130, &screen, "Name");
        AddPictureButtonHotkey(&screen, ID_PICTURE, 40, 170, frames.data(), 0, 'p', "Picture");
        AddPictureButtonPlain(&screen, ID_PLAIN, 120, 170, frames.data(), 0, 0);
        AddMenuRectButton(&screen, 200, 170, 240, 190, ID_RECT, frames.data(), 1, 1, 1, 1, 1);
        AddMenuHotZone(&screen, ID_ZONE, 400, 250, 640, 480);
        gButtonStyle = {1, 0, 0, 0, 0, 0, ApplyColourScheme5};
        AddMenuTextAt(ID_ENTRY, 40, 220, &screen, "First list entry\n");
        AddMenuTextAt(ID_ENTRY + 1, 40, 235, &screen, "Second list entry\n");
        gButtonStyle.on = 0;
        SetButtonHelp(2, "The first numbered button");
        SetButtonHelp(ID_PICTURE, "A picture button (hot key P)");
        ShowPictureInRect(PICTURE, 300, 160, 460, 240);

        popupSlot = AllocPaneSlot(420, 300, 620, 400);
        VfxWipePane(gPanes[popupSlot], 15);
        gCurrentTextPane = popupSlot;
        OpenMenu(&popup, 10, 10, -1, "Popup");
        gMinButtonWidth = 120;
        AddMenuTextAt(ID_POPUP, 40, 50, &popup, "Over the zone");
        gMinButtonWidth = 0;
        LinkMenu(&popup);
        gCurrentTextPane = PANE_SLOT_FULL;
        PresentScreen();
    }

    // One pass of the screen's loop; a chosen id is acted on as the screen would.
    int16_t Run(int passes = 300) {
        for (int pass = 0; pass < passes; pass++) {
            SalPumpMessages();
            Sleep(5);
            const int16_t id = PollMenus(1);
            UpdateStatusLine(0, 0);
            PresentScreen();
            if (id == ID_TOGGLE) {
                // The press feedback releases the button: the screen keeps the toggle itself.
                toggled = !toggled;
                // The mouse is still over it: the hover bit stays so that it stays highlighted.
                const int32_t hover = FindButton(&screen, ID_TOGGLE)->state & BUTTON_HOVER;
                SetButtonState(&screen, ID_TOGGLE, hover | (toggled ? BUTTON_PRESSED : 0));
                RedrawButton(&screen, ID_TOGGLE, 0);
            }
            if (id == ID_PROMPT) number = PromptNumber(PANE_SLOT_TEXT_WINDOW, "Number?");
            if (id == ID_NAME) {
                gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
                VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], 12);
                named =
                    InputTextWithPrompt(PANE_SLOT_TEXT_WINDOW, name, "Name?", 1, sizeof name, 3, 3);
                gCurrentTextPane = PANE_SLOT_FULL;
            }
            if (id != MENU_NONE) return id;
        }
        return MENU_NONE;
    }

    std::vector<uint8_t> frames;
    ButtonMenuRec screen, popup;
    int popupSlot = -1;
    int16_t number = 0;
    char name[16] = "old";
    bool named = false;
    bool toggled = true;
};

TEST_F(ToolkitScreenTest, ButtonsAreChosenByIdByKeyAndOnTopOfOverlappingMenus) {
    Build();
    struct Step {
        const char* what;
        void (*queue)();
        int16_t id;
    } steps[] = {
        {"click 2", [] { headless::ClickButton(2); }, 2},
        {"click 4", [] { headless::ClickButton(4); }, 4},
        {"hot key", [] { headless::Key('P', 'p'); }, ID_PICTURE},
        {"plain picture", [] { headless::ClickButton(ID_PLAIN); }, ID_PLAIN},
        {"rectangle", [] { headless::ClickButton(ID_RECT); }, ID_RECT},
        {"list entry", [] { headless::ClickButton(ID_ENTRY + 1); }, ID_ENTRY + 1},
        {"popup over the zone", [] { headless::ClickButton(ID_POPUP); }, ID_POPUP},
        {"the zone beside it", [] { headless::Click(410, 260); }, ID_ZONE},
        {"Esc", [] { headless::Key(VK_ESCAPE, 27); }, MENU_ESCAPE},
    };
    for (const Step& s : steps) {
        s.queue();
        EXPECT_EQ(Run(), s.id) << s.what;
    }
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(presses, 8) << "every choice but Esc of a screen without a 9999 button";
}

TEST_F(ToolkitScreenTest, TheToggleThePromptAndTheStatusLine) {
    Build();
    headless::ClickButton(ID_TOGGLE);
    EXPECT_EQ(Run(), ID_TOGGLE);
    EXPECT_EQ(FindButton(&screen, ID_TOGGLE)->state & BUTTON_PRESSED, 0);
    headless::ClickButton(ID_TOGGLE);
    Run();
    EXPECT_EQ(FindButton(&screen, ID_TOGGLE)->state & BUTTON_PRESSED, BUTTON_PRESSED);

    headless::ClickButton(ID_PROMPT);
    headless::Type("1234");
    headless::WaitPresents(2);
    headless::Shot(TestShotPath("toolkit-prompt.png").c_str());
    headless::Key(VK_BACK, 8);
    headless::Key(VK_RETURN, 13);
    EXPECT_EQ(Run(), ID_PROMPT);
    EXPECT_EQ(number, 123);

    ButtonRec* two = FindButton(&screen, 2);
    headless::Move(two->x0 + 2, two->y0 + 2);
    headless::WaitPresents(2);
    EXPECT_EQ(Run(20), MENU_NONE);
    EXPECT_EQ(gStatusHelpId, 2);
    EXPECT_EQ(two->state, BUTTON_HOVER);
    ASSERT_TRUE(headless::WriteLastFramePng(TestShotPath("toolkit-screen.png").c_str()));
}

TEST_F(ToolkitScreenTest, TheNameEntryKeepsToItsBufferAndThePictureIsFramed) {
    Build();
    EXPECT_EQ(Pixel(301, 200), 20) << "the picture's first column";
    EXPECT_EQ(Pixel(459, 239), 35) << "and its last pixel";
    EXPECT_EQ(Pixel(300, 200), 14) << "the frame";
    EXPECT_EQ(Pixel(460, 200), 14);

    headless::ClickButton(ID_NAME);
    headless::Type("Abcdefghij{|}~klmnopqrs");
    headless::Key(VK_RETURN, 13);
    EXPECT_EQ(Run(), ID_NAME);
    EXPECT_TRUE(named);
    EXPECT_STREQ(name, "Abcdefghijklmno") << "15 characters fit the buffer; braces are refused";

    headless::ClickButton(ID_NAME);
    headless::Type("xy");
    headless::Key(VK_ESCAPE, 27);
    EXPECT_EQ(Run(), ID_NAME);
    EXPECT_FALSE(named);
    EXPECT_STREQ(name, "");
    headless::Key(VK_ESCAPE, 27);
    EXPECT_EQ(Run(), MENU_ESCAPE) << "the screen answers again after the entry";
}

// The looks a player sees on the test screen (raised, hovered, toggled) and the interface click of
// the sound layer for every choice, with the press hook that start-up installs.
TEST_F(ToolkitScreenTest, ButtonsShowHoverAndToggleAndEveryChoiceClicks) {
    WriteReal("game data/sounds/sounds.ini", "[soundeffects]\nsound255=click.wav\n");
    WriteReal("game data/sounds/click.wav", "RIFF");
    struct Restore {
        int16_t sound = gPref[PREF_SOUND], click = QvrInterfaceClick;
        ~Restore() { gPref[PREF_SOUND] = sound, QvrInterfaceClick = click; }
    } restore;
    gComInitialised = 1;
    gPref[PREF_SOUND] = 1;
    QvrInterfaceClick = 1;
    gPressHook = PlayInterfaceClick;
    Build();
    const ButtonRec* two = FindButton(&screen, 2);
    const ButtonRec* toggle = FindButton(&screen, ID_TOGGLE);
    auto face = [](const ButtonRec* b) { return Pixel(b->x0 + 2, b->y0 + 4); };
    auto caption = [](const ButtonRec* b) { return Pixel(b->x0 + 4, b->y0 + 3); };
    EXPECT_EQ(face(two), 6);
    EXPECT_EQ(caption(two), 11);
    EXPECT_EQ(face(toggle), 4) << "the toggle starts pressed";
    EXPECT_EQ(caption(toggle), 13);

    headless::Move(two->x0 + 2, two->y0 + 2);
    EXPECT_EQ(Run(5), MENU_NONE);
    EXPECT_EQ(caption(two), 14) << "hovered";
    EXPECT_EQ(face(two), 6) << "a hovered button keeps its raised face";
    EXPECT_TRUE(headless::SoundLog().empty()) << "hovering makes no sound";

    headless::ClickButton(ID_TOGGLE);
    EXPECT_EQ(Run(), ID_TOGGLE);
    EXPECT_EQ(face(toggle), 6) << "released";
    EXPECT_EQ(caption(toggle), 14) << "and under the mouse";
    EXPECT_EQ(caption(two), 11) << "the old hover is gone";
    headless::Key('P', 'p');
    EXPECT_EQ(Run(), ID_PICTURE);
    headless::Key(VK_ESCAPE, 27);
    EXPECT_EQ(Run(), MENU_ESCAPE);
    const std::vector<std::string>& sounds = headless::SoundLog();
    ASSERT_EQ(sounds.size(), 2u) << "a click and a hot key; Esc chose no button";
    for (const std::string& s : sounds) EXPECT_NE(s.find("click.wav"), std::string::npos) << s;
    ASSERT_TRUE(headless::WriteLastFramePng(TestShotPath("toolkit-looks.png").c_str()));
}

// The harness presses a button only where a person sees it: a button that is not drawn, is drawn
// over, lies under another menu's button or off the screen fails its step with a message naming
// the step and the button, and nothing is clicked.
TEST_F(ToolkitScreenTest, AButtonAPersonCannotSeeIsNeverPressed) {
    struct Case {
        const char* what;
        int16_t id;
        void (*spoil)(ButtonMenuRec* extra, int* slot);
        const char* why;
    } cases[] = {
        {"a pane drawn over it", 2,
         [](ButtonMenuRec*, int*) {
             VfxPaneRec over = {gDrawWindow, 30, 60, 300, 120};
             VfxWipePane(&over, 12);
         },
         "is not drawn in the frame"},
        {"half of it drawn over", ID_RECT,
         [](ButtonMenuRec*, int*) {
             VfxPaneRec over = {gDrawWindow, 200, 170, 239, 182};
             VfxWipePane(&over, 12);
         },
         "is covered: only 280 of the 800 pixels"},
        {"another menu's button over it", ID_RECT,
         [](ButtonMenuRec* extra, int* slot) {
             *slot = AllocPaneSlot(190, 160, 300, 200);
             gCurrentTextPane = *slot;
             OpenMenu(extra, 0, 0, -1, "");
             AddMenuTextAt(70, 4, 12, extra, "Over the rectangle");
             LinkMenu(extra);
             gCurrentTextPane = PANE_SLOT_FULL;
         },
         "is covered by button 70"},
        {"another menu's label over it", ID_RECT,
         [](ButtonMenuRec* extra, int* slot) {
             *slot = AllocPaneSlot(190, 160, 300, 200);
             gCurrentTextPane = *slot;
             OpenMenu(extra, 4, 12, -1, "Over the rectangle");
             LinkMenu(extra);
             gCurrentTextPane = PANE_SLOT_FULL;
         },
         "is covered by the label \"Over the rectangle\" drawn over its centre"},
        {"off the screen", 71,
         [](ButtonMenuRec* extra, int* slot) {
             *slot = AllocPaneSlot(0, 400, 640, 480);
             gCurrentTextPane = *slot;
             OpenMenu(extra, 0, 0, -1, "");
             AddMenuTextAt(71, 256, 144, extra, "START TURN");
             LinkMenu(extra);
             gCurrentTextPane = PANE_SLOT_FULL;
         },
         "is outside the screen: its rectangle (256,544)"},
        {"outside its own pane", 72,
         [](ButtonMenuRec* extra, int* slot) {
             *slot = AllocPaneSlot(0, 0, 100, 20);
             gCurrentTextPane = *slot;
             OpenMenu(extra, 0, 0, -1, "");
             AddMenuTextAt(72, 300, 250, extra, "Lost");
             LinkMenu(extra);
             gCurrentTextPane = PANE_SLOT_FULL;
         },
         "is not drawn: nothing of its rectangle"},
        {"a menu that is closed", 4, [](ButtonMenuRec*, int*) { ClearActiveMenus(); },
         "is on no open menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        ButtonMenuRec extra;
        int slot = -1;
        c.spoil(&extra, &slot);
        PresentScreen();
        presses = 0;
        headless::SetPumpCap(40);
        // Through a script, so the message names its line.
        ASSERT_TRUE(headless::LoadScriptText(
            "# the button\nclick-button " + std::to_string(c.id) + "\n", nullptr));
        testing::internal::CaptureStderr();
        int code = 0;
        try {
            Run();
        } catch (const headless::ExitCalled& exit) {
            code = exit.code;
        }
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 97);
        const std::string id = std::to_string(c.id);
        EXPECT_NE(
            message.find("script line 2 (click-button " + id + "): button " + id + " " + c.why),
            std::string::npos)
            << message;
        EXPECT_EQ(presses, 0) << "nothing was chosen";
        CloseMenu(&extra);
        if (slot >= 0) FreePaneSlot(slot);
        CloseMenu(&popup);
        CloseMenu(&screen);
        if (popupSlot >= 0) FreePaneSlot(popupSlot);
        popupSlot = -1;
        headless::SetPumpCap(20000);
    }
}

} // namespace
