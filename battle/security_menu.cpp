// The PBEM security menu, the password prompt, the tournament's initial password and the security
// report (see security_menu.h).
#include "battle/security_menu.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "battle/battle_driver.h"
#include "battle/phase_menus.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/pbem_ledger.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Lets human players set, change and prove their play-by-email passwords, and shows the load, quit
// and fail counts. A typed password goes from TypePassword through EncodePassword into gEmail, and
// a later check encodes the new entry and compares the two codes. RunSecurityMenu and
// SetPlayer2InitialPassword share one menu record, which DrawSecurityScreen builds anew on each
// drawing and PollSecurityMenu serves. The tournament path runs in two stages: mode 0 stores a
// password for player 2 and sets a mark, and the mark later makes RunSecurityMenu ask for that
// password through mode 1 before player 2 picks a new one.
constexpr int PBEM_MODE_BASIC = 333;
constexpr int SECURITY_BUTTON_FRAME = 253;
// Eight characters of 6 bits hold the low 48 bits of the 64-bit digest.
constexpr int DIGEST_CHARS = 8;
// The count is part of the stored form: another value gives other digests, and passwords already
// stored would no longer match.
constexpr int DIGEST_ROUNDS = 20000;
// There are 64 characters, one for each 6-bit value. Their order is part of the stored form as
// well.
constexpr char kDigestAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

ButtonMenuRec gSecurityMenu;

// Forgets a typed password so that it does not linger on the stack.
void Forget(char* text, size_t size) {
    // Writing through a volatile pointer keeps the compiler from dropping the loop, which it could
    // otherwise do because the buffer is not read again.
    volatile char* p = text;
    for (size_t i = 0; i < size; ++i) p[i] = 0;
}

// A slow 64-bit digest of the lower-cased text: many rounds of a multiply-xorshift mix, so that
// trying every short password against a save file takes a while.
uint64_t PasswordDigest(const char* typed, int length) {
    uint64_t h = 0x4b6f7276616e5057ull ^ static_cast<uint64_t>(length);
    for (int round = 0; round < DIGEST_ROUNDS; ++round) {
        for (int i = 0; i < length; ++i) {
            // Upper and lower case give the same digest, so "Tank" matches "tank". The cast to
            // unsigned char is needed because tolower is undefined for most negative values.
            h ^= static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(typed[i])));
            h *= 0x100000001b3ull;
        }
        h += 0x9e3779b97f4a7c15ull;
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
        h ^= h >> 31;
    }
    return h;
}

// Fills ten bytes: a letter for the length, eight digest characters and a closing zero. A password
// of 5 characters starts with 'e'. Empty text leaves ten zeros, and text beyond PASSWORD_MAX_CHARS
// is ignored.
void EncodePassword(const char* typed, char out[10]) {
    std::memset(out, 0, 10);
    const int length = static_cast<int>(strnlen(typed, PASSWORD_MAX_CHARS));
    if (length == 0) return;
    out[0] = static_cast<char>('a' + length - 1);
    const uint64_t h = PasswordDigest(typed, length);
    // Character 0 takes bits 0 to 5 and character 7 takes bits 42 to 47.
    for (int i = 0; i < DIGEST_CHARS; ++i) out[1 + i] = kDigestAlphabet[(h >> (6 * i)) & 63];
}

void ClearPassword(int side) {
    std::memset(gEmail.password[side & 1], 0, sizeof gEmail.password[0]);
    // The flag is kept apart from the code: StorePlayerPassword does not touch it, so its callers
    // set it themselves.
    gEmail.passwordSet[side & 1] = 0;
}

// The box of the prompt and its messages on pane slot 5's top: white, framed in colour 14.
int OpenBox() {
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    // The caller owns the slot and must free it. A negative result means there is no box, which
    // BoxText accepts and callers test before freeing.
    return AllocPaneSlot(190 + dx, 41 + dy, 450 + dx, 55 + dy);
}

