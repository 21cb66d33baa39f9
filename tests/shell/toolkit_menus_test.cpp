// Button menus on real drawing surfaces, driven through the headless backend: ids handed out by
// clicks and keys, hover, labels, hot keys, overlapping menus, menu slots, the layout of text
// buttons, bevels and picture frames, the press feedback and the help registry.
#include <gtest/gtest.h>

#include <string>

#include "shell/input.h"
#include "tests/shell/toolkit_fixture.h"

namespace {

using namespace toolkit;

// Each test works on these two menu records through a plain cycle: open a menu, add buttons, queue
// input and pump it, then poll. A pump only delivers the input to the window procedure. PollMenus
// turns it into hover states and chosen ids, so a test that skips the poll would still see the old
// states.
class ToolkitMenusTest : public ToolkitTest {
protected:
    // A menu opened with title -1 in the full-screen pane and made the only active one.
    void Open(ButtonMenuRec* m, int x = 20, int y = 20) {
        // Being active and being open are separate. This step puts the record among the menus that
        // are polled, while OpenMenu gives it the slot without which adding a button is refused.
        ActivateMenu(m);
        OpenMenu(m, x, y, -1, "");
    }
    static void MoveTo(int x, int y) {
        headless::Move(x, y);
        Pump();
    }
    static void ClickAt(int x, int y) {
        headless::Click(x, y);
        Pump();
    }
    // The key code and the character are given apart because some keys make no character; those
    // are sent with ch 0.
    static void PressKey(int vk, int ch) {
        headless::Key(vk, ch);
        Pump();
    }
    ButtonMenuRec menu, other;
};

// Ids decide what a button can do: those from 2 up can be chosen, -1 marks a label that ignores
// the mouse, and 0 is highlighted under the mouse but yields no result and no press feedback when
// clicked.
TEST_F(ToolkitMenusTest, NumberedButtonsFollowTheTitleAndLabelsAndIdZeroAreNeverChosen) {
    Open(&menu);
    ASSERT_TRUE(AddMenuTextNumbered(&menu, "%s", "one"));
    AddMenuTextNumbered(&menu, "two");
    AddMenuTextNumbered(&menu, "three");
    // The counter ends on the last id handed out, not on the next free one: three numbered buttons
    // after the title get 2, 3 and 4.
    EXPECT_EQ(gMenuNumber, 4);
    for (int id = 2; id <= 4; id++) EXPECT_NE(FindButton(&menu, id), nullptr) << id;
    EXPECT_EQ(menu.buttonCount, 4) << "the title counts";

    AddMenuTextAt(-1, 100, 100, &menu, "label");
    AddMenuTextAt(0, 100, 140, &menu, "zero");
    // The title was opened with id -1 too, and FindButton returns the first match, so the label
    // has to be reached by walking the chain and comparing captions.
    ButtonRec* label = FindButton(&menu, -1);
    while (label && std::string(label->caption) != "label") label = label->next; // past the title
    ButtonRec* zero = FindButton(&menu, 0);
    ASSERT_TRUE(label && zero);
    EXPECT_EQ(label->state, BUTTON_LABEL);

    MoveTo(label->x0 + 2, label->y0 + 2);
    PollMenus(0);
    EXPECT_EQ(label->state, BUTTON_LABEL) << "a label is never highlighted";
    EXPECT_EQ(gHoverButtonId, -1);
    MoveTo(zero->x0 + 2, zero->y0 + 2);
    PollMenus(0);
    EXPECT_EQ(zero->state, BUTTON_HOVER);
    EXPECT_EQ(gHoverButtonId, 0);
    ClickAt(label->x0 + 2, label->y0 + 2);
    EXPECT_EQ(PollMenus(1), MENU_NONE);
    ClickAt(zero->x0 + 2, zero->y0 + 2);
    EXPECT_EQ(PollMenus(1), MENU_NONE);
    EXPECT_EQ(presses, 0);
}

// Checks the layout with real numbers: the first button covers x 20 to 42 and y 20 to 35, the
// second starts at x 42 on the same row, and the third goes back to x 20 at y 35.
TEST_F(ToolkitMenusTest, TextButtonsStandInARowAndALineFeedStartsTheNextRow) {
    gTextLeftMargin = 20;
    Open(&menu, 20, 20);
    const int16_t startX = menu.cursorX, startY = menu.cursorY;
    EXPECT_EQ(startX, 20) << "an empty title draws nothing: the buttons start at its corner";
    EXPECT_EQ(startY, 20);
    // The first menu's corner and the left margin are both 20, so it cannot show which of them set
    // the cursor. This one, opened at 50 with the margin still 20, can.
    OpenMenu(&other, 50, 60, -1, "");
    EXPECT_EQ(other.cursorX, 50) << "also away from the left margin";
    EXPECT_EQ(other.cursorY, 60);
    AddMenuText(2, &menu, "ab");
    AddMenuText(3, &menu, "cd\n");
    AddMenuText(4, &menu, "ef");
    ButtonRec* a = FindButton(&menu, 2);
    ButtonRec* b = FindButton(&menu, 3);
    ButtonRec* c = FindButton(&menu, 4);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->x0, startX);
    EXPECT_EQ(a->y0, startY);
    // Fixed width: two cells as wide as W, a 3-pixel bevel on each side.
    EXPECT_EQ(a->x1 - a->x0, 2 * WIDE + 6);
    EXPECT_EQ(a->y1 - a->y0, FONT_HEIGHT + 6);
    EXPECT_EQ(b->x0, a->x1) << "the next button starts behind the first";
    EXPECT_EQ(b->y0, a->y0);
    EXPECT_EQ(c->x0, 20) << "after a line feed, at the left margin";
    EXPECT_EQ(c->y0, b->y0 + FONT_HEIGHT + 6) << "directly below";

