// The duel (see duel_battle.h). The message pane's lines are caught through the text hook, so the
// duel prints what a player would read, order by order.
#include "tools/duel/duel_battle.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "combat/fire_order.h"
#include "combat/hit_chance.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

// Stages a fire fight between two units with the game's own fire code and reports how it went.
// RunDuel resets the game's global tables, places two fixture types as units 0 and 1 and lets them
// fire in turn until one is out or ten orders are spent. Results come from two sources: the unit
// records left in the globals, and the message text that CaptureText collects and Tally and Count
// search. DuelOutcomeTable repeats a duel over a run of seeds and adds up the outcomes. As the
// battle lives in globals, a run overwrites whatever battle was loaded, and two runs must not
// overlap.
struct DuelWeapon {
    const char* name;
    uint8_t weaponClass, warhead, accuracy, range, minRange;
    uint8_t pen[4], kill[4];
};

// The four ammunition counts go to weapon slot 0, the only slot a duel unit has. durability is
// used for air types alone; for the others PlaceType ignores it.
struct DuelType {
    const char* name;
    uint8_t unitClass, men, size, speed, fireControl, rangeFinder, stabiliser, rateOfFire;
    uint8_t front, side, rear, top, durability;
    DuelWeapon weapon;
    uint8_t he, ap, sabot, heat;
    bool vehicle, air;
};

// Fixture types: numbers of the kind the kit's tables use, fixed here.
const DuelType kTypes[] = {
    {"tank", 13, 4,  4, 8,
     30,     20, 10, 6, 22,
     10,     6,  3,  0, {"120mm gun", 3, 6, 18, 40, 30, {4, 22, 30, 24}, {9, 3, 3, 6}},
     10,     10, 20, 0, true,
     false},
    {"lighttank", 12, 3, 3, 9,
     15,          10, 5, 6, 8,
     5,           3,  2, 0, {"76mm gun", 3, 5, 14, 30, 20, {3, 12, 16, 14}, {7, 2, 2, 5}},
     20,          20, 5, 0, true,
     false},
    {"infantry", 1, 10, 1,  3,
     0,          0, 0,  10, 0,
     0,          0, 0,  0,  {"Rifles", 1, 1, 12, 8, 0, {1, 0, 0, 0}, {4, 0, 0, 0}},
     99,         0, 0,  0,  false,
     false},
    {"mg", 4, 3, 1,  2,
     0,    0, 0, 12, 0,
     0,    0, 0, 0,  {"7.62mm MG", 5, 1, 14, 12, 0, {1, 1, 0, 0}, {5, 1, 0, 0}},
     99,   0, 0, 0,  false,
     false},
    {"autocannon",
     24,
     3,
     3,
     9,
     15,
     10,
     6,
     8,
     4,
     2,
     1,
     1,
     0,
     {"30mm cannon", 19, 2, 14, 20, 10, {2, 6, 8, 0}, {6, 2, 2, 0}},
     60,
     40,
     0,
     0,
     true,
     false},
    {"heli", 53, 2, 3, 20,
     20,     10, 8, 6, 2,
     2,      2,  1, 6, {"ATGM", 13, 6, 20, 40, 2, {0, 0, 0, 40}, {6, 0, 0, 6}},
     4,      0,  0, 4, true,
     true},
    {"aaa", 8,  4, 2,  0,
     20,    10, 0, 10, 0,
     0,     0,  0, 0,  {"23mm AAA", 4, 2, 14, 25, 0, {2, 3, 0, 0}, {5, 2, 0, 0}},
     99,    40, 0, 0,  false,
     false},
    {"sam", 29, 2, 1, 2,
     20,    0,  0, 4, 0,
     0,     0,  0, 0, {"SAM", 12, 4, 18, 40, 1, {2, 0, 0, 6}, {8, 6, 0, 6}},
     4,     0,  0, 0, false,
     false},
};

