// The PBEM security menu and the password check of e-mail games. The battle driver opens the menu
// after each side's purchase; the phase menus check a side's password; the orders screen shows the
// security report.
//
// A password is never kept as typed: gEmail.password holds only the marker "*" while a password is
// set (as every test of a PBEM game expects), and the seal's hash (gamedata/pbem_seal.h) holds a
// salted, slow hash of its text with A-Z folded to a-z, which travels in the file's seal block.
// Typed buffers are wiped. Esc on any of these screens asks "Abort setting password ? [Y/N]"; Y
// sets gBattleQuit, and every caller returns to the main menu without saving.
#pragma once

constexpr int PASSWORD_MAX_CHARS = 9;
// Button ids of the security menu and the initial-password screen.
constexpr int SECURITY_CONTINUE = 2, SECURITY_MODE = 3, SECURITY_PASSWORD = 4;

// Lets the side set its e-mail password.
void RunSecurityMenu(int side);
// Asks for the side's password; true when it was typed right.
bool CheckPlayerPassword(int side);
// Mode 0: player 2 sets the initial password of a tournament scenario before it is saved; true
// when a password was entered and confirmed, false when the player aborted. Mode 1: player 2
// types it at the start of a marked tournament game until it is right; false when he aborted.
bool SetPlayer2InitialPassword(int mode);
// The PBEM counters in the message bar, when either side has a password: with wait set until a
// key or click, else for two seconds.
void RunPbemSecurityReport(int wait);

// The side's password from typed text (at most PASSWORD_MAX_CHARS count; empty clears it); false
// when its hash could not be made, which leaves the side without a password.
bool StorePlayerPassword(int side, const char* typed);
// True when the typed text is the side's password, whatever the case of its letters A-Z.
bool PlayerPasswordMatches(int side, const char* typed);
// The length of the side's password as last typed in this run (set or proved), for its masked
// display; 0 while not typed in this run or without a password.
int PlayerPasswordLength(int side);