    // A single cell with its bevel would be 8 + 6 = 14 pixels wide, so here the minimum of 94
    // decides.
    gMinButtonWidth = 94;
    AddMenuTextAt(5, 300, 300, &menu, "x");
    EXPECT_EQ(FindButton(&menu, 5)->x1, 300 + 94) << "at least the screen's least width";
}

// The right and bottom edges are exclusive: the button covers x 100 to 121 and y 100 to 114. The
// last drawn column is therefore x1 - 1, and x1 itself must keep the background's 0.
TEST_F(ToolkitMenusTest, ABevelIsDrawnInTheGreysAndStaysInsideItsButton) {
    Open(&menu);
    AddMenuTextAt(2, 100, 100, &menu, "ab");
    ButtonRec* b = FindButton(&menu, 2);
    ASSERT_NE(b, nullptr);
    const int x0 = b->x0, y0 = b->y0, x1 = b->x1, y1 = b->y1;
    // The last two fields are the palette numbers expected at that point when the button is raised
    // and when it is pressed.
    struct Expect {
        int x, y, raised, pressed;
    } points[] = {
        {x0 + 5, y0, 8, 6},       // top
        {x0 + 5, y0 + 1, 8, 4},   // the second top row, only when raised
        {x0 + 5, y1 - 1, 3, 4},   // bottom row
        {x0 + 5, y1 - 2, 3, 1},   // the row above it
        {x0, y0 + 4, 9, 7},       // left
        {x1 - 1, y0 + 4, 4, 2},   // right, inside the button
        {x0 + 2, y0 + 4, 6, 4},   // face beside the caption
        {x0 + 4, y0 + 3, 11, 13}, // caption (centred in its W cell): state 0 and state 2
    };
    for (const Expect& p : points) EXPECT_EQ(Pixel(p.x, p.y), p.raised) << p.x << "," << p.y;
    EXPECT_EQ(Pixel(x1, y0 + 4), 0) << "nothing right of the button";
    SetButtonState(&menu, 2, BUTTON_PRESSED);
    RedrawButton(&menu, 2, 0);
    for (const Expect& p : points) EXPECT_EQ(Pixel(p.x, p.y), p.pressed) << p.x << "," << p.y;
}