// Exact, case-sensitive match; an unknown name gives null, which RunDuel turns into a false
// result.
const DuelType* FindType(const std::string& name) {
    for (const DuelType& t : kTypes)
        if (name == t.name) return &t;
    return nullptr;
}

// Where caught text goes; null drops it. During a duel it points at a local string of RunDuel, so
// it must be set back to null before that function returns.
std::string* gCapture = nullptr;
int gLastY = -1;

// Text may arrive in pieces, and pieces with the same y belong to one line: "Pen 30 " and "Arm 22"
// both at y 40 become one line that Tally can read. A new y, or a log that already ends in a
// newline, starts an indented line. Newlines inside a piece are dropped so they cannot split it.
void CaptureText(VfxPane, int, int y, const uint8_t*, const char* text) {
    if (!gCapture || !text || !*text) return;
    if (y != gLastY || gCapture->empty() || gCapture->back() == '\n') {
        if (!gCapture->empty() && gCapture->back() != '\n') *gCapture += '\n';
        *gCapture += "  ";
    }
    for (const char* c = text; *c; ++c)
        if (*c != '\n') *gCapture += *c;
    gLastY = y;
}

// Writes the unit, its weapon and its map object under one call. The weapon goes into cache entry
// weaponIndex, overwriting it, so the two units need different entries even when they are of the
// same type.
void PlaceType(int16_t u, const DuelType& t, int x, int y, int side, int weaponIndex) {
    UnitRec& r = gUnit[u];
    std::memset(&r, 0, sizeof r);
    // The letter tells two units of one type apart in the messages: "tank A" is side 0, "tank B"
    // side 1.
    std::snprintf(r.name, sizeof r.name, "%s %c", t.name, side ? 'B' : 'A');
    r.inUse = 1;
    r.side = static_cast<uint8_t>(side);
    r.unitClass = t.unitClass;
    r.men = t.men;
    r.size = t.size;
    r.speed = t.speed;
    r.fireControl = t.fireControl;
    r.rangeFinder = t.rangeFinder;
    r.stabiliser = t.stabiliser;
    r.rateOfFire = t.rateOfFire;
    r.morale = r.experience = 70;
    r.isVehicle = t.vehicle ? 1 : 0;
    r.leavesWreck = t.vehicle ? 1 : 0;
    r.airborne = t.air ? 1 : 0;
    r.heliAltitude = t.air ? HELI_LOW : HELI_LANDED;
    r.survivability = 2;
    r.cost = 100;
    // Links use -1 for none, since the zero left by memset would name unit 0, which is the first
    // duellist.
    r.formation = r.leader = r.loadLink = r.carrier = r.crewLink = r.target = r.aiUnit = -1;
    r.moveClass = t.air ? MOVE_AIR : t.vehicle ? MOVE_TRACK : MOVE_FOOT;
    for (int s = 0; s < 4; ++s) r.weapon[s] = r.secondWeapon[s] = -1;
    r.weapon[0] = static_cast<int16_t>(weaponIndex);
    r.slotPresent[0] = 1;
    r.ammo[0][AMMO_HE] = t.he;
    r.ammo[0][AMMO_AP] = t.ap;
    r.ammo[0][AMMO_SABOT] = t.sabot;
    r.ammo[0][AMMO_HEAT] = t.heat;
    // Rows 0 to 3 and 4 to 7 each hold front, side, side, rear; row 8 is the top. The fixtures
    // have one value per plate, so the two groups of four are equal.
    const uint8_t plates[9] = {t.front, t.side, t.side, t.rear, t.front,
                               t.side,  t.side, t.rear, t.top};
    for (int row = 0; row < 9; ++row)
        for (int k = 1; k < 4; ++k) r.armour[row][k] = plates[row];
    for (int row = 0; row < 9; ++row) r.armour[row][AMMO_HE] = plates[row];
    // Must follow the loops above, which fill the same cell with the front plate. For the
    // helicopter the 2 becomes 6, and RunDuel later counts it as shot down once its damage reaches
    // that 6.
    if (t.air) r.armour[0][AMMO_HE] = t.durability;
    WeaponRec& w = gWeaponCache[weaponIndex];
    std::memset(&w, 0, sizeof w);
    std::snprintf(w.name, sizeof w.name, "%s", t.weapon.name);
    w.weaponClass = t.weapon.weaponClass;
    w.warhead = t.weapon.warhead;
    w.accuracy = t.weapon.accuracy;
    w.range = t.weapon.range;
    w.minRange = t.weapon.minRange;
    std::memcpy(w.pen, t.weapon.pen, 4);
    std::memcpy(w.kill, t.weapon.kill, 4);
    w.inUse = 1;
    MapObjectRec& o = gLoc[u];
    std::memset(&o, 0, sizeof o);
    o.x = static_cast<int16_t>(x);
    o.y = static_cast<int16_t>(y);
    o.side = static_cast<int16_t>(side);
    // Ground vehicles get a turret sprite; foot units, guns and air units are marked as having
    // none.
    o.turretSprite = t.vehicle && !t.air ? 1 : -1;
    o.height = t.air ? 5 : 0;
}

