// The result and campaign text screens: a battle's result text or a campaign battle's text shown
// page by page by the text pager, with page buttons and one button to go on. The battle report
// and the campaign drivers call them.
#pragma once

constexpr int TEXT_SCREEN_PAGES = 30; // pages past the 30th cannot be reached
constexpr int TEXT_SCREEN_GO_ON = 3;  // the id of the button that goes on

// The result text 1001..1005 (defender's decisive, minor, a draw, attacker's minor, decisive
// victory); the battle report passes 1003 plus the result level. True on "Go On", false on Esc;
// true at once when the file cannot be read (or another number is asked).
bool ShowBriefingText(int text);
// The text "campaigns/camp%c%c%s.txt" of a campaign kind, a battle (1 is the letter A) and a
// part 0..3 (in, lo, mv, dv), with one button captioned caption. Without withExit every way out
// gives true; with it the button gives true and "Exit" or Esc false. A missing or empty file, or
// a kind or battle that names no letter, returns at once as Esc would.
bool ShowCampaignText(int kind, int battle, int part, const char* caption, int withExit);
// The campaign text's file name, into out (64 bytes); false when kind, battle or part name no
// file.
bool MakeCampaignTextName(char* out, int kind, int battle, int part);