// One poll both highlights the button under the mouse and puts the one just left back to normal,
// on screen as well as in its state. The sampled point, 4 right and 3 down, is the first ink pixel
// of the caption: 3 for the bevel and 1 for centring a 5-pixel glyph in an 8-pixel cell.
TEST_F(ToolkitMenusTest, TheHoverHighlightFollowsTheMouseAndLeavesWithIt) {
    Open(&menu);
    AddMenuTextAt(2, 100, 100, &menu, "ab");
    AddMenuTextAt(3, 200, 100, &menu, "cd");
    ButtonRec* a = FindButton(&menu, 2);
    ButtonRec* b = FindButton(&menu, 3);
    MoveTo(a->x0 + 1, a->y0 + 1);
    PollMenus(0);
    EXPECT_EQ(a->state, BUTTON_HOVER);
    EXPECT_EQ(Pixel(a->x0 + 4, a->y0 + 3), 14) << "caption in the mouse-over colour";
    MoveTo(b->x0 + 1, b->y0 + 1);
    PollMenus(0);
    EXPECT_EQ(a->state, 0);
    EXPECT_EQ(Pixel(a->x0 + 4, a->y0 + 3), 11);
    EXPECT_EQ(b->state, BUTTON_HOVER);
    // Pressed and hover are separate bits. The poll after the mouse leaves clears only the hover
    // bit, which is how a toggle keeps its state.
    SetButtonState(&menu, 3, BUTTON_PRESSED | BUTTON_HOVER);
    RedrawButton(&menu, 3, 0);
    EXPECT_EQ(Pixel(b->x0 + 4, b->y0 + 3), 118) << "mouse over and pressed";
    MoveTo(5, 300);
    PollMenus(0);
    EXPECT_EQ(b->state, BUTTON_PRESSED) << "a toggle stays pressed when the mouse leaves";
    EXPECT_EQ(gHoverButtonId, MENU_NONE);
}

