// The briefing and result texts of a user campaign's nodes ("campaigns/U%.3d%s%.3d.txt"), paged,
// with a button to go on and, before a battle, one to leave. The user campaign driver shows them.
#pragma once

#include <cstddef>

constexpr int USER_TEXT_BRIEFING = 5; // kinds 0..4 follow a result, decisive loss first
constexpr int USER_TEXT_PAGES = 30;

// The text file of a node and kind (0..5, held to that) into out (size bytes): the node's own,
// else for kinds 0..4 the game's result text; false when there is nothing to show.
bool UserCampaignTextFile(char* out, size_t size, int campaign, int node, int kind);
// False only when exitAllowed and the player chose Exit (or Esc); true after the go-on button,
// always without exitAllowed, and at once when there is no text.
bool ShowUserCampaignText(int campaign, int node, int kind, const char* caption, bool exitAllowed);
