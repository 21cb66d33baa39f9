// The BATTLE REPORT screen: losses of the battle and of the whole game per side, the standard,
// overload, timed and total scores, buttons to each side's roster and the map review, then the
// result text. ShowBattleReport opens it once the results are decided.
#pragma once

constexpr int REPORT_ID_CONTINUE = 9999;
constexpr int REPORT_ID_PLAYER1 = 1;
constexpr int REPORT_ID_PLAYER2 = 2;
constexpr int REPORT_ID_VIEW_MAP = 3;

void RunBattleReportScreen();
// The result text id (1001..1005) the battle's end shows, by the viewing side's rule.
int BattleResultTextId();