// A click passes through two stages. Any poll moves it from gPendingClick to gClickedButtonId, and
// only a poll with argument 1 hands that id out, runs the press hook and releases the button. A
// click taken by a mouse-only poll is thus kept for the next full one.
TEST_F(ToolkitMenusTest, AClickIsHandedOutOnceWithThePressFeedback) {
    Open(&menu);
    AddMenuTextAt(2, 100, 100, &menu, "ab");
    SetButtonState(&menu, 2, BUTTON_PRESSED);
    ButtonRec* b = FindButton(&menu, 2);
    ClickAt(b->x0 + 1, b->y0 + 1);
    EXPECT_EQ(PollMenus(0), MENU_NONE) << "a poll that only follows the mouse hands out nothing";
    EXPECT_EQ(gPendingClick, 0) << "but takes the click";
    EXPECT_EQ(gClickedButtonId, 2);
    EXPECT_EQ(PollMenus(1), 2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(b->state & BUTTON_PRESSED, 0) << "a chosen toggle is released";
    EXPECT_EQ(PollMenus(1), MENU_NONE);
    EXPECT_EQ(presses, 1);

    ClickAt(400, 400);
    EXPECT_EQ(PollMenus(1), MENU_NONE) << "a click beside every button";
}

TEST_F(ToolkitMenusTest, HotKeysInEitherCaseEscAndKeysThatChooseNothing) {
    Open(&menu);
    EXPECT_FALSE(AddPictureButtonHotkey(&menu, 5, 10, 10, nullptr, 0, 'q', "Quit"))
        << "a picture button needs a shape table";
    // Five frames are needed because a button starting at frame 0 may draw up to frame 4, the one
    // for a label.
    const std::vector<uint8_t> shapes = SolidShapes({7, 8, 9, 10, 11}, 20, 10);
    AddPictureButtonHotkey(&menu, 6, 10, 40, shapes.data(), 0, 'P', "Play");
    AddPictureButtonHotkey(&menu, 7, 10, 60, shapes.data(), 0, 'q', "Quit");
    struct Case {
        int vk, ch;
        int16_t result, keyLeft;
    } cases[] = {
        {'Q', 'q', 7, 0},
        {'Q', 'Q', 7, 0},
        {'P', 'p', 6, 0},
        {VK_ESCAPE, 27, MENU_ESCAPE, 0},
        {VK_ESCAPE, 0, MENU_ESCAPE, 0},
        {'X', 'X', MENU_NONE, 'x'}, // stays for the screen, lower-cased
        {0x70, 0, MENU_NONE, 112},  // F1 is 112 like 'p' but makes no character
    };
    // A key that chose something is used up, while an unanswered one stays in gLastKey for the
    // screen. It is cleared by hand after each case so that it cannot leak into the next.
    for (const Case& c : cases) {
        PressKey(c.vk, c.ch);
        EXPECT_EQ(PollMenus(1), c.result) << c.vk << "/" << c.ch;
        EXPECT_EQ(gLastKey, c.keyLeft) << c.vk << "/" << c.ch;
        gLastKey = 0;
    }

    PressKey(VK_LEFT, 0);
    // The same key chose button 7 in the loop above, so only the waiting arrow press can explain
    // the missing result.
    PressKey('Q', 'q');
    gArrowLeft = 1; // an arrow press the map view has not used yet
    EXPECT_EQ(PollMenus(1), MENU_NONE);
    EXPECT_EQ(gLastKey, 0) << "the key is dropped while an arrow press waits";
}

// Both buttons start at the same corner, so a point near it lies in both. LinkMenu puts a menu at
// the head of gActiveMenus, and the menu nearest the head wins.
TEST_F(ToolkitMenusTest, OverlappingMenusGiveHoverAndClickToTheMenuLinkedLast) {
    Open(&menu);
    AddMenuTextAt(2, 100, 100, &menu, "under");
    OpenMenu(&other, 0, 0, -1, "");
    AddMenuTextAt(3, 100, 100, &other, "over");
    LinkMenu(&other);
    ASSERT_EQ(gActiveMenus, &other);
    ButtonRec* over = FindButton(&other, 3);
    ClickAt(over->x0 + 2, over->y0 + 2);
    EXPECT_EQ(PollMenus(1), 3);
    EXPECT_EQ(gHoverButtonId, 3);
    EXPECT_EQ(FindButton(&menu, 2)->state, 0);
    EXPECT_EQ(HitTestMenus(over->x0 + 2, over->y0 + 2), 3);

    // This only takes the menus off the active list. Their buttons and slots remain, so linking
    // them again in the other order is enough to reverse which one is on top.
    ClearActiveMenus();
    LinkMenu(&other);
    LinkMenu(&menu);
    ClickAt(over->x0 + 3, over->y0 + 3);
    EXPECT_EQ(PollMenus(1), 2) << "relinked, the first menu is on top";
    EXPECT_TRUE(IsMenuActive(&other));

    ClearActiveMenus();
    ClickAt(over->x0 + 3, over->y0 + 3);
    EXPECT_EQ(PollMenus(1), MENU_NONE) << "buttons of menus not active do not answer";
}

// The zone's coordinates count from the pane's corner at 300,200, so it lies at 310 to 330 by 210
// to 230 on the screen. The click at 15,15 would hit only if pane coordinates were mistaken for
// screen ones.
TEST_F(ToolkitMenusTest, MenusInAPaneHitTestInThePane) {
    const int slot = AllocPaneSlot(300, 200, 500, 300);
    gCurrentTextPane = slot;
    Open(&menu);
    AddMenuHotZone(&menu, 8, 10, 10, 30, 30);
    // The current pane is switched back before any click, so the hit test has to use the pane the
    // menu was set up in, not the global one.
    gCurrentTextPane = PANE_SLOT_FULL;
    ClickAt(15, 15);
    EXPECT_EQ(PollMenus(1), MENU_NONE);
    ClickAt(315, 215);
    EXPECT_EQ(PollMenus(1), 8) << "a hot zone answers clicks in its pane";
    EXPECT_EQ(Pixel(315, 215), 0) << "and draws nothing";
    FreePaneSlot(slot);
}

TEST_F(ToolkitMenusTest, TwentyMenusHoldSlotsAndClosingOneFreesItsSlot) {
    ButtonMenuRec menus[MENU_SLOT_COUNT + 1];
    for (ButtonMenuRec& m : menus) {
        // Linked as well as opened, because CloseMenu leaves a menu that is not linked alone and
        // the close further down would then free no slot.
        LinkMenu(&m);
        OpenMenu(&m, 0, 0, -1, "");
    }
    ButtonMenuRec& last = menus[MENU_SLOT_COUNT];
    EXPECT_EQ(last.menuSlot, -1);
    EXPECT_FALSE(AddMenuText(2, &last, "refused"));
    // Slots were handed out in order, so this frees slot 3, the only free one, and the menu that
    // was refused must receive it.
    CloseMenu(&menus[3]);
    EXPECT_EQ(menus[3].menuSlot, -1);
    EXPECT_FALSE(IsMenuActive(&menus[3]));
    OpenMenu(&last, 0, 0, -1, "");
    EXPECT_EQ(last.menuSlot, 3);
    EXPECT_TRUE(AddMenuText(2, &last, "made"));

    // A menu record that never held a slot frees nobody's buttons when it is opened.
    OpenMenu(&menus[3], 0, 0, -1, "");
    // Every slot is taken again at this point, and slot 3 now belongs to another menu. Had the
    // closed record kept its old slot number, opening it would have freed that menu's buttons.
    EXPECT_NE(FindButton(&last, 2), nullptr);
    EXPECT_EQ(gMenuSlots[3].firstButton, last.firstButton);
    // The records are local to this test, while the fixture's TearDown runs after they are gone.
    // Freeing a slot writes to the menu holding it, so the list and the slots must be emptied here
    // first.
    ClearActiveMenus();
    for (int slot = 0; slot < MENU_SLOT_COUNT; slot++) FreeMenuSlot(slot);
    EXPECT_EQ(last.menuSlot, -1) << "a freed slot takes the menu's buttons with it";
}

// Membership in the active list decides whether CloseMenu acts: unlinked, the menu keeps its slot
// and buttons; once linked, the same call frees both.
TEST_F(ToolkitMenusTest, ClosingAMenuThatWasNeverLinkedChangesNothing) {
    OpenMenu(&menu, 0, 0, -1, "");
    AddMenuText(2, &menu, "a");
    const int16_t slot = menu.menuSlot;
    CloseMenu(&menu);
    EXPECT_EQ(menu.menuSlot, slot);
    EXPECT_NE(FindButton(&menu, 2), nullptr);
    LinkMenu(&menu);
    CloseMenu(&menu);
    EXPECT_EQ(menu.menuSlot, -1);
    EXPECT_EQ(menu.firstButton, nullptr);
    EXPECT_EQ(gMenuSlots[slot].inUse, 0);

    Open(&menu);
    AddMenuTextAt(2, 100, 100, &menu, "a");
    // The slot is freed while the menu is still active, so the next poll does visit this record.
    // It relies on firstButton having been set to null.
    FreeMenuSlot(menu.menuSlot);
    EXPECT_EQ(menu.firstButton, nullptr);
    ClickAt(101, 101);
    EXPECT_EQ(PollMenus(1), MENU_NONE) << "the freed buttons are not walked";
}

TEST_F(ToolkitMenusTest, AddsStopAt999ButtonsAndCaptionsAt79Characters) {
    Open(&menu);
    int made = 0;
    // Of 1100 attempts 998 succeed, since the title already takes one of the 999 places; the rest
    // return false.
    for (int i = 0; i < 1100; i++) made += AddMenuHotZone(&menu, 10 + i, 0, 0, 1, 1) ? 1 : 0;
    EXPECT_EQ(made, MENU_BUTTON_LIMIT - 1) << "the title is the first of 999";
    // Opening the full menu again drops its old buttons, which makes room for the caption check.
    OpenMenu(&menu, 0, 0, -1, "");
    AddMenuText(2, &menu, "%s", std::string(200, 'a').c_str());
    EXPECT_EQ(std::string(FindButton(&menu, 2)->caption).size(), 79u);
}

TEST_F(ToolkitMenusTest, PictureButtonsDrawTheirStateFrameClippedToTheButton) {
    Open(&menu);
    // The colours make frames readable from a pixel: frame n is drawn in colour 7 + n, so 8 means
    // frame 1 and 13 means frame 6.
    const std::vector<uint8_t> shapes = SolidShapes({7, 8, 9, 10, 11, 12, 13}, 30, 12);
    ASSERT_TRUE(AddPictureButton(&menu, 4, 50, 60, shapes.data(), 1, "%s", ""));
    ButtonRec* b = FindButton(&menu, 4);
    EXPECT_EQ(b->x1 - b->x0, 30);
    EXPECT_EQ(b->y1 - b->y0, 12);
    EXPECT_EQ(Pixel(50, 60), 8) << "frame 1 for state 0";
    MoveTo(55, 65);
    PollMenus(0);
    EXPECT_EQ(Pixel(50, 60), 9) << "the next frame under the mouse";
    SetButtonState(&menu, 4, BUTTON_LABEL);
    RedrawButton(&menu, 4, 0);
    // The last pixel of the 30 x 12 picture placed at 50,60: frame 1 + 4 = 5, which has colour 12.
    EXPECT_EQ(Pixel(79, 71), 12) << "frame + 4 for a label";

    ASSERT_TRUE(AddMenuRectButton(&menu, 200, 200, 210, 205, 5, shapes.data(), 6, 6, 6, 6, 6));
    EXPECT_EQ(Pixel(209, 204), 13);
    EXPECT_EQ(Pixel(210, 204), 0) << "the 30 x 12 frame is cut at the rectangle";
    EXPECT_EQ(Pixel(209, 205), 0);
}

TEST_F(ToolkitMenusTest, TheStyleOverrideAndDrawCallbackColourACaption) {
    Open(&menu);
    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme2};
    AddMenuTextAt(2, 100, 100, &menu, "ab");
    // The button took its style over when it was added, so switching the override off does not
    // change it; it only keeps later buttons from using it.
    gButtonStyle.on = 0;
    ButtonRec* b = FindButton(&menu, 2);
    EXPECT_EQ(b->fixedWidth, 0);
    EXPECT_EQ(b->bevel, 0);
    // Without fixed width and bevel the caption is two advances of 5, 10 pixels in all, and its
    // ink begins at the button's very corner. That is why 100,100 is sampled below.
    EXPECT_EQ(b->x1 - b->x0, 2 * PLAIN);
    EXPECT_EQ(Pixel(100, 100), 13) << "scheme 2 gives state 0 colour 13";
    EXPECT_EQ(gColourTables[1][9], 11) << "the after-draw hook put the defaults back";
    // There is no redraw call before the pixel is read: setting the callback draws the button
    // again by itself.
    SetButtonDrawCallback(&menu, 2, ApplyColourScheme5);
    EXPECT_EQ(Pixel(100, 100), 99);
}

