// The formation and leader editor's rules (see leader_edits.h).
#include "apps/plotsmith/leader_edits.h"

#include <algorithm>
#include <cstring>

#include "apps/plotsmith/scenario_report.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/unit_bookkeeping.h"

// The order must follow the LCOL_ indexes, since FillLeaderGrid puts heading c over column c. The
// starred headings are the columns that StoreLeaderGrid reads back.
const char* const kLeaderHeaders[LEADER_COLUMNS] = {
    "Leader ID", "Active?", "*Name",           "Nat ID",      "Nation",
    "*Rank",     "*Rally",  "*Inf Cmd",        "*Arm Cmd",    "*Art Cmd",
    "*Kills",    "Unit ID", "Associated Unit", "Unit Morale", "Unit Exp."};
const int kLeaderColumnWidths[LEADER_COLUMNS] = {64, 45, 111, 35, 108, 64, 64, 64,
                                                 64, 64, 64,  64, 100, 64, 64};
// Indexed by rank, 0 to 10: rank 6 is "Cpt.". MAX_RANK must stay the last index of this table.
const char* const gLeaderRankName[11] = {"Pvt.", "L/Cpl.", "Cpl.",     "Sgt.", "2nd Lt.", "Lt.",
                                         "Cpt.", "Maj.",   "Lt. Col.", "Col.", "Brigader"};

namespace {

constexpr int NAME_CHARS = 15;
constexpr int MAX_RANK = 10;

// A name up to its 15 characters, cut at a line feed.
std::string ShortName(const char* name) {
    // strnlen stops after 15 characters, so a field filled without a closing zero is not read past
    // that point.
    std::string s(name, strnlen(name, NAME_CHARS));
    const size_t cut = s.find('\n');
    if (cut != std::string::npos) s.resize(cut);
    return s;
}

const char* LevelWord(int level) {
    switch (level) {
    case 0:
        return "Platoon";
    case 1:
        return "Company";
    case 3:
        return "Force HQ";
    default:
        return "UNKNOWN!";
    }
}

// Clearing the whole field first removes the tail of a longer old name. The copy is limited by
// NAME_CHARS, not by size, so the field must hold at least 15 bytes.
void SetName(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min<size_t>(text.size(), NAME_CHARS));
}

} // namespace

// Does no range check: f must be a valid index into gForm. An unused formation 5 gives "5 -
// INACTIVE - ".
std::string FormationListLine(int f) {
    const FormationRec& form = gForm[f];
    if (!form.inUse) return std::to_string(f) + " - INACTIVE - ";
    return std::to_string(f) + " - " + GetFormationLetter(static_cast<int16_t>(f)) + " -> " +
           ShortName(form.name) + " level = " + std::to_string(form.commandLevel) + " " +
           LevelWord(form.commandLevel);
}

// Lists the units in use that belong to formation f and returns their count, or -1 with both
// vectors empty if f is out of range. Entry i of leaders belongs to line i, so a picked line leads
// to its leader.
int FormationSubUnitLines(int f, std::vector<std::string>* lines, std::vector<int>* leaders) {
    lines->clear();
    leaders->clear();
    if (f < 0 || f >= MAX_FORMATIONS) return -1;
    const std::string letter = GetFormationLetter(static_cast<int16_t>(f));
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.formation != f) continue;
        const int l = unit.leader;
        // A leader number out of range gives an empty name, but the number still goes into the
        // line and into leaders, so callers must check it before indexing gLeader.
        const std::string leaderName = l >= 0 && l < MAX_LEADERS ? ShortName(gLeader[l].name) : "";
        // The size is read before the push, so units are numbered from 0 within the formation,
        // whatever their index in gUnit.
        lines->push_back(std::to_string(u) + " - " + letter + std::to_string(lines->size()) + "> " +
                         ShortName(unit.name) + " : " + NationName(unit.oobNation) + " (Leader " +
                         std::to_string(l) + " " + leaderName + ")");
        leaders->push_back(l);
    }
    return static_cast<int>(lines->size());
}

// A negative level changes nothing, and FORMATION_LEVEL_UNUSED is stored as 1, the company level.
void SetFormationLevel(int f, int level) {
    if (f < 0 || f >= MAX_FORMATIONS || level < 0) return;
    gForm[f].commandLevel = static_cast<uint8_t>(level == FORMATION_LEVEL_UNUSED ? 1 : level);
}