void BoxText(int slot, bool centred, const char* text) {
    if (slot < 0 || !gPanes[slot]) return;
    VfxPane pane = gPanes[slot];
    VfxWipePane(pane, PALETTE_FRAME);
    VfxDrawLine(pane, 0, 0, 259, 0, 0, PALETTE_ALERT);
    VfxDrawLine(pane, 259, 0, 259, 13, 0, PALETTE_ALERT);
    VfxDrawLine(pane, 259, 13, 0, 13, 0, PALETTE_ALERT);
    VfxDrawLine(pane, 0, 13, 0, 0, 0, PALETTE_ALERT);
    // The current text pane is put back at the end, but the background colour and the ink colour
    // stay changed for whatever prints next.
    const int pane0 = gCurrentTextPane;
    gCurrentTextPane = slot;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_BLACK;
    if (centred)
        PrintTextCentred(1, 1, 260, 12, "%s", text);
    else
        PrintTextAt(3, 1, "%s", text);
    gCurrentTextPane = pane0;
    PresentScreen(); // no pump: a key typed at once is the prompt's
}

// A message alone in the box for a while.
void ShowBoxMessage(const char* text, uint32_t ms) {
    const int slot = OpenBox();
    BoxText(slot, true, text);
    DelayMs(ms);
    if (slot >= 0) FreePaneSlot(slot);
}

// Types a password into the text window, echoed as asterisks; Esc empties it.
void TypePassword(char* buffer) {
    const int pane0 = gCurrentTextPane;
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    if (gPanes[PANE_SLOT_TEXT_WINDOW])
        VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_PROMPT_BACK);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_BLACK;
    // The buffer must have room for PASSWORD_MAX_CHARS characters and the closing zero.
    InputTextMasked(PANE_SLOT_TEXT_WINDOW, buffer, 1, PASSWORD_MAX_CHARS + 1, 4, 2);
    if (gPanes[PANE_SLOT_TEXT_WINDOW]) VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_BLACK);
    gCurrentTextPane = pane0;
}

void DrawSceneColumn(int row, int x) {
    // The three pictures stand at heights 95, 195 and 295.
    for (int k = 0; k < 3; ++k) ShowPicturePanel(gPhaseMenuPictures[row][k], x, 95 + 100 * k);
}

// What one drawing of the menu shows.
struct SecurityScreenRec {
    const char* title;
    // Left bound of the span in which the title is centred; the right bound is fixed at 390. So
    // 250 centres it on 320 and 230 on 310.
    int titleX0;
    int side;
    bool passwordControls; // Continue, Password and the masked password line
    // Has an effect only together with passwordControls.
    bool modeControls;     // the mode button of side 0 or the mode label of side 1
};

void AddButton(int id, int x, int y, const char* caption, const char* help) {
    // The texts are passed as arguments to "%s" so that a percent sign in them is not read as a
    // format.
    AddPictureButton(&gSecurityMenu, id, x, y, gScreenShapes, SECURITY_BUTTON_FRAME, "%s", caption);
    SetButtonHelp(id, "%s", help);
}

void AddModeControls(int side) {
    // Any value other than PBEM_MODE_BASIC is shown as full; the menu itself writes 0 for it.
    const bool basic = gPBEMMode == PBEM_MODE_BASIC;
    if (side == 0) {
        // The campaign number is tested as well as the mode because the screen may be drawn before
        // PollSecurityMenu has forced the mode to basic.
        const char* help = gCampNum == 5 ? "PBEM Security Mode is BASIC in PBEM Campaigns\n"
                           : basic       ? "PBEM Security Mode is BASIC - press to change\n"
                                         : "PBEM Security Mode is FULL - press to change\n";
        AddButton(SECURITY_MODE, 270, 220,
                  gCampNum == 5 || basic ? "Basic Security\n" : "Full Security\n", help);
    } else {
        PrintTextAt(260, 220, "%s", basic ? "Basic PBEM Security" : "Full  PBEM Security");
    }
}