// Drawing a button puts back the font, the fixed-width mode, the cursor and the background, but
// not the ink: that stays as the after-draw hook left it.
TEST_F(ToolkitMenusTest, DrawingAButtonKeepsTheTextStateButTheInk) {
    Open(&menu);
    gButtonStyle = {1, 1, 0, 1, 0, 0, ApplyColourScheme2};
    AddMenuTextAt(2, 100, 100, &menu, "ab");
    gButtonStyle.on = 0;
    // Too short to be a usable font; only its address matters. The button must draw with the font
    // it was made with and then put this pointer back.
    static const uint8_t otherFont[16] = {};
    gCurrentFont = otherFont;
    gFixedWidthText = 0;
    SetTextCursor(300, 310);
    gTextBackColour = 7;
    gTextLeftMargin = 3;
    gCurrentTextPane = PANE_SLOT_MAP;
    // Set to a colour other than the default, so that the check below can tell a reset ink from
    // one that was saved and restored.
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    DrawButton(&menu, FindButton(&menu, 2), 0);
    EXPECT_EQ(gCurrentFont, otherFont);
    EXPECT_EQ(gFixedWidthText, 0);
    EXPECT_EQ(gTextCursorX, 300);
    EXPECT_EQ(gTextCursorY, 310);
    EXPECT_EQ(gTextBackColour, 7);
    EXPECT_EQ(gTextLeftMargin, 3);
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_MAP);
    EXPECT_EQ(gColourTables[0][FONT_PIXEL_INK], PALETTE_TEXT) << "the hook's default, not 14";
    gCurrentFont = font.data();
    gTextBackColour = -1;
    gTextLeftMargin = 0;
    gCurrentTextPane = PANE_SLOT_FULL;
}

