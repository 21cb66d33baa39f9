// The PBEM security menu and the password check of e-mail games. The battle driver opens the menu
// after each side's purchase; the phase menus check a side's password.
#pragma once

// Lets the side set its e-mail password.
void RunSecurityMenu(int side);
// Asks for the side's password; true when it was typed right.
bool CheckPlayerPassword(int side);
// Mode 0: player 2 sets the initial password of a tournament scenario before it is saved; true
// when a password was entered and confirmed, false when the player aborted. Mode 1: player 2
// types it at the start of a marked tournament game; false only when the game was quit.
bool SetPlayer2InitialPassword(int mode);