void DrawSecurityScreen(const SecurityScreenRec& r) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    StopPaletteCycling();
    // Old menus and help texts go first, since the buttons are added again on each drawing. A
    // caller that replaces a button's help must therefore do so again after every call.
    ClearActiveMenus();
    ClearButtonHelp();
    ActivateMenu(&gSecurityMenu);
    LoadButtonShapes("BATTLE.SHP");
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.Shp");
    gTextBackColour = -1;
    // The menu takes the current pane: the full screen's, so its buttons are drawn on it.
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(&gSecurityMenu, 240, 90, -1, "");
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    PrintTextCentred(r.titleX0, 70, 390, 80, "%s", r.title);
    PrintTextCentred(250, 82, 390, 92, "%s Player", NationName(gScenario.nation[r.side & 1]));
    if (r.passwordControls) {
        AddButton(SECURITY_CONTINUE, 270, 288, "Continue",
                  r.side == 1 ? "Go to the Deployment Menu\n"
                              : "Press Continue then select one of the email save slots IF a "
                                "SECURE PBEM game\n");
        AddButton(SECURITY_PASSWORD, 270, 178, "Password",
                  "Enter a Security Password (+ENTER) THEN press Continue for a SECURE PBEM "
                  "game\n");
        if (r.modeControls) AddModeControls(r.side);
        char stars[PASSWORD_MAX_CHARS + 1] = {};
        // The length comes from the stored code, as the typed text is already gone. It is at most
        // PASSWORD_MAX_CHARS, so the last byte of the zeroed array still ends the string.
        std::memset(stars, '*', static_cast<size_t>(PlayerPasswordLength(r.side)));
        PrintTextAt(170, 400, "PASSWORD: %s", stars);
    }
    // The two columns should show different picture rows. After 100 draws that repeat the first
    // row, the next one is taken, wrapping from the last row to row 0.
    const int first = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    int second = first;
    for (int tries = 0; second == first && tries < 100; ++tries)
        second = RandomBelow(PHASE_MENU_PICTURE_ROWS);
    if (second == first) second = (first + 1) % PHASE_MENU_PICTURE_ROWS;
    DrawSceneColumn(first, 50 + dx);
    DrawSceneColumn(second, 430 + dx);
    SetTextFont(gTextFont);
    PresentScreen();
}

void EnterSecurityScreen() {
    ClearActiveMenus();
    // Clicks made before the menu appeared are dropped so that they don't press one of its
    // buttons.
    ClearMouseClicks();
    gPendingClick = 0;
    ClearButtonHelp();
    SetCursorKind(CURSOR_ARROW);
}

void LeaveSecurityScreen() {
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    // The text window goes back to its narrower rectangle; DrawSecurityScreen and
    // CheckPlayerPassword both widen it.
    SetTextWindowRect(66 + dx, 9 + dy, 454 + dx, 24 + dy);
    DrawActionIcon(PANE_SLOT_FULL, 3, 0);
    gCurrentTextPane = PANE_SLOT_FULL;
    CloseMenu(&gSecurityMenu);
    ClearMouseClicks();
    gPendingClick = 0;
    ClearActiveMenus();
}

// One pass of a menu loop: the window served, the menus polled; the id.
int16_t PollSecurityMenu() {
    SalPumpMessages();
    // A short sleep keeps the polling loop from taking a whole processor core.
    Sleep(5);
    // Repeated on each pass, so campaign 5 stays in basic mode as long as a menu runs.
    if (gCampNum == 5) gPBEMMode = PBEM_MODE_BASIC;
    const int16_t id = PollMenus(1);
    UpdateStatusLine(0, 0);
    PresentScreen();
    return id;
}

bool AskAbortInitialPassword() {
    const TextStateRec saved = SaveTextState();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_PROMPT_BACK;
    if (gPanes[PANE_SLOT_TEXT_WINDOW]) VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    PrintTextAt(16, 2, "Abort setting password ? [Y/N]");
    PresentScreen();
    // The Esc that led here must not count as the answer. If a click ends the wait and leaves the
    // key at 0, that means no.
    gLastKey = 0;
    WaitForKeyOrClick();
    const bool yes = std::tolower(static_cast<unsigned char>(gLastKey)) == 'y';
    gLastKey = 0;
    RestoreTextState(saved);
    return yes;
}

} // namespace

void StorePlayerPassword(int side, const char* typed) {
    char* slot = gEmail.password[side & 1];
    // A null pointer is stored like empty text.
    EncodePassword(typed ? typed : "", slot);
}

bool PlayerPasswordMatches(int side, const char* typed) {
    // A side without a password matches nothing, not even an empty entry.
    if (!typed || !SideHasPassword(side)) return false;
    char encoded[10];
    EncodePassword(typed, encoded);
    // All ten bytes are compared, so the length letter has to agree as well as the digest.
    const bool same = std::memcmp(encoded, gEmail.password[side & 1], 10) == 0;
    Forget(encoded, sizeof encoded);
    return same;
}

