// The dialogs' edits of the loaded scenario (see scenario_edits.h).
#include "apps/plotsmith/scenario_edits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "apps/plotsmith/report_search.h"
#include "apps/plotsmith/slot_files.h"
#include "gamedata/game_state.h"
#include "platform/paths/paths.h"

namespace {

// Applies the dialogs' edits to gUnit and gScenario, reads and writes the briefing text, and
// builds the icon and problem lists. The report grid is a second copy of many unit fields, and
// StoreReportAndSaveScenario writes its cells back over the units. An edit made here therefore
// survives a save only if the grid shows it too: ReplaceUnitIcons updates its cells itself, while
// the nation and rename edits leave that to the caller.
constexpr int NAME_CHARS = 15;
constexpr int LOCATION_CHARS = 29;
constexpr int MAX_END_TURN = 90;
constexpr int MIN_VISIBILITY = 1;
constexpr int MAX_VISIBILITY = 90;

// The record's name is read up to 16 bytes, so a missing terminator does not run the read on.
bool SameIgnoringCase(const char* a, const std::string& b) {
    return LowerAscii(std::string(a, strnlen(a, NAME_CHARS + 1))) == LowerAscii(b);
}

std::string UnitName(const UnitRec& unit) {
    return std::string(unit.name, strnlen(unit.name, NAME_CHARS));
}

} // namespace

// The order-of-battle index of a unit is kept, so it now points into the new nation's file. The
// report may then show another type's problem state for the unit.
void RenationaliseScenarioUnits(int from, int to, bool changeIdTag, bool changeVictoryHexes) {
    const uint8_t nation = static_cast<uint8_t>(to);
    for (UnitRec& unit : gUnit) {
        if (!unit.inUse || unit.oobNation != from) continue;
        unit.oobNation = nation;
        if (changeIdTag) unit.flagNation = nation;
    }
    if (!changeVictoryHexes) return;
    // Goes through each entry of the scenario's nation array, so two players of the same nation
    // both change.
    for (uint8_t& n : gScenario.nation)
        if (n == from) n = nation;
}

int RenameScenarioUnits(const std::string& target, const std::string& name) {
    const std::string from = TrimBlanks(target), to = TrimBlanks(name);
    int count = 0;
    for (UnitRec& unit : gUnit) {
        if (!SameIgnoringCase(unit.name, from)) continue;
        // Clearing the whole field first leaves no tail of a longer old name behind the new one.
        std::memset(unit.name, 0, sizeof unit.name);
        std::memcpy(unit.name, to.data(), std::min<size_t>(to.size(), NAME_CHARS));
        ++count;
    }
    return count;
}

ScenarioDataRec ReadScenarioData() {
    ScenarioDataRec d;
    d.locationName.assign(gScenario.locationName,
                          strnlen(gScenario.locationName, sizeof gScenario.locationName));
    d.endTurn = std::to_string(gScenario.turnLimit);
    // Side 1's edge follows side 0's: the pair is kept complementary.
    d.mapSide[0] = gScenario.homeEdge[0] != 0 ? 1 : 0;
    d.mapSide[1] = 1 - d.mapSide[0];
    d.month = std::clamp<int>(gScenario.month, 1, 12);
    // Years count from 1900, as in BattleDateLabel: 46 is 1946 and 120 is 2020. A date outside the
    // limits is shown at the nearest one, and storing it then writes that value.
    d.year = std::clamp<int>(gScenario.year, 46, 120);
    d.visibility = gScenario.visibility;
    return d;
}

bool StoreScenarioData(const ScenarioDataRec& d) {
    // Tested before the first write, so a refusal leaves the scenario whole.
    if (d.mapSide[0] == d.mapSide[1]) return false;
    std::memset(gScenario.locationName, 0, sizeof gScenario.locationName);
    std::memcpy(gScenario.locationName, d.locationName.data(),
                std::min<size_t>(d.locationName.size(), LOCATION_CHARS));
    long turn = 0;
    if (!CellInteger(d.endTurn, &turn)) turn = gScenario.turnLimit;
    // The limit also applies to the old value used for a bad text: an old end turn of 120 becomes
    // 90.
    gScenario.turnLimit = static_cast<uint8_t>(std::clamp(turn, 0L, long(MAX_END_TURN)));
    gScenario.homeEdge[0] = static_cast<uint8_t>(d.mapSide[0] != 0);
    gScenario.homeEdge[1] = static_cast<uint8_t>(d.mapSide[1] != 0);
    gScenario.month = static_cast<uint8_t>(std::clamp(d.month, 1, 12));
    gScenario.year = static_cast<uint8_t>(std::clamp(d.year, 46, 120));
    // Held to the byte's range and not to 1..90, so that a value from the file which was never
    // stepped is stored unchanged.
    gScenario.visibility = static_cast<uint8_t>(std::clamp(d.visibility, 0, 255));
    return true;
}

int StepVisibility(int value, int step) {
    // A value outside the range jumps to its nearest end: 200 stepped by -1 gives 90.
    return std::clamp(value + step, MIN_VISIBILITY, MAX_VISIBILITY);
}

