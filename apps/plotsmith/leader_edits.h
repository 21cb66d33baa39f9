// The formation and leader editor's rules: the formation list and its sub-unit lines, the
// 15-column leader grid and its save, and the leaders' renationalising. Changes go into gForm and
// gLeader at once; the main window's Save writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int LEADER_COLUMNS = 15;
constexpr int LEADER_ROWS = 1001; // row 0 the headers, row l + 1 leader l
constexpr int FORMATION_LEVEL_UNUSED = 2;

extern const char* const kLeaderHeaders[LEADER_COLUMNS];
extern const int kLeaderColumnWidths[LEADER_COLUMNS];
extern const char* const gLeaderRankName[11];

enum LeaderColumn {
    LCOL_ID,
    LCOL_ACTIVE,
    LCOL_NAME,
    LCOL_NAT_ID,
    LCOL_NATION,
    LCOL_RANK,
    LCOL_RALLY,
    LCOL_INF,
    LCOL_ARM,
    LCOL_ART,
    LCOL_KILLS,
    LCOL_UNIT,
    LCOL_UNIT_NAME,
    LCOL_UNIT_MORALE,
    LCOL_UNIT_EXP,
};

using GridCells = std::vector<std::vector<std::string>>;

// Line f of the formation list: "3 - C -> Name level = 1 Company", "7 - INACTIVE - ".
std::string FormationListLine(int f);
// The sub-unit lines of formation f and the leader number of each; -1 for f outside 0..399.
int FormationSubUnitLines(int f, std::vector<std::string>* lines, std::vector<int>* leaders);
// Sets the name (15 characters) and level (2 stored as 1) of formation f.
void SetFormationNameAndLevel(int f, const std::string& name, int level);
void SetFormationLevel(int f, int level);

// Fills the grid from gLeader (a nation above 99 is repaired to 0 in the record).
void FillLeaderGrid(GridCells* grid);
// Stores the starred columns of active leaders: rank 0..10, rally and commands 0..255, kills
// 0..65535; a non-integer cell leaves its field.
void StoreLeaderGrid(const GridCells& grid);
// Active leaders of nation `from` get `to`.
void RenationaliseLeaders(int from, int to);
