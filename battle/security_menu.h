// The PBEM security menu and the password check of e-mail games. The battle driver opens the menu
// after each side's purchase; the phase menus check a side's password.
#pragma once

// Lets the side set its e-mail password.
void RunSecurityMenu(int side);
// Asks for the side's password; true when it was typed right.
bool CheckPlayerPassword(int side);