// Brings the globals a duel depends on to a fixed start, so that a result does not hang on the
// duel fought before it. It has to run before PlaceType, as it clears the units and map objects.
void ResetDuelBattle() {
    std::memset(gUnit, 0, sizeof gUnit);
    std::memset(gBlock, 0, sizeof gBlock);
    std::memset(gLoc, 0, sizeof gLoc);
    // Zero is a real map position, so unused objects are moved off the map instead of being left
    // at 0, 0.
    for (MapObjectRec& o : gLoc) o.x = o.y = -1;
    std::memset(gForm, 0, sizeof gForm);
    std::memset(gLeader, 0, sizeof gLeader);
    for (const PrefKeyRec& key : kPrefKeys) gPref[key.word] = ApplyPrefRule(key, key.defaultValue);
    // Set after the loop, which would otherwise put the default animation level back.
    gPref[PREF_ANIM_LEVEL] = 0;
    // Open ground everywhere, so units can pull back and helicopters break off.
    for (int i = 0; i < MAP_HEX_COUNT; ++i) {
        gTerId[i] = 1;
        gTerrain[i] = 31;
        gRiver[i] = gRoad[i] = gPaved[i] = gField[i] = TILE_NONE;
        gSmoke[i] = -1;
        gMine[i] = gWire[i] = gDragon[i] = gMineDetect[i] = 0;
    }
    // Wide enough for the longest duel: the first unit stands at x 12 and the second at most 50
    // hexes on, at 62.
    gMaxX = 70;
    gMaxY = 20;
    gScenario.visibility = 40;
    gScenario.year = 85;
    gScenario.homeEdge[0] = 0;
    gScenario.homeEdge[1] = 1;
    gControlMode = CONTROL_BOTH_HUMAN;
    gWaitsEnabled = 0;
    // With reseeding from the clock left on, the seed given to RunDuel would no longer decide the
    // outcome and the tables would differ from run to run.
    gRandomClockReseedEnabled = 0;
    gFireDone = 0;
    gShotAmmoKind = AMMO_HE;
}

// Hits and penetrations on the target, read from the lines one order told.
void Tally(const std::string& segment, int target, DuelOutcome& out) {
    // Reads the segment line by line, and a line adds at most one hit. "Pen 30 Arm 22" is a hit
    // and a penetration, "Pen 14 Arm 22" a hit only, and equal numbers count as a penetration.
    // Lines that report casualties or damage without those numbers are hits as well. The counts
    // depend on the wording of the game's messages.
    size_t at = 0;
    while (at < segment.size()) {
        const size_t end = segment.find('\n', at);
        const std::string line =
            segment.substr(at, end == std::string::npos ? std::string::npos : end - at);
        int p = 0, a = 0;
        if (std::sscanf(line.c_str(), "  Pen %d Arm %d", &p, &a) == 2) {
            ++out.hits[target];
            if (p >= a) ++out.penetrations[target];
        } else if (line.find("CASUALT") != std::string::npos ||
                   line.find("damaged (") != std::string::npos) {
            ++out.hits[target];
        }
        // The last line may have no newline. Without this exit npos + 1 would wrap to 0 and the
        // scan would start again from the top for ever.
        if (end == std::string::npos) break;
        at = end + 1;
    }
}