std::string ReadScenarioBriefing(int slot) {
    std::vector<uint8_t> bytes;
    const std::string path = ScenarioSlotFile(slot, SLOT_FILE_TEXT);
    switch (paths::ReadWholeFile(path.c_str(), &bytes, BRIEFING_MAX_BYTES)) {
    case paths::READ_FILE_OK:
        break;
    case paths::READ_FILE_TOO_LONG:
        // The part the pager reads, so that a save keeps it rather than an empty text.
        if (FILE* f = paths::OpenGameFile(path.c_str(), "rb")) {
            bytes.resize(BRIEFING_MAX_BYTES);
            // Shrinks the buffer to the bytes really read, so no zero bytes follow the text.
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
            std::fclose(f);
        }
        break;
    default:
        return "";
    }
    // The pager reads every control byte as a blank between words; the dialog would drop them.
    std::string text(bytes.begin(), bytes.end());
    // The cast matters where char is signed: game bytes of 128 and above would compare as negative
    // and be blanked.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n' && c != '\t') c = ' ';
    return text;
}

bool WriteScenarioBriefing(int slot, const std::string& text) {
    const std::string path = ScenarioSlotFile(slot, SLOT_FILE_TEXT);
    // The cut counts bytes, so text must already be in the game's 8-bit form.
    return paths::WriteFileAtomic(path.c_str(), text.data(),
                                  std::min(text.size(), BRIEFING_MAX_BYTES));
}

std::string IconResultLine(int u) {
    const UnitRec& unit = gUnit[u];
    char head[8];
    std::snprintf(head, sizeof head, "%3.3d", u);
    return std::string(head) + " - " + UnitName(unit) + "  - i" + std::to_string(unit.icon) + " d" +
           std::to_string(unit.desertIcon) + " w" + std::to_string(unit.winterIcon) + " -";
}

std::vector<std::string> SearchUnitIcons(uint16_t icon) {
    std::vector<std::string> lines;
    for (int u = 0; u < REPORT_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        // A unit is listed once, even when two or three of its icons match.
        if (unit.inUse && (unit.desertIcon == icon || unit.winterIcon == icon || unit.icon == icon))
            lines.push_back(IconResultLine(u));
    }
    return lines;
}

std::vector<std::string> ReplaceUnitIcons(uint16_t from, uint16_t to, const bool kinds[3],
                                          ReportGridRec* grid) {
    std::vector<std::string> lines;
    int count = 0;
    for (int u = 0; u < REPORT_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        bool changed = false;
        // Grid row u + 1 belongs to unit u, as row 0 holds the headers.
        std::vector<std::string>& row = grid->cells[u + 1];
        // Packed record: the icons are read and written by value.
        const auto swap = [&](bool kind, uint16_t value, int column) -> uint16_t {
            if (!kind || value != from) return value;
            changed = true;
            // The cell must follow the record, or the next save would read the old icon from the
            // grid and put it back.
            row[column] = std::to_string(to);
            return to;
        };
        unit.icon = swap(kinds[0], unit.icon, COL_ICON);
        unit.desertIcon = swap(kinds[1], unit.desertIcon, COL_DESERT_ICON);
        unit.winterIcon = swap(kinds[2], unit.winterIcon, COL_WINTER_ICON);
        if (!changed) continue;
        // A changed icon marks the unit, as an icon typed into the report does at Save.
        unit.changed = 1;
        row[COL_CHANGED] = "Yes";
        ++count;
        // Built after the three stores, so the line shows the new icons.
        lines.push_back(IconResultLine(u));
    }
    lines.push_back("Changed " + std::to_string(count));
    return lines;
}

// The state and the grid must come from the same FillUnitReport run: the cell decides whether a
// unit is listed, and the state supplies the weapon and ammunition details.
std::vector<std::string> ProblemUnitList(const ScenutilStateRec& state, const ReportGridRec& grid,
                                         const std::string& title) {
    static const char* const kAmmoWords[4] = {" bad HE Ammo>", " bad AP Ammo>", " bad Sabot Ammo>",
                                              " bad HEAT Ammo>"};
    std::vector<std::string> lines = {title, std::string(27, '='), ""};
    for (int u = 0; u < REPORT_UNITS; ++u) {
        const std::vector<std::string>& row = grid.cells[u + 1];
        if (LowerAscii(row[COL_PROBLEM]).find("yes") == std::string::npos) continue;
        char head[16];
        std::snprintf(head, sizeof head, "%3.3d - ", u);
        std::string line = head + row[COL_NAME] + " - OOB " + row[COL_OOB] + " " + row[COL_NATION] +
                           " " + " (OOB Index " + row[COL_OOB_INDEX] + ")";
        // An id of -1 means no problem. Slots are counted from 1 in the text, so index 0 reads
        // "Weapon slot 1".
        for (int j = 0; j < 4; ++j)
            if (state.weaponProblemId[u][j] >= 0)
                line += " [Weapon slot " + std::to_string(j + 1) + " = " +
                        std::to_string(state.weaponProblemId[u][j]) + "]";
        // AMMO_* order is HE, AP, SABOT, HEAT.
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                if (state.badAmmo[u][j][k])
                    line += " <Slot " + std::to_string(j + 1) + kAmmoWords[k];
        lines.push_back(line);
    }
    return lines;
}
