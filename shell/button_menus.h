// Button menus and polling: the menu and button records, text buttons, picture buttons and hot
// zones, their drawing (captions, shape frames, bevels, state colours), the list of active menus
// that PollMenus hit-tests and hover-highlights, hot keys, and the one-line help texts of buttons.
#pragma once

#include <cstdint>

constexpr int16_t MENU_NONE = -1;
constexpr int16_t MENU_ESCAPE = 9999;

constexpr int32_t BUTTON_HOVER = 1;   // bit 0: mouse over
constexpr int32_t BUTTON_PRESSED = 2; // bit 1: pressed (a chosen toggle)
constexpr int32_t BUTTON_LABEL = 4;   // the whole value: an inactive label

constexpr int MENU_SLOT_COUNT = 20;
constexpr int MENU_BUTTON_LIMIT = 999;
constexpr int BUTTON_CAPTION_SIZE = 80;
constexpr int BUTTON_FRAME_COUNT = 5;
constexpr int BUTTON_HELP_COUNT = 999;
constexpr int BUTTON_HELP_TEXT_SIZE = 100;

using MenuHook = void (*)();
extern MenuHook gPressHook;     // called when a button is chosen (PlayInterfaceClick)
extern MenuHook gAfterDrawHook; // called after a button whose draw callback ran (ResetTextColours)

// One button, a block of the ordinary heap owned by its menu slot; new buttons start cleared.
struct ButtonRec {
    char caption[BUTTON_CAPTION_SIZE];  // at most 79 characters; empty for pictures and hot zones
    const uint8_t* shape;               // picture source of a picture button
    int16_t frames[BUTTON_FRAME_COUNT]; // shape frame of each state 0 to 4
    int16_t x0, y0, x1, y1;             // pane coordinates; x1 and y1 exclusive
    int16_t hotkey;                     // key character that chooses it; 0 none
    int16_t commandId;                  // what PollMenus returns; only ids above 0 are chosen
    int32_t state;                      // BUTTON_HOVER | BUTTON_PRESSED, or BUTTON_LABEL
    uint8_t enabled;                    // stored by SetButtonEnabled; drawing and polling ignore it
    uint8_t fixedWidth;                 // caption in fixed-width mode
    uint8_t centred;                    // caption centred in the rectangle
    uint8_t bevel;                      // raised 3-D face; adds 6 to width and height
    ButtonRec* next;
    const uint8_t* font;
    int16_t captionOffsetX, captionOffsetY; // caption inside a picture button when not centred
    MenuHook drawCallback;                  // run just before drawing: a colour scheme
    uint32_t drawTag; // owner of the pixels it draws (VfxSetDrawOwner), unique to this button
    uint8_t drawn;    // something of it was drawn on its pane's window
};

// A screen's menu; screens own the record (a static one per screen). A record that was never
// opened holds no menu slot.
struct ButtonMenuRec {
    int16_t paneSlot = 0; // the current text pane when the menu was opened
    ButtonMenuRec* next = nullptr;
    ButtonMenuRec* previous = nullptr;
    int16_t buttonCount = 0; // the title included
    int16_t cursorX = 0, cursorY = 0;
    ButtonRec* firstButton = nullptr;
    int16_t menuSlot = -1;
};

struct MenuSlotRec {
    uint8_t inUse;
    ButtonRec* firstButton;
    ButtonMenuRec* owner; // the menu the slot was taken for
};

// Screens fill this in before they add buttons and switch it off afterwards; while on, every new
// button takes these values in place of the defaults of its kind.
struct ButtonStyleRec {
    uint8_t on;
    uint8_t fixedWidth;
    uint8_t centred;
    uint8_t bevel;
    int16_t captionOffsetX, captionOffsetY;
    MenuHook drawCallback;
};

struct ButtonHelpRec {
    uint16_t commandId; // 0 free
    char text[BUTTON_HELP_TEXT_SIZE];
};

extern MenuSlotRec gMenuSlots[MENU_SLOT_COUNT];
extern ButtonStyleRec gButtonStyle;
extern ButtonMenuRec* gActiveMenus; // the menu linked last first
extern int16_t gHoverButtonId;      // button under the mouse; -1 none
extern int16_t gClickedButtonId;    // hit by the latched click, not yet handed out; -1 none
extern int16_t gMenuNumber;         // last id given by the numbered text buttons
extern int16_t gLastCaptionEndX, gLastCaptionEndY;
extern int16_t gMinButtonWidth;
extern ButtonHelpRec gButtonHelp[BUTTON_HELP_COUNT];
extern int16_t gButtonHelpCount; // one past the highest entry in use

// --- Menus
// ----------------------------------------------------------------------------------------
void OpenMenu(ButtonMenuRec* menu, int x, int y, int id, const char* title);
void LinkMenu(ButtonMenuRec* menu);
void ActivateMenu(ButtonMenuRec* menu);
void ClearActiveMenus();
bool IsMenuActive(const ButtonMenuRec* menu);
void CloseMenu(ButtonMenuRec* menu);
int AllocMenuSlot();
void FreeMenuSlot(int slot);
ButtonRec* NewButton(ButtonMenuRec* menu);

// --- Adding buttons (refused without a menu slot or at 999 buttons) ------------------------------
bool AddTextButton(ButtonMenuRec* menu, int x, int y, int id, const char* text);
bool AddMenuText(int id, ButtonMenuRec* menu, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
bool AddMenuTextNumbered(ButtonMenuRec* menu, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int AddMenuTextAt(int id, int x, int y, ButtonMenuRec* menu, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void SetButtonCaption(ButtonRec* button, int x, int y, int id, const char* text);
bool AddPictureButton(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shape, int frame,
                      const char* format, ...) __attribute__((format(printf, 7, 8)));
bool AddPictureButtonHotkey(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shape,
                            int frame, int hotkey, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
bool AddPictureButtonPlain(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shape,
                           int frame, int hotkey);
bool AddMenuRectButton(ButtonMenuRec* menu, int x0, int y0, int x1, int y1, int id,
                       const uint8_t* shape, int frame0, int frame1, int frame2, int frame3,
                       int frame4);
bool AddMenuHotZone(ButtonMenuRec* menu, int id, int x0, int y0, int x1, int y1);

// --- Buttons by command id (the first of the menu with that id)
// -----------------------------------
ButtonRec* FindButton(const ButtonMenuRec* menu, int id);
bool SetButtonState(ButtonMenuRec* menu, int id, int32_t state);
bool SetButtonEnabled(ButtonMenuRec* menu, int id, int flag);
bool SetButtonDrawCallback(ButtonMenuRec* menu, int id, MenuHook callback);
bool RedrawButton(ButtonMenuRec* menu, int id, int highlight);

// --- Drawing and polling
// --------------------------------------------------------------------------
void DrawButton(const ButtonMenuRec* menu, ButtonRec* button, int highlight);
void DrawButtonBevel(const ButtonMenuRec* menu, const ButtonRec* button);
// One input poll over the active menus: the chosen command id, MENU_NONE, or MENU_ESCAPE. With
// consume 0 it only follows the mouse (and hit-tests a latched click for a later poll).
int16_t PollMenus(int consume);
int16_t FindHotkeyButton(int key);
// The id of the button a click at page point (x, y) chooses; MENU_NONE when none.
int16_t HitTestMenus(int x, int y);

// --- Help registry ------------------------------------------------------------------------------
void ClearButtonHelp();
void SetButtonHelp(int id, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The help text registered for the id, or null when it has none or an empty one.
const char* FindButtonHelp(int id);
