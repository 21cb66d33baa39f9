// Button menus: menu slots owning heap-allocated button lists, the active-menu list, button
// creation and drawing in the menu's pane, PollMenus over the input globals of the window
// procedure, hot keys, the help registry, and the headless harness's button locator.
#include "shell/button_menus.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/sal/button_locator.h"
#include "platform/vfx/vfx.h"
#include "shell/input.h"
#include "shell/pane_slots.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

MenuHook gPressHook = nullptr;
MenuHook gAfterDrawHook = nullptr;
MenuSlotRec gMenuSlots[MENU_SLOT_COUNT];
ButtonStyleRec gButtonStyle;
ButtonMenuRec* gActiveMenus = nullptr;
int16_t gHoverButtonId = -1;
int16_t gClickedButtonId = -1;
int16_t gMenuNumber = 0;
int16_t gLastCaptionEndX = 0, gLastCaptionEndY = 0;
int16_t gMinButtonWidth = 0;
ButtonHelpRec gButtonHelp[BUTTON_HELP_COUNT];
int16_t gButtonHelpCount = 0;

// Defaults of each kind of button when the style override is off.
static constexpr ButtonStyleRec kTitleStyle = {1, 0, 0, 1, 0, 0, nullptr};
static constexpr ButtonStyleRec kTextStyle = {1, 1, 0, 1, 0, 0, nullptr};
static constexpr ButtonStyleRec kPictureStyle = {1, 0, 1, 1, 0, 0, nullptr};

static bool ValidPaneSlot(int slot) {
    return slot >= 0 && slot < PANE_SLOT_COUNT;
}

static VfxPane MenuPane(const ButtonMenuRec* menu) {
    return ValidPaneSlot(menu->paneSlot) ? gPanes[menu->paneSlot] : nullptr;
}

static bool Holds(const ButtonRec* b, int px, int py) {
    return b->x0 <= px && px < b->x1 && b->y0 <= py && py < b->y1;
}