int PlayerPasswordLength(int side) {
    // The first byte gives the length without the password: 'e' means 5. If it is not such a
    // letter, the characters up to the first zero are counted, which gives 0 for a cleared slot.
    const char first = gEmail.password[side & 1][0];
    if (first >= 'a' && first < 'a' + PASSWORD_MAX_CHARS) return first - 'a' + 1;
    return static_cast<int>(strnlen(gEmail.password[side & 1], PASSWORD_MAX_CHARS));
}

// Gives one try and returns the result; repeating is up to the caller. The same box is used again
// for the wrong password message, which stays for two seconds.
bool CheckPlayerPassword(int side) {
    const int slot = OpenBox();
    char line[80];
    std::snprintf(line, sizeof line, "%s player enter your password",
                  NationName(gScenario.nation[side & 1]));
    BoxText(slot, true, line);
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    char typed[PASSWORD_MAX_CHARS + 1] = {};
    TypePassword(typed);
    const bool right = PlayerPasswordMatches(side, typed);
    Forget(typed, sizeof typed);
    if (!right && slot >= 0) {
        std::snprintf(line, sizeof line, "%s player wrong password",
                      NationName(gScenario.nation[side & 1]));
        BoxText(slot, false, line);
        DelayMs(2000);
    }
    if (slot >= 0) FreePaneSlot(slot);
    return right;
}

void RunSecurityMenu(int side) {
    side &= 1;
    // Read before SetPlayer2InitialPassword, which overwrites the mark.
    const bool marked = gScenario.initialPasswordMark == INITIAL_PASSWORD_MARK;
    if (side == 1 && marked) {
        if (!SetPlayer2InitialPassword(1)) return;
    } else {
        // Each visit starts with no password for this side. This comes before the control mode
        // test, so the old one is cleared even when no menu is shown.
        ClearPassword(side);
    }
    if (gControlMode != CONTROL_BOTH_HUMAN) return;
    EnterSecurityScreen();
    const SecurityScreenRec screen{"SECURITY MENU", 250, side, true, false};
    for (bool redraw = true;;) {
        if (redraw) {
            SecurityScreenRec r = screen;
            // Worked out on each redraw because side 0 may have just typed its password, which
            // brings up the mode button.
            r.modeControls =
                gScenario.initialPasswordMark != INITIAL_PASSWORD_MARK && SideHasPassword(0);
            DrawSecurityScreen(r);
            redraw = false;
        }
        const int16_t id = PollSecurityMenu();
        if (id == SECURITY_CONTINUE) {
            // Once player 1 has a password, player 2 must set one too. Player 1 may continue
            // without any.
            if (side == 1 && SideHasPassword(0) && !SideHasPassword(1)) {
                ShowBoxMessage(" A Password is Required! ", 1500);
                redraw = true;
                continue;
            }
            break;
        }
        if (id == SECURITY_MODE) {
            if (gCampNum != 5) gPBEMMode = gPBEMMode == PBEM_MODE_BASIC ? 0 : PBEM_MODE_BASIC;
            redraw = true;
        } else if (id == SECURITY_PASSWORD) {
            const int slot = OpenBox();
            BoxText(slot, true, "Enter Password Now");
            char typed[PASSWORD_MAX_CHARS + 1] = {};
            TypePassword(typed);
            StorePlayerPassword(side, typed);
            Forget(typed, sizeof typed);
            gEmail.passwordSet[side] = 1;
            if (slot >= 0) FreePaneSlot(slot);
            redraw = true;
        } else if (id > 0 && !IsMenuActive(&gSecurityMenu)) {
            redraw = true;
        }
    }
    LeaveSecurityScreen();
}

