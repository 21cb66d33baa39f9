// The battle header panel (nations, date, location, mission) seen from one side, shown for three
// seconds. The deployment menu's Mission button and the set-up screens show it.
#pragma once

// The mission line as the side sees it: "Meeting Engagement", its mission, "Amphibious
// Landing", "River Crossing", or "" for the defender of a landing or crossing.
const char* BattleHeaderMission(int side);
void PrintBattleHeader(int side);