static int LowerCase(int c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

static int UpperCase(int c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}

static int16_t Clamp16(int v) {
    return (int16_t)(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// --- Menu slots and the active list ------------------------------------------------------------

int AllocMenuSlot() {
    for (int slot = 0; slot < MENU_SLOT_COUNT; slot++)
        if (!gMenuSlots[slot].inUse) {
            gMenuSlots[slot] = {1, nullptr, nullptr};
            return slot;
        }
    return -1;
}

void FreeMenuSlot(int slot) {
    if (slot < 0 || slot >= MENU_SLOT_COUNT) return;
    // Bounded by the button limit of a menu, so a damaged list cannot loop for ever.
    ButtonRec* b = gMenuSlots[slot].firstButton;
    for (int n = 0; b && n <= MENU_BUTTON_LIMIT; n++) {
        ButtonRec* next = b->next;
        delete b;
        b = next;
    }
    // The menu that held the slot lets go of the buttons too, so no poll walks freed ones.
    ButtonMenuRec* owner = gMenuSlots[slot].owner;
    if (owner && owner->menuSlot == slot) {
        owner->firstButton = nullptr;
        owner->menuSlot = -1;
    }
    gMenuSlots[slot] = {0, nullptr, nullptr};
}

// True when the menu's slot number names a slot taken for this menu. A record that never held a
// slot (or whose slot was given back and taken again by another menu) frees nothing.
static bool OwnsSlot(const ButtonMenuRec* menu) {
    const int slot = menu->menuSlot;
    return slot >= 0 && slot < MENU_SLOT_COUNT && gMenuSlots[slot].inUse &&
           gMenuSlots[slot].owner == menu;
}

bool IsMenuActive(const ButtonMenuRec* menu) {
    int n = 0;
    for (const ButtonMenuRec* m = gActiveMenus; m && n < 1000; m = m->next, n++)
        if (m == menu) return true;
    return false;
}

// The harness finds a button to click by its command id (see LocateButton).
static bool LocateButton(int id, int* centreX, int* centreY, std::string* why);

void LinkMenu(ButtonMenuRec* menu) {
    if (!menu || IsMenuActive(menu)) return;
    SetButtonLocator(LocateButton);
    menu->previous = nullptr;
    menu->next = gActiveMenus;
    if (gActiveMenus) gActiveMenus->previous = menu;
    gActiveMenus = menu;
}

void ClearActiveMenus() {
    gActiveMenus = nullptr;
}

void ActivateMenu(ButtonMenuRec* menu) {
    ClearActiveMenus();
    LinkMenu(menu);
}

static void UnlinkMenu(ButtonMenuRec* menu) {
    if (menu->previous)
        menu->previous->next = menu->next;
    else if (gActiveMenus == menu)
        gActiveMenus = menu->next;
    if (menu->next) menu->next->previous = menu->previous;
    menu->next = menu->previous = nullptr;
}

void CloseMenu(ButtonMenuRec* menu) {
    if (!menu || !IsMenuActive(menu)) return;
    if (OwnsSlot(menu)) FreeMenuSlot(menu->menuSlot);
    menu->menuSlot = -1;
    UnlinkMenu(menu);
    menu->firstButton = nullptr;
}

// Draw tags are never 0, the owner of pixels no button drew.
static uint32_t gNextDrawTag = 1;

ButtonRec* NewButton(ButtonMenuRec* menu) {
    if (!menu || !OwnsSlot(menu)) return nullptr;
    ButtonRec* button = new (std::nothrow) ButtonRec{};
    if (!button) return nullptr;
    button->drawTag = gNextDrawTag++;
    if (gNextDrawTag == 0) gNextDrawTag = 1;
    if (!menu->firstButton) {
        menu->firstButton = button;
    } else {
        ButtonRec* last = menu->firstButton;
        for (int n = 0; last->next && n <= MENU_BUTTON_LIMIT; n++) last = last->next;
        last->next = button;
    }
    gMenuSlots[menu->menuSlot].firstButton = menu->firstButton;
    return button;
}

// --- Drawing -------------------------------------------------------------------------------------

static void FillRow(VfxPane pane, int x0, int x1, int y, int colour) {
    VfxDrawLine(pane, x0, y, x1, y, 0, colour);
}

// The greys of a bevel, raised and pressed: a pressed button is two steps darker.
struct BevelColoursRec {
    int face, top, bottom, left, right;
};
static constexpr BevelColoursRec kBevelColours[2] = {
    {PALETTE_GREY_6, PALETTE_GREY_8, PALETTE_GREY_3, PALETTE_GREY_9, PALETTE_GREY_4},
    {PALETTE_GREY_4, PALETTE_GREY_6, PALETTE_GREY_1, PALETTE_GREY_7, PALETTE_GREY_2},
};

void DrawButtonBevel(const ButtonMenuRec* menu, const ButtonRec* b) {
    if (!menu || !b || !b->caption[0]) return;
    VfxPane pane = MenuPane(menu);
    const int p = (b->state & BUTTON_PRESSED) ? 1 : 0;
    const BevelColoursRec& c = kBevelColours[p];
    const int t = 2 - p;
    const int right = b->x1 - 1, bottom = b->y1 - 1;
    for (int y = b->y0; y <= bottom; y++) FillRow(pane, b->x0, right, y, c.face);
    for (int y = b->y0; y < b->y0 + t; y++) FillRow(pane, b->x0, right, y, c.top);
    for (int y = b->y1 - 2; y <= b->y1 - 3 + t; y++) FillRow(pane, b->x0, right, y, c.bottom);
    for (int i = 0; i < t; i++) {
        VfxDrawLine(pane, b->x0 + i, b->y0 + i + 1, b->x0 + i, b->y1 - i - 1, 0, c.left);
        // The right edge stays inside the button: its rectangle ends before x1, and the next
        // button of a row starts there.
        VfxDrawLine(pane, right - i, b->y0 + i, right - i, b->y1 - i - 1, 0, c.right);
    }
}

static int StateIndex(int32_t state) {
    return (state >= 0 && state < BUTTON_STATE_COUNT) ? state : 0;
}

// The caption centred in the rectangle or at (x, y), in the state's colours, in the menu's pane.
static void DrawCaption(const ButtonMenuRec* menu, const ButtonRec* b, int x, int y) {
    if (b->centred) {
        x = (b->x0 + b->x1 - TextPixelWidth(b->caption)) / 2;
        y = (b->y0 + b->y1 - FontHeight(b->font)) / 2;
    }
    DrawGlyphText(MenuPane(menu), x, y, gButtonColourTables[StateIndex(b->state)], b->caption);
    gLastCaptionEndX = gTextCursorX;
    gLastCaptionEndY = gTextCursorY;
}

// Frame of the state at the button's top-left, clipped to the button and to the menu's pane.
static void DrawButtonFrame(const ButtonMenuRec* menu, const ButtonRec* b) {
    const int frame = b->frames[StateIndex(b->state)];
    VfxPane pane = MenuPane(menu);
    if (!pane || frame < 0 || VfxShapeCount(b->shape) <= frame) return;
    VfxPaneRec clip = {pane->window, pane->left + b->x0, pane->top + b->y0, pane->left + b->x1 - 1,
                       pane->top + b->y1 - 1};
    const int left = clip.left, top = clip.top;
    if (clip.left < pane->left) clip.left = pane->left;
    if (clip.top < pane->top) clip.top = pane->top;
    if (clip.right > pane->right) clip.right = pane->right;
    if (clip.bottom > pane->bottom) clip.bottom = pane->bottom;
    if (clip.left > clip.right || clip.top > clip.bottom) return;
    VfxDrawShape(&clip, b->shape, frame, left - clip.left, top - clip.top);
}

// A button with a caption or a shape frame shows something; a hot zone shows what lies under it.
static bool HasFace(const ButtonRec* b) {
    if (b->caption[0]) return true;
    const int frame = b->frames[StateIndex(b->state)];
    return b->shape && frame >= 0 && frame < VfxShapeCount(b->shape);
}

// The button's rectangle becomes its own on the page (so the harness sees it shows there until
// something else is drawn over it), and what it draws now is its own too.
static uint32_t ClaimButtonArea(const ButtonMenuRec* menu, ButtonRec* b) {
    const uint32_t previous = VfxSetDrawOwner(b->drawTag);
    VfxPane pane = MenuPane(menu);
    if (pane && HasFace(b) && VfxClaimPaneArea(pane, b->x0, b->y0, b->x1, b->y1) > 0) b->drawn = 1;
    return previous;
}

void DrawButton(const ButtonMenuRec* menu, ButtonRec* b, int /*highlight*/) {
    if (!menu || !b) return;
    const uint32_t previousOwner = ClaimButtonArea(menu, b);
    const TextStateRec saved = SaveTextState();
    gTextBackColour = -1;
    gCurrentFont = b->font;
    gFixedWidthText = b->fixedWidth;
    if (b->drawCallback) b->drawCallback();
    if (b->caption[0] && !b->shape) {
        int inset = 0;
        if (b->bevel) {
            DrawButtonBevel(menu, b);
            inset = 3;
        }
        DrawCaption(menu, b, b->x0 + inset, b->y0 + inset);
    } else if (b->shape) {
        DrawButtonFrame(menu, b);
        if (b->caption[0])
            DrawCaption(menu, b, b->x0 + b->captionOffsetX, b->y0 + b->captionOffsetY);
    }
    if (b->drawCallback && gAfterDrawHook) gAfterDrawHook();
    // The colours stay as the callback and the after-draw hook left them.
    RestoreTextState(saved, TEXT_STATE_FONT | TEXT_STATE_FIXED_WIDTH | TEXT_STATE_CURSOR |
                                TEXT_STATE_BACK);
    VfxSetDrawOwner(previousOwner);
}

// --- Making buttons ------------------------------------------------------------------------------

static void TakeStyle(ButtonRec* b, const ButtonStyleRec& kind) {
    const ButtonStyleRec& s = gButtonStyle.on == 1 ? gButtonStyle : kind;
    b->fixedWidth = s.fixedWidth;
    b->centred = s.centred;
    b->bevel = s.bevel;
    b->captionOffsetX = s.captionOffsetX;
    b->captionOffsetY = s.captionOffsetY;
    b->drawCallback = s.drawCallback;
    b->font = gCurrentFont;
}

void SetButtonCaption(ButtonRec* b, int x, int y, int id, const char* text) {
    if (!b) return;
    b->x0 = Clamp16(x);
    b->y0 = Clamp16(y);
    b->commandId = Clamp16(id);
    std::snprintf(b->caption, sizeof b->caption, "%s", text ? text : "");
    const TextStateRec saved = SaveTextState();
    gCurrentFont = b->font;
    gFixedWidthText = b->fixedWidth;
    int width = TextPixelWidth(b->caption);
    RestoreTextState(saved);
    int height = FontHeight(b->font);
    if (b->bevel) {
        width += 6;
        height += 6;
    }
    if (width < gMinButtonWidth) width = gMinButtonWidth;
    b->x1 = Clamp16(x + width);
    b->y1 = Clamp16(y + height);
}

// The menu's cursor goes behind the caption just drawn; a bevel moves it 3 pixels further, down
// when the caption ended in a line feed, else to the right. The caption of a bevelled button
// stands 3 pixels below the button's top: a button to its right starts at the top again, so that
// a row of buttons stays level.
static void MoveCursorBehind(ButtonMenuRec* menu, const ButtonRec* b) {
    menu->cursorX = gLastCaptionEndX;
    menu->cursorY = gLastCaptionEndY;
    // Without a caption nothing was drawn: the next button starts where this one does.
    if (!b->bevel || !b->caption[0]) return;
    if (gLastCaptionEndX == gTextLeftMargin) {
        menu->cursorY = Clamp16(menu->cursorY + 3);
    } else {
        menu->cursorX = Clamp16(menu->cursorX + 3);
        menu->cursorY = Clamp16(menu->cursorY - 3);
    }
}

static bool CanAdd(const ButtonMenuRec* menu) {
    return menu && OwnsSlot(menu) && menu->buttonCount < MENU_BUTTON_LIMIT;
}

void OpenMenu(ButtonMenuRec* menu, int x, int y, int id, const char* title) {
    if (!menu) return;
    gPendingClick = 0;
    if (OwnsSlot(menu)) FreeMenuSlot(menu->menuSlot);
    menu->firstButton = nullptr;
    menu->buttonCount = 0;
    menu->menuSlot = (int16_t)AllocMenuSlot();
    if (menu->menuSlot < 0) return;
    gMenuSlots[menu->menuSlot].owner = menu;
    menu->paneSlot = Clamp16(gCurrentTextPane);
    menu->buttonCount = 1;
    ButtonRec* b = NewButton(menu);
    if (b) {
        b->state = BUTTON_LABEL;
        b->enabled = 1;
        TakeStyle(b, kTitleStyle);
        SetButtonCaption(b, x, y, id, title);
        gLastCaptionEndX = b->x0;
        gLastCaptionEndY = b->y0;
        DrawButton(menu, b, 0);
        MoveCursorBehind(menu, b);
    }
    gMenuNumber = Clamp16(id < 0 ? -id : id);
    gHoverButtonId = -1;
    gLastKey = 0;
    ClearMouseClicks();
}

bool AddTextButton(ButtonMenuRec* menu, int x, int y, int id, const char* text) {
    if (!CanAdd(menu)) return false;
    ButtonRec* b = NewButton(menu);
    if (!b) return false;
    menu->buttonCount++;
    if (id < 0) {
        b->state = BUTTON_LABEL;
        b->enabled = 1;
    }
    TakeStyle(b, kTextStyle);
    SetButtonCaption(b, x + menu->cursorX, y + menu->cursorY, id, text);
    // A button with nothing to draw leaves the cursor where the button starts.
    gLastCaptionEndX = b->x0;
    gLastCaptionEndY = b->y0;
    DrawButton(menu, b, 0);
    MoveCursorBehind(menu, b);
    return true;
}

bool AddMenuText(int id, ButtonMenuRec* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    const bool made = AddTextButton(menu, 0, 0, id, gTextBuffer);
    gMenuNumber = Clamp16(id);
    return made;
}

bool AddMenuTextNumbered(ButtonMenuRec* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    gMenuNumber = Clamp16(gMenuNumber + 1);
    return AddTextButton(menu, 0, 0, gMenuNumber, gTextBuffer);
}

int AddMenuTextAt(int id, int x, int y, ButtonMenuRec* menu, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    if (menu) menu->cursorX = menu->cursorY = 0;
    AddTextButton(menu, x, y, id, gTextBuffer);
    gMenuNumber = Clamp16(id);
    return id;
}

// A picture button the size of its frame, frames frame..frame + 4 for states 0 to 4.
static bool MakePictureButton(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shape,
                              int frame, int hotkey, const char* caption) {
    if (!CanAdd(menu) || !shape) return false;
    ButtonRec* b = NewButton(menu);
    if (!b) return false;
    menu->buttonCount++;
    TakeStyle(b, kPictureStyle);
    const int32_t size = VfxShapeSize(shape, frame);
    b->x0 = Clamp16(x);
    b->y0 = Clamp16(y);
    b->x1 = Clamp16(x + ((size >> 16) & 0xFFFF));
    b->y1 = Clamp16(y + (size & 0xFFFF));
    b->commandId = Clamp16(id);
    b->hotkey = Clamp16(hotkey);
    b->shape = shape;
    for (int s = 0; s < BUTTON_FRAME_COUNT; s++) b->frames[s] = Clamp16(frame + s);
    // A longer caption is cut to the button's buffer.
    std::snprintf(b->caption, sizeof b->caption, "%.*s", int(sizeof b->caption) - 1,
                  caption ? caption : "");
    DrawButton(menu, b, 0);
    return true;
}

bool AddPictureButton(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shape, int frame,
                      const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    return MakePictureButton(menu, id, x, y, shape, frame, 0, gTextBuffer);
}

bool AddPictureButtonHotkey(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shape,
                            int frame, int hotkey, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatTextBuffer(format, args);
    va_end(args);
    return MakePictureButton(menu, id, x, y, shape, frame, hotkey, gTextBuffer);
}

bool AddPictureButtonPlain(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shape,
                           int frame, int hotkey) {
    return MakePictureButton(menu, id, x, y, shape, frame, hotkey, nullptr);
}

bool AddMenuRectButton(ButtonMenuRec* menu, int x0, int y0, int x1, int y1, int id,
                       const uint8_t* shape, int frame0, int frame1, int frame2, int frame3,
                       int frame4) {
    if (!CanAdd(menu)) return false;
    ButtonRec* b = NewButton(menu);
    if (!b) return false;
    menu->buttonCount++;
    TakeStyle(b, kPictureStyle);
    b->x0 = Clamp16(x0);
    b->y0 = Clamp16(y0);
    b->x1 = Clamp16(x1);
    b->y1 = Clamp16(y1);
    b->commandId = Clamp16(id);
    b->shape = shape;
    const int frames[BUTTON_FRAME_COUNT] = {frame0, frame1, frame2, frame3, frame4};
    for (int s = 0; s < BUTTON_FRAME_COUNT; s++) b->frames[s] = Clamp16(frames[s]);
    DrawButton(menu, b, 0);
    return true;
}

bool AddMenuHotZone(ButtonMenuRec* menu, int id, int x0, int y0, int x1, int y1) {
    return AddMenuRectButton(menu, x0, y0, x1, y1, id, nullptr, 0, 0, 0, 0, 0);
}

// --- Buttons by id -------------------------------------------------------------------------------

ButtonRec* FindButton(const ButtonMenuRec* menu, int id) {
    if (!menu) return nullptr;
    int n = 0;
    for (ButtonRec* b = menu->firstButton; b && n <= MENU_BUTTON_LIMIT; b = b->next, n++)
        if (b->commandId == id) return b;
    return nullptr;
}

bool SetButtonState(ButtonMenuRec* menu, int id, int32_t state) {
    ButtonRec* b = FindButton(menu, id);
    if (b) b->state = state;
    return b != nullptr;
}

bool SetButtonEnabled(ButtonMenuRec* menu, int id, int flag) {
    ButtonRec* b = FindButton(menu, id);
    if (b) b->enabled = (uint8_t)flag;
    return b != nullptr;
}

bool SetButtonDrawCallback(ButtonMenuRec* menu, int id, MenuHook callback) {
    ButtonRec* b = FindButton(menu, id);
    if (!b) return false;
    b->drawCallback = callback;
    DrawButton(menu, b, 0);
    return true;
}

bool RedrawButton(ButtonMenuRec* menu, int id, int highlight) {
    ButtonRec* b = FindButton(menu, id);
    if (b) DrawButton(menu, b, highlight);
    return b != nullptr;
}

// --- Polling -------------------------------------------------------------------------------------

// Walks the active menus from the head (bounded, as a screen's menu list is short) and each
// menu's buttons in creation order until visit returns true.
template <typename Visit> static void ForEachActiveButton(Visit visit) {
    int menus = 0;
    for (ButtonMenuRec* m = gActiveMenus; m && menus < 1000; m = m->next, menus++) {
        int n = 0;
        for (ButtonRec* b = m->firstButton; b && n <= MENU_BUTTON_LIMIT; b = b->next, n++)
            if (visit(m, b)) return;
    }
}

static void PaneOffset(const ButtonMenuRec* m, int* dx, int* dy) {
    *dx = ValidPaneSlot(m->paneSlot) ? gPaneRects[m->paneSlot].x0 : 0;
    *dy = ValidPaneSlot(m->paneSlot) ? gPaneRects[m->paneSlot].y0 : 0;
}

// The menu linked last is drawn last, over the others, so a click goes to it as the hover does.
static ButtonRec* HitButton(int x, int y, ButtonMenuRec** menu) {
    ButtonRec* hit = nullptr;
    ForEachActiveButton([&](ButtonMenuRec* m, ButtonRec* b) {
        int dx, dy;
        PaneOffset(m, &dx, &dy);
        if (b->commandId <= 0 || !Holds(b, x - dx, y - dy)) return false;
        hit = b;
        if (menu) *menu = m;
        return true;
    });
    return hit;
}

int16_t HitTestMenus(int x, int y) {
    ButtonRec* b = HitButton(x, y, nullptr);
    return b ? b->commandId : MENU_NONE;
}

static void FollowMouse() {
    ButtonRec* over = nullptr;
    ButtonMenuRec* overMenu = nullptr;
    ForEachActiveButton([&](ButtonMenuRec* m, ButtonRec* b) {
        int dx, dy;
        PaneOffset(m, &dx, &dy);
        if (b->state == BUTTON_LABEL || !Holds(b, gMouseX - dx, gMouseY - dy)) return false;
        over = b;
        overMenu = m;
        return true;
    });
    const int16_t hover = over ? over->commandId : MENU_NONE;
    if (hover == gHoverButtonId) return;
    if (over) {
        over->state |= BUTTON_HOVER;
        DrawButton(overMenu, over, 1);
    }
    if (gHoverButtonId != MENU_NONE) {
        const int16_t old = gHoverButtonId;
        ForEachActiveButton([&](ButtonMenuRec* m, ButtonRec* b) {
            if (b->commandId == old && b->state != BUTTON_LABEL) {
                b->state &= ~BUTTON_HOVER;
                DrawButton(m, b, 0);
            }
            return false;
        });
    }
    gHoverButtonId = hover;
}

static bool ArrowKeysWaiting() {
    return gArrowLeft > 0 || gArrowUp > 0 || gArrowRight > 0 || gArrowDown > 0;
}

// The chosen button shows pressed while the press hook sounds, then is drawn released.
static void PressFeedback(int16_t id) {
    ButtonRec* pressed = nullptr;
    ButtonMenuRec* menu = nullptr;
    ForEachActiveButton([&](ButtonMenuRec* m, ButtonRec* b) {
        if (b->commandId != id) return false;
        pressed = b;
        menu = m;
        return true;
    });
    if (!pressed) return; // Esc on a screen without a 9999 button
    pressed->state |= BUTTON_PRESSED;
    if (gPressHook) gPressHook();
    DrawButton(menu, pressed, 0);
    pressed->state &= ~BUTTON_PRESSED;
    DrawButton(menu, pressed, 0);
}

// When a poll last took a click or handed out a choice (the frame count then), and whether no
// poll for a choice has come since: the harness looks for the next button only once the screen
// has shown what it made of it and waits for input again (a box over the screen does not).
static uint64_t gChoiceFrame = 0;
static bool gChoicePending = false;

static void NoteChoice() {
    gChoiceFrame = VfxPresentCount();
    gChoicePending = true;
}

int16_t PollMenus(int consume) {
    const bool tookClick = gPendingClick != 0;
    if (gPendingClick) {
        ButtonRec* b = HitButton(gPendingClickX, gPendingClickY, nullptr);
        if (b) gClickedButtonId = b->commandId;
        gPendingClick = 0;
        NoteChoice();
    }
    FollowMouse();
    if (consume != 1) return MENU_NONE;
    int16_t result = MENU_NONE;
    if (gClickedButtonId > 0) {
        result = gClickedButtonId;
        gClickedButtonId = MENU_NONE;
    } else if (ArrowKeysWaiting()) {
        gLastKey = 0; // the arrow press belongs to the map scrolling
    } else if (gLastKey > 0 && (gLastKey == 27 || !gLastKeyVirtual)) {
        // A key without a character (F1 is 112, 'p') is no hot key: it stays for the screen.
        gLastKey = (int16_t)LowerCase(gLastKey);
        result = FindHotkeyButton(gLastKey);
        if (result != MENU_NONE) gLastKey = 0;
    }
    if (result != MENU_NONE) {
        PressFeedback(result);
        NoteChoice();
    } else if (!tookClick) {
        gChoicePending = false;
    }
    return result;
}

int16_t FindHotkeyButton(int key) {
    if (key == 27) return MENU_ESCAPE;
    int16_t id = MENU_NONE;
    const int lower = LowerCase(key), upper = UpperCase(key);
    ForEachActiveButton([&](ButtonMenuRec*, ButtonRec* b) {
        if (b->commandId <= 0 || b->hotkey == 0 || (b->hotkey != lower && b->hotkey != upper))
            return false;
        id = b->commandId;
        return true;
    });
    return id;
}

// The active button that drew the pixels of this owner; null when none did.
static const ButtonRec* ActiveButtonOfTag(uint32_t tag) {
    const ButtonRec* found = nullptr;
    if (tag == 0) return nullptr;
    ForEachActiveButton([&](ButtonMenuRec*, ButtonRec* b) {
        if (b->drawTag != tag) return false;
        found = b;
        return true;
    });
    return found;
}

// What another active button covering (x, y) in the frame is called in a message.
static std::string CoveringButton(const uint32_t* owners, int width, int x, int y, int16_t id) {
    const ButtonRec* over = ActiveButtonOfTag(owners[size_t(y) * size_t(width) + size_t(x)]);
    if (!over || over->commandId == id) return "";
    return over->commandId > 0 ? "button " + std::to_string(over->commandId)
                               : "the label \"" + std::string(over->caption) + "\"";
}

// Whether a person sees button b of menu m in the frame presented last and a click on its centre
// chooses it; the centre in frame coordinates, or the reason it cannot be clicked.
static bool ButtonShows(const ButtonMenuRec* m, const ButtonRec* b, int* centreX, int* centreY,
                        std::string* why) {
    int dx, dy;
    PaneOffset(m, &dx, &dy);
    const int x0 = dx + b->x0, y0 = dy + b->y0, x1 = dx + b->x1, y1 = dy + b->y1;
    const int x = (x0 + x1 - 1) / 2, y = (y0 + y1 - 1) / 2;
    const std::string at = "(" + std::to_string(x0) + "," + std::to_string(y0) + ")-(" +
                           std::to_string(x1) + "," + std::to_string(y1) + ")";
    int width = 0, height = 0;
    const uint32_t* owners = VfxPresentedOwners(&width, &height);
    if (owners && (x < 0 || y < 0 || x >= width || y >= height)) {
        *why = "is outside the screen: its rectangle " + at + " has its centre off the " +
               std::to_string(width) + " x " + std::to_string(height) + " frame";
        return false;
    }
    const int16_t hit = HitTestMenus(x, y);
    if (hit != b->commandId) {
        *why = hit > 0 ? "is covered by button " + std::to_string(hit) + " at its centre"
                       : "takes no click at its centre";
        return false;
    }
    if (owners) {
        const std::string cover = CoveringButton(owners, width, x, y, b->commandId);
        if (!cover.empty()) {
            *why = "is covered by " + cover + " drawn over its centre";
            return false;
        }
        if (HasFace(b)) {
            // Most of it must show: what a person sees of a button drawn over is a stray corner.
            int64_t shown = 0;
            for (int py = std::max(y0, 0); py < std::min(y1, height); ++py)
                for (int px = std::max(x0, 0); px < std::min(x1, width); ++px)
                    shown += owners[size_t(py) * size_t(width) + size_t(px)] == b->drawTag;
            const int64_t area = int64_t(x1 - x0) * int64_t(y1 - y0);
            if (shown * 2 < area) {
                if (!b->drawn)
                    *why = "is not drawn: nothing of its rectangle " + at + " lies on its pane";
                else if (shown == 0)
                    *why = "is not drawn in the frame: something was drawn over all of " + at +
                           ", or it was never presented";
                else
                    *why = "is covered: only " + std::to_string(shown) + " of the " +
                           std::to_string(area) + " pixels of " + at + " show";
                return false;
            }
        }
    }
    *centreX = x;
    *centreY = y;
    return true;
}

// The harness's locator: the first button of the active menus with this id that shows; else why
// the first one with the id does not.
static bool LocateButton(int id, int* centreX, int* centreY, std::string* why) {
    if (id <= 0) {
        *why = "cannot be chosen: only ids above 0 are";
        return false;
    }
    // A person looks for the next button once the screen has shown what it made of the last
    // click or choice: until then the button found may be one of the screen it is leaving.
    if (gPendingClick || gChoicePending || VfxPresentCount() <= gChoiceFrame) {
        *why = "is not looked for: the screen has not shown what it made of the last click yet";
        return false;
    }
    bool found = false, seen = false;
    ForEachActiveButton([&](ButtonMenuRec* m, ButtonRec* b) {
        if (b->commandId != id || b->x1 <= b->x0 || b->y1 <= b->y0) return false;
        std::string reason;
        if (ButtonShows(m, b, centreX, centreY, &reason)) {
            found = true;
            return true;
        }
        if (!seen) *why = reason;
        seen = true;
        return false;
    });
    if (!found && !seen) *why = "is on no open menu";
    return found;
}

// --- Help registry -------------------------------------------------------------------------------

void ClearButtonHelp() {
    std::memset(gButtonHelp, 0, sizeof gButtonHelp);
    gButtonHelpCount = 0;
    ForgetStatusLine();
}

void SetButtonHelp(int id, const char* format, ...) {
    char text[500] = "";
    va_list args;
    va_start(args, format);
    if (format) std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const uint16_t key = (uint16_t)id;
    if (key == 0) return; // id 0 marks a free entry
    int entry = -1;
    for (int i = 0; i < BUTTON_HELP_COUNT && entry < 0; i++)
        if (gButtonHelp[i].commandId == key) entry = i;
    for (int i = 0; i < BUTTON_HELP_COUNT && entry < 0; i++)
        if (gButtonHelp[i].commandId == 0) entry = i;
    if (entry < 0) return;
    ButtonHelpRec& help = gButtonHelp[entry];
    std::memset(help.text, 0, sizeof help.text);
    std::memcpy(help.text, text,
                std::strlen(text) < sizeof help.text ? std::strlen(text) : sizeof help.text - 1);
    help.commandId = key;
    if (entry + 1 > gButtonHelpCount) gButtonHelpCount = (int16_t)(entry + 1);
}

const char* FindButtonHelp(int id) {
    const uint16_t key = (uint16_t)id;
    if (key == 0) return nullptr;
    for (int i = 0; i < gButtonHelpCount && i < BUTTON_HELP_COUNT; i++)
        if (gButtonHelp[i].commandId == key)
            return gButtonHelp[i].text[0] ? gButtonHelp[i].text : nullptr;
    return nullptr;
}