void SetFormationNameAndLevel(int f, const std::string& name, int level) {
    // Checked here as well as in SetFormationLevel because the name is written first.
    if (f < 0 || f >= MAX_FORMATIONS) return;
    SetName(gForm[f].name, sizeof gForm[f].name, name);
    SetFormationLevel(f, level);
}

// Row 0 holds the headings and leader l sits in row l + 1. The assign blanks all cells, so an
// inactive leader keeps empty name and value cells.
void FillLeaderGrid(GridCells* grid) {
    grid->assign(LEADER_ROWS, std::vector<std::string>(LEADER_COLUMNS));
    for (int c = 0; c < LEADER_COLUMNS; ++c) (*grid)[0][c] = kLeaderHeaders[c];
    for (int l = 0; l < MAX_LEADERS; ++l) {
        std::vector<std::string>& row = (*grid)[l + 1];
        LeaderRec& leader = gLeader[l];
        row[LCOL_ID] = std::to_string(l);
        if (!leader.active) {
            row[LCOL_ACTIVE] = "No";
            continue;
        }
        row[LCOL_ACTIVE] = "Yes";
        row[LCOL_NAME] = ShortName(leader.name);
        row[LCOL_NAT_ID] = std::to_string(leader.nation);
        // Keeps the index into gNationName in range. This changes the leader record itself, not
        // just the grid.
        if (leader.nation >= NATION_COUNT) leader.nation = 0;
        row[LCOL_NATION] = gNationName[leader.nation];
        row[LCOL_RANK] = std::to_string(leader.rank);
        row[LCOL_RALLY] = std::to_string(leader.rally);
        row[LCOL_INF] = std::to_string(leader.infCommand);
        row[LCOL_ARM] = std::to_string(leader.armCommand);
        row[LCOL_ART] = std::to_string(leader.artCommand);
        row[LCOL_KILLS] = std::to_string(leader.kills);
    }
    // The link is stored in the unit, so the unit columns need a pass of their own. If two units
    // name the same leader, the one with the higher index stays in the row.
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.leader < 0 || unit.leader >= MAX_LEADERS) continue;
        std::vector<std::string>& row = (*grid)[unit.leader + 1];
        row[LCOL_UNIT] = std::to_string(u);
        row[LCOL_UNIT_NAME] = ShortName(unit.name);
        row[LCOL_UNIT_MORALE] = std::to_string(unit.morale);
        row[LCOL_UNIT_EXP] = std::to_string(unit.experience);
    }
}

// Writes the starred columns back to the active leaders. The leader is found by row position, not
// by the ID cell, so the rows must keep the order FillLeaderGrid gave them.
void StoreLeaderGrid(const GridCells& grid) {
    for (int l = 0; l < MAX_LEADERS && l + 1 < static_cast<int>(grid.size()); ++l) {
        LeaderRec& leader = gLeader[l];
        if (!leader.active) continue;
        const std::vector<std::string>& row = grid[l + 1];
        SetName(leader.name, sizeof leader.name, row[LCOL_NAME]);
        long v = 0;
        // Text that is not an integer keeps the old value, and numbers are clamped before the
        // narrowing cast: a rank of 12 becomes 10, and -3 becomes 0.
        const auto take = [&](int column, long most, long old) {
            return CellInteger(row[column], &v) ? std::clamp(v, 0L, most) : old;
        };
        leader.rank = static_cast<uint8_t>(take(LCOL_RANK, MAX_RANK, leader.rank));
        leader.rally = static_cast<uint8_t>(take(LCOL_RALLY, 255, leader.rally));
        leader.infCommand = static_cast<uint8_t>(take(LCOL_INF, 255, leader.infCommand));
        leader.armCommand = static_cast<uint8_t>(take(LCOL_ARM, 255, leader.armCommand));
        leader.artCommand = static_cast<uint8_t>(take(LCOL_ART, 255, leader.artCommand));
        // Kills are counted in 16 bits, to 50,000 in a long campaign.
        leader.kills = static_cast<uint16_t>(take(LCOL_KILLS, 65535, leader.kills));
    }
}

// Changes active leaders only; the units they lead keep their nation.
void RenationaliseLeaders(int from, int to) {
    for (LeaderRec& leader : gLeader)
        if (leader.active && leader.nation == from) leader.nation = static_cast<uint8_t>(to);
}