TEST_F(ToolkitMenusTest, TheHelpRegistryReplacesByIdAndDropsWhenFull) {
    // Three calls leave two entries, because the second text for id 5 replaces the first. It is
    // also cut from 300 characters to 99.
    SetButtonHelp(5, "first %d", 1);
    SetButtonHelp(6, "other");
    SetButtonHelp(5, "%s", std::string(300, 'h').c_str());
    EXPECT_EQ(gButtonHelpCount, 2);
    ASSERT_NE(FindButtonHelp(5), nullptr);
    EXPECT_EQ(std::string(FindButtonHelp(5)), std::string(99, 'h'));
    EXPECT_STREQ(FindButtonHelp(6), "other");
    SetButtonHelp(7, "%s", "");
    EXPECT_EQ(FindButtonHelp(7), nullptr) << "an empty text counts as none";

    // Ids 5 and 6 already hold entries, so this many new ones cannot all fit. The later ones are
    // dropped and the older entries stay.
    for (int id = 100; id < 100 + BUTTON_HELP_COUNT; id++) SetButtonHelp(id, "n");
    EXPECT_EQ(gButtonHelpCount, BUTTON_HELP_COUNT);
    EXPECT_EQ(FindButtonHelp(100 + BUTTON_HELP_COUNT - 1), nullptr) << "no room left";
    EXPECT_STREQ(FindButtonHelp(6), "other");
    ClearButtonHelp();
    EXPECT_EQ(gButtonHelpCount, 0);
    EXPECT_EQ(FindButtonHelp(6), nullptr);
}