// Mode 0 lets the password be set and mode 1 asks for it. Returns false when the battle is being
// quit, and in mode 0 also when no password was set.
bool SetPlayer2InitialPassword(int mode) {
    gControlMode = CONTROL_BOTH_HUMAN;
    if (mode == 1) {
        // Random numbers replace both marks as soon as the password is asked for. Mode 0 sets the
        // value that makes RunSecurityMenu take this path for side 1.
        gScenario.initialPasswordMark = static_cast<int16_t>(RandomBelow(127));
        gScenario.initialPasswordMarkB = static_cast<int16_t>(RandomBelow(200));
    } else {
        ClearPassword(1);
        gScenario.initialPasswordMark = INITIAL_PASSWORD_MARK;
        gScenario.initialPasswordMarkB = INITIAL_PASSWORD_MARK;
    }
    EnterSecurityScreen();
    const SecurityScreenRec screen{mode == 1 ? "PLAYER 2 INITIAL PASSWORD"
                                             : "SETTING P2 INITIAL PASSWORD",
                                   mode == 1 ? 250 : 230, 1, mode == 0, false};
    DrawSecurityScreen(screen);
    if (mode == 1) {
        // Asks until the password is right; quitting is tested after each wrong try, so the player
        // is not held here.
        if (!gBattleQuit)
            while (!CheckPlayerPassword(1))
                if (gBattleQuit) break;
        // The initial password has done its work, so the slot is emptied and player 2 can choose a
        // new one in the security menu.
        ClearPassword(1);
    } else {
        // Must follow the drawing, which gives this button its usual help text.
        SetButtonHelp(SECURITY_CONTINUE, "%s", "continue to next stage");
        for (bool redraw = false;;) {
            if (redraw) {
                DrawSecurityScreen(screen);
                SetButtonHelp(SECURITY_CONTINUE, "%s", "continue to next stage");
                redraw = false;
            }
            const int16_t id = PollSecurityMenu();
            if (id == SECURITY_CONTINUE && SideHasPassword(1)) break;
            if (id == SECURITY_PASSWORD && !gEmail.passwordSet[1]) {
                const int slot = OpenBox();
                BoxText(slot, true, "Enter Tournament P2 Password Now");
                char typed[PASSWORD_MAX_CHARS + 1] = {};
                TypePassword(typed);
                StorePlayerPassword(1, typed);
                Forget(typed, sizeof typed);
                gEmail.passwordSet[1] = 1;
                if (slot >= 0) FreePaneSlot(slot);
                redraw = true;
            } else if (id == MENU_ESCAPE || (id == MENU_NONE && gLastKey == VK_ESCAPE)) {
                gLastKey = 0;
                if (AskAbortInitialPassword()) {
                    // Callers learn of the abort through this flag as well as through the false
                    // result.
                    gBattleQuit = 1;
                    break;
                }
                redraw = true;
            }
        }
    }
    LeaveSecurityScreen();
    if (gBattleQuit) return false;
    // Mode 1 has just cleared the flag, so it reports success without looking at it.
    return mode == 0 ? gEmail.passwordSet[1] != 0 : true;
}

void RunPbemSecurityReport(int wait) {
    // Nothing is shown when neither side has a password.
    if (!SideHasPassword(0) && !SideHasPassword(1)) return;
    VfxPane pane = gPanes[PANE_SLOT_MESSAGE];
    if (!pane) return;
    const TextStateRec saved = SaveTextState();
    VfxWipePane(pane, PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gTextBackColour = -1;
    if (gPBEMMode == PBEM_MODE_BASIC) {
        PrintTextAt(5, 5, "Basic PBEM Security Mode");
    } else {
        // Loads are indexed by side. The other array holds both sides' quits at 0 and 1, then
        // their fails at 2 and 3. Counts are padded to three digits, so 7 prints as 007.
        PrintTextAt(5, 5, "Player 1 (%s): Loads: %3.3d, Quits: %3.3d Fails: %3.3d",
                    NationName(gScenario.nation[0]), gPbemLoads[0], gPbemCounters[0],
                    gPbemCounters[2]);
        PrintTextAt(5, 25, "Player 2 (%s): : Loads: %3.3d, Quits: %3.3d Fails: %3.3d",
                    NationName(gScenario.nation[1]), gPbemLoads[1], gPbemCounters[1],
                    gPbemCounters[3]);
    }
    if (wait) {
        PrintTextAt(320, 15, "Press any key to continue game...");
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
        PresentScreen();
        WaitForKeyOrClick();
        // The key or click that closes the report is dropped so that the game does not take it as
        // a command.
        gLastKey = 0;
        ClearMouseClicks();
    } else {
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
        PresentScreen();
        DelayMs(2000);
    }
    RestoreTextState(saved);
}