int Count(const std::string& text, std::string_view word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

} // namespace

// Kept by hand beside kTypes; a type added there has to be added here too.
const char* DuelTypeNames() {
    return "tank lighttank infantry mg autocannon heli aaa sam";
}

bool RunDuel(const DuelSetup& setup, DuelOutcome* outcome, std::string* text) {
    // The whole setup is checked before any global is touched, so a false return leaves the game
    // state, outcome and text as they were.
    const DuelType* types[2] = {FindType(setup.first), FindType(setup.second)};
    if (!types[0] || !types[1]) return false;
    if (setup.ground != "open" && setup.ground != "woods" && setup.ground != "dugin") return false;
    if (setup.facing != "front" && setup.facing != "flank") return false;
    ResetDuelBattle();
    SeedRandom(setup.seed);
    // Out-of-range distances are pulled in, not refused: 0 becomes 1 and 80 becomes 50.
    const int range = setup.range < 1 ? 1 : setup.range > 50 ? 50 : setup.range;
    const int y = 10, x0 = 12, x1 = x0 + range;
    PlaceType(0, *types[0], x0, y, 0, 1);
    PlaceType(1, *types[1], x1, y, 1, 2);
    gUnitCount = 2;
    // The first faces the second; the second shows it its front, or its flank (turned a quarter).
    const int16_t toB = HexDirectionTo(nullptr, x0, y, x1, y),
                  toA = HexDirectionTo(nullptr, x1, y, x0, y);
    gLoc[0].hullFacing = gLoc[0].turretFacing = toB;
    gUnit[0].hullAngle = gUnit[0].turretAngle = HexBearing(x0, y, x1, y);
    const bool flank = setup.facing == "flank";
    const int16_t bearingA = HexBearing(x1, y, x0, y);
    // Facing is kept twice, as a direction step and as an angle in degrees, and both are turned
    // together. Adding to either can run past the end of its range, hence the wrapping calls.
    gLoc[1].hullFacing = gLoc[1].turretFacing =
        flank ? WrapDirection(static_cast<int16_t>(toA + 2)) : toA;
    gUnit[1].hullAngle = gUnit[1].turretAngle =
        flank ? NormalizeBearing(static_cast<int16_t>(bearingA + 90)) : bearingA;
    // Cover goes to the second unit's hex alone; the first stays in the open. "open" matches
    // neither test and changes nothing.
    if (setup.ground == "woods") HexAt(x1, y)->flags |= HEX_TREES;
    if (setup.ground == "dugin") gUnit[1].dugIn = 1;
    std::string log;
    gCapture = &log;
    gLastY = -1;
    // The previous hook is kept and put back after the last order, so text drawn later does not
    // reach this duel's log.
    const TextDrawHook savedHook = gTextDrawHook;
    SetTextDrawHook(CaptureText);
    DuelOutcome out;
    const int startMen[2] = {gUnit[0].men, gUnit[1].men};
    int16_t winner = -1;
    // Even orders are fired by unit 0 and odd ones by unit 1, five each at most. If no one is out
    // after ten, winner stays -1.
    for (int order = 0; order < 10 && winner < 0; ++order) {
        const int16_t firer = static_cast<int16_t>(order % 2),
                      target = static_cast<int16_t>(1 - firer);
        // Clears what the firer used up in its earlier orders, so each order starts like the first
        // shot of a turn.
        gUnit[firer].shotsThisTurn = 0;
        gUnit[firer].firedNoMove = 0;
        gUnit[firer].movePointsUsed = 0;
        gUnit[firer].slotShots[0] = 0;
        gUnit[firer].target = target;
        const int16_t xBefore = gLoc[target].x;
        // The log grows over the whole duel, so the counts before the shot are subtracted from
        // those after it to get this order's share.
        const int deckBefore = Count(log, "hits the deck"), coverBefore = Count(log, "takes cover");
        char head[80];
        std::snprintf(head, sizeof head, "Order %d: %.15s at %.15s\n", order + 1, gUnit[firer].name,
                      gUnit[target].name);
        if (!log.empty() && log.back() != '\n') log += '\n';
        log += head;
        gLastY = -1;
        // Taken after the heading is added, so Tally sees only the text this order produced.
        const size_t segmentStart = log.size();
        const int16_t result = FireUnitAtTarget(firer, -1);
        Tally(log.substr(segmentStart), target, out);
        if (!log.empty() && log.back() != '\n') log += '\n';
        char tail[60];
        std::snprintf(tail, sizeof tail, "  result %d%s\n", result, gFireDone ? "" : " (no shot)");
        log += tail;
        // Counts orders in which the target changed column, not hexes moved: falling back two
        // hexes in one order adds 1.
        if (gLoc[target].x != xBefore) ++out.pullBacks[target];
        out.hitsDeck[target] += Count(log, "hits the deck") - deckBefore;
        out.cover[target] += Count(log, "takes cover") - coverBefore;
        for (int16_t u = 0; u < 2; ++u) {
            const UnitRec& r = gUnit[u];
            // A unit that retreats or worse, or whose record is no longer in use, has lost. Should
            // both be out after one order, unit 1 is tested last and unit 0 is named the winner.
            if (r.status >= UNIT_STATUS_RETREATING || !r.inUse)
                winner = static_cast<int16_t>(1 - u);
        }
        // Air units that broke off leave the duel too.
        for (int16_t u = 0; u < 2; ++u)
            if (types[u]->air && (gLoc[u].x != (u ? x1 : x0) || gLoc[u].y != y)) {
                // Leaving the starting hex is enough for an air unit to count as gone, but a
                // winner already found from the status stands.
                out.brokeOff[u] = true;
                if (winner < 0) winner = static_cast<int16_t>(1 - u);
            }
        out.orders = order + 1;
    }
    SetTextDrawHook(savedHook);
    gCapture = nullptr;
    out.winner = winner;
    for (int u = 0; u < 2; ++u) {
        const UnitRec& r = gUnit[u];
        out.status[u] = r.status;
        out.men[u] = r.men;
        out.menLost[u] = startMen[u] - r.men;
        out.damage[u] = r.damage;
        // The ground vehicles in kTypes all start with a speed above 0, so 0 here means that it
        // was lost in the duel.
        out.immobilised[u] = types[u]->vehicle && !types[u]->air && r.speed == 0;
        out.gunsOut[u] = r.slotDisabled[0];
        out.shotDown[u] = types[u]->air &&
                          (r.status >= UNIT_STATUS_DESTROYED || r.damage >= r.armour[0][AMMO_HE]);
        // An air unit that moved off and was also shot down is reported as shot down only, so the
        // two columns never overlap.
        if (out.shotDown[u]) out.brokeOff[u] = false;
    }
    // Appends to the caller's string without clearing it; a null pointer skips the report, as
    // DuelOutcomeTable does for its many runs.
    if (text) {
        *text += log;
        char line[200];
        for (int u = 0; u < 2; ++u) {
            static const char* const kStatus[] = {"Ready",     "Pinned",    "Retreating", "Routed",
                                                  "Abandoned", "Destroyed", "Burning"};
            // The status is checked against the seven names before it is used as an index; a
            // higher value prints as the first name.
            std::snprintf(line, sizeof line, "End: %.15s %s, men %d (lost %d), damage %d%s%s\n",
                          gUnit[u].name, kStatus[gUnit[u].status < 7 ? gUnit[u].status : 0],
                          out.men[u], out.menLost[u], out.damage[u],
                          out.immobilised[u] ? ", immobilised" : "",
                          out.brokeOff[u] ? ", broke off" : "");
            *text += line;
        }
        std::snprintf(line, sizeof line, "Winner: %s after %d orders\n",
                      winner < 0 ? "none" : gUnit[winner].name, out.orders);
        *text += line;
    }
    if (outcome) *outcome = out;
    return true;
}