TEST_F(ToolkitMenusTest, TheStatusLineShowsTheHelpOfTheHoveredButton) {
    Open(&menu);
    AddMenuTextAt(2, 100, 100, &menu, "ab");
    AddMenuTextAt(3, 200, 100, &menu, "cd");
    SetButtonHelp(2, "Help of two");
    // Static because the hook is a lambda without captures and can only reach a variable that
    // outlives the call. It is cleared first since it would keep its text if the test were
    // repeated.
    static std::string printed;
    printed.clear();
    SetTextDrawHook(
        [](VfxPane, int, int, const uint8_t*, const char* text) { printed = text ? text : ""; });
    MoveTo(102, 102);
    PollMenus(0);
    UpdateStatusLine(12, 0);
    EXPECT_EQ(printed, "Help of two");
    EXPECT_EQ(gStatusHelpId, 2);
    const PaneRectRec& line = gPaneRects[PANE_SLOT_TEXT_WINDOW];
    EXPECT_EQ(Pixel(line.x0 + 1, line.y0 + 1), 12) << "the line in its colour";
    // Where the text's first ink pixel falls: 4 from the left and centred in the line's height.
    // Colour 10 is the ink here; the same point reads 12, the line's own colour, once the help is
    // gone.
    EXPECT_EQ(Pixel(line.x0 + 4, line.y0 + (line.y1 - line.y0 - FONT_HEIGHT) / 2), 10);
    EXPECT_EQ(gCurrentTextPane, PANE_SLOT_FULL) << "the screen's text pane is kept";

    MoveTo(202, 102);
    PollMenus(0);
    UpdateStatusLine(12, 0);
    EXPECT_EQ(gStatusHelpId, -1) << "a button without help clears the line";
    EXPECT_EQ(Pixel(line.x0 + 4, line.y0 + (line.y1 - line.y0 - FONT_HEIGHT) / 2), 12);
    SetTextDrawHook(nullptr);
}

// Steps of the harness wait in a queue until their button can be found, so the polling loop has to
// run for them to advance.
TEST_F(ToolkitMenusTest, TheHeadlessHarnessClicksVisibleButtonsById) {
    Open(&menu);
    AddMenuTextAt(2, 100, 100, &menu, "ab");
    OpenMenu(&other, 0, 0, -1, "");
    AddMenuHotZone(&other, 3, 0, 0, 640, 90);
    AddMenuHotZone(&other, 4, 90, 90, 300, 300); // covers button 2
    LinkMenu(&other);
    headless::ClickButton(3);
    EXPECT_EQ(PollUntilChosen(), 3);
    // Button 2 covers 100 to 122 by 100 to 115, wholly inside zone 4 of the menu linked last. The
    // step therefore stays queued through all ten passes.
    headless::WaitForButton(2);
    EXPECT_EQ(PollUntilChosen(10), MENU_NONE);
    EXPECT_EQ(headless::PendingSteps(), 1) << "a covered button is not found";
    // Makes this the only active menu, which takes the covering one off the list without closing
    // it.
    ActivateMenu(&menu);
    PollUntilChosen(2);
    EXPECT_EQ(headless::PendingSteps(), 0) << "uncovered, it is";
    headless::ClickButton(2);
    EXPECT_EQ(PollUntilChosen(), 2);
}

} // namespace
