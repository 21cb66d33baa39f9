// The PBEM security menu and the password check of e-mail games. The battle driver opens the menu
// after each side's purchase; the phase menus check a side's password; the orders screen shows the
// security report.
//
// A password is never kept as typed: gEmail.password holds its length as a letter ('a' for one
// character .. 'i' for nine) and eight characters of a slow digest of the lower-cased text, so
// that a save file handed to the opponent does not carry it. The first byte stays non-NUL while a
// password is set, as every test of a PBEM game expects.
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
// types it at the start of a marked tournament game; false only when the game was quit.
bool SetPlayer2InitialPassword(int mode);
// The PBEM counters in the message bar, when either side has a password: with wait set until a
// key or click, else for two seconds.
void RunPbemSecurityReport(int wait);

// The side's password from typed text (at most PASSWORD_MAX_CHARS count; empty clears it).
void StorePlayerPassword(int side, const char* typed);
// True when the typed text is the side's password, whatever the case of its letters.
bool PlayerPasswordMatches(int side, const char* typed);
// The number of characters of the side's password, for its masked display.
int PlayerPasswordLength(int side);