// The setup is taken by value because its seed is overwritten with 1, 2 and so on up to trials.
// The same arguments therefore give the same table again. A setup that RunDuel refuses gives an
// empty string.
std::string DuelOutcomeTable(DuelSetup setup, int trials) {
    int wins[3] = {0, 0, 0};
    long sums[2][11] = {};
    for (int t = 1; t <= trials; ++t) {
        setup.seed = static_cast<uint32_t>(t);
        DuelOutcome o;
        if (!RunDuel(setup, &o, nullptr)) return {};
        // Slot 2 collects the duels without a winner.
        ++wins[o.winner < 0 ? 2 : o.winner];
        for (int u = 0; u < 2; ++u) {
            // The order must match the column headings printed below. Yes-or-no results add 1 per
            // trial and the others add their counts, so the table shows totals, not averages: 3
            // hits in each of 200 trials appear as 600.
            const long v[11] = {o.status[u] >= 5, o.hits[u],     o.penetrations[u], o.menLost[u],
                                o.immobilised[u], o.gunsOut[u],  o.pullBacks[u],    o.hitsDeck[u],
                                o.cover[u],       o.shotDown[u], o.brokeOff[u]};
            for (int k = 0; k < 11; ++k) sums[u][k] += v[k];
        }
    }
    std::string out;
    char line[200];
    std::snprintf(line, sizeof line, "%s v %s, range %d, %s, %s, %d trials\n", setup.first.c_str(),
                  setup.second.c_str(), setup.range, setup.ground.c_str(), setup.facing.c_str(),
                  trials);
    out += line;
    std::snprintf(line, sizeof line, "wins: %s %d, %s %d, neither %d\n", setup.first.c_str(),
                  wins[0], setup.second.c_str(), wins[1], wins[2]);
    out += line;
    std::snprintf(line, sizeof line, "%-10s %6s %6s %6s %6s %6s %6s %6s %6s %6s %6s %6s\n", "unit",
                  "killed", "hits", "pens", "men", "immob", "gunout", "pullbk", "deck", "cover",
                  "down", "broke");
    out += line;
    for (int u = 0; u < 2; ++u) {
        std::snprintf(line, sizeof line, "%-10s", u ? setup.second.c_str() : setup.first.c_str());
        out += line;
        for (int k = 0; k < 11; ++k) {
            // A space and six digits, the same width as a heading column, keep the numbers under
            // their titles.
            std::snprintf(line, sizeof line, " %6ld", sums[u][k]);
            out += line;
        }
        out += "\n";
    }
    return out;
}

// Builds 17 setups: 3 ranges by 2 facings for tanks, 3 firers by 3 grounds against infantry, and 2
// for the helicopter. At 200 trials each that is 3400 duels. The seed of 1 in each setup is a
// filler, as DuelOutcomeTable sets its own.
std::string DuelStandardTables() {
    std::vector<DuelSetup> setups;
    for (int range : {2, 10, 25})
        for (const char* facing : {"front", "flank"})
            setups.push_back({"tank", "tank", range, 1, "open", facing});
    for (const char* firer : {"mg", "autocannon", "tank"})
        for (const char* ground : {"open", "woods", "dugin"})
            setups.push_back({firer, "infantry", 6, 1, ground, "front"});
    setups.push_back({"heli", "aaa", 8, 1, "open", "front"});
    setups.push_back({"heli", "sam", 8, 1, "open", "front"});
    std::string out;
    for (const DuelSetup& s : setups) out += DuelOutcomeTable(s, 200) + "\n";
    return out;
}
