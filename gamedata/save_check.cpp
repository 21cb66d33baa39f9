// The checks of a staged game. Only what the file brings is checked (a table the load leaves
// alone is the game's own), but cross-table limits such as the map size come from the game as it
// would be after the load.
#include "gamedata/save_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "campaign/pbem_campaign.h"
#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/type_cache.h"
#include "maps/battle_regions.h"
#include "shell/recorder.h"

namespace {

// The state handed through one run of checks: the staged blocks to read, and the caller's buffer
// for the first fault found. It holds a reference and a bare pointer, so both must outlive it. The
// checks share one pattern: they skip a table the file does not bring, return true when nothing is
// wrong, and otherwise return what Fail gives.
struct CheckRec {
    const StagedGameRec& staged;
    char* fault;
    size_t faultSize;
};

// Declared apart from its body because GCC takes a trailing attribute on a declaration but not on
// a definition. The attribute has the compiler match the arguments to the format, counting the
// CheckRec as argument 1.
bool Fail(CheckRec& c, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Returns false whatever it writes, so a check can report and refuse in one return statement.
// vsnprintf cuts a long message to faultSize and still ends it with a zero.
bool Fail(CheckRec& c, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(c.fault, c.faultSize, format, args);
    va_end(args);
    return false;
}

// Copies the value out instead of casting the pointer, since staged bytes carry no promise of
// alignment for T.
template <class T> T Read(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Looks no further than the n bytes of the field, so a name that fills its field without a zero is
// refused rather than read past.
bool Terminated(const char* s, size_t n) {
    return std::memchr(s, 0, n) != nullptr;
}

// -1 is the usual "no link" value; with a count of 100 the range that passes is -1 to 99.
bool IsIndexOrNone(int v, int count) {
    return v >= -1 && v < count;
}

// A unit's direct-fire target: none, a unit or one of the pseudo targets.
bool IsTarget(int v) {
    return IsIndexOrNone(v, MAX_UNITS) || (v >= TARGET_BOMBARD && v <= TARGET_CLUSTER_BOMBARD);
}

// Gives a map dimension fit to be a loop bound. CheckMapSize has already refused a bad staged
// size, so the fallback to most serves a live value out of range, as when the file brings no size
// and the game in memory has none yet.
int32_t MapSize(const StagedGameRec& s, int id, int least, int most) {
    const int32_t v = Read<int32_t>(StagedOrLive(s, id));
    return v >= least && v <= most ? v : most;
}

bool CheckMapSize(CheckRec& c) {
    for (int id : {38, 39}) {
        // A file may bring one dimension and not the other; each is judged alone.
        if (!c.staged.bytes[id]) continue;
        const int32_t v = Read<int32_t>(c.staged.bytes[id]);
        const int most = id == 38 ? MAP_MAX_X : MAP_MAX_Y;
        if (v < MAP_MIN_SIZE || v > most)
            return Fail(c, "the map %s %d is not between %d and %d", id == 38 ? "width" : "height",
                        v, MAP_MIN_SIZE, most);
    }
    return true;
}

// A chain of unit links (load chains, carriers) must end: a loop would never end a walk.
template <class NextOf> bool ChainEnds(const UnitRec* units, int first, NextOf next) {
    int at = first;
    // A chain without a loop visits at most MAX_UNITS different units, and one more pass is needed
    // to see its end, hence <=. The chain 5, 9, -1 returns true on the third pass; 5, 9, 5 uses up
    // all passes and returns false.
    for (int steps = 0; steps <= MAX_UNITS; ++steps) {
        // An index outside the table counts as the end. The test comes before units[at] is read,
        // which matters because the walk can pass through records that CheckUnitRecord has not
        // looked at.
        if (at < 0 || at >= MAX_UNITS) return true;
        at = next(units[at]);
    }
    return false;
}

// One unit record against its table (whose load chains it must end in).
bool CheckUnitRecord(CheckRec& c, const UnitRec* units, int i) {
    const UnitRec& u = units[i];
    // Has to pass before CheckUnits counts the unit, as the side is then an index into perSide,
    // which has two entries.
    if (u.side > 1) return Fail(c, "unit %d belongs to side %d", i, u.side);
    if (!Terminated(u.name, sizeof u.name)) return Fail(c, "unit %d has no name end", i);
    if (u.status > UNIT_STATUS_DESTROYED_BURNING)
        return Fail(c, "unit %d has status %d", i, u.status);
    if (!IsIndexOrNone(u.formation, MAX_FORMATIONS))
        return Fail(c, "unit %d names formation %d", i, u.formation);
    if (!IsIndexOrNone(u.typeCache, UNIT_TYPE_CACHE_SIZE))
        return Fail(c, "unit %d names type-cache entry %d", i, u.typeCache);
    for (int s = 0; s < 4; ++s)
        if (!IsIndexOrNone(u.weapon[s], WEAPON_CACHE_SIZE) ||
            !IsIndexOrNone(u.secondWeapon[s], WEAPON_CACHE_SIZE))
            return Fail(c, "unit %d names a weapon outside the weapon cache", i);
    // Every one of these fields holds a unit index or -1, so one range test serves them all. A new
    // field that links to a unit belongs in this list too.
    const int16_t links[] = {u.leader, u.loadLink,      u.carrier,    u.crewLink,
                             u.aiUnit, u.missionCaller, u.aiBargeLink};
    for (int16_t v : links)
        if (!IsIndexOrNone(v, MAX_UNITS)) return Fail(c, "unit %d links to unit %d", i, v);
    if (!IsTarget(u.target)) return Fail(c, "unit %d has target %d", i, u.target);
    // The range test above covers only this unit's own links; here the links of the units it leads
    // to are followed as well. Load links and carriers are walked separately because each forms
    // its own chain.
    if (!ChainEnds(units, i, [](const UnitRec& n) { return int(n.loadLink); }) ||
        !ChainEnds(units, i, [](const UnitRec& n) { return int(n.carrier); }))
        return Fail(c, "the load chain of unit %d loops", i);
    return true;
}

bool CheckUnits(CheckRec& c) {
    if (!c.staged.bytes[1]) return true;
    const UnitRec* units = reinterpret_cast<const UnitRec*>(c.staged.bytes[1]);
    int perSide[2] = {0, 0};
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = units[i];
        // Records not in use are skipped whole, so leftover values in them cannot fail a file.
        if (!u.inUse) continue;
        if (!CheckUnitRecord(c, units, i)) return false;
        // Counts first and compares after, so exactly MAX_UNITS_PER_SIDE units pass and the next
        // one fails.
        if (++perSide[u.side] > MAX_UNITS_PER_SIDE)
            return Fail(c, "side %d has more than %d units", u.side, MAX_UNITS_PER_SIDE);
    }
    return true;
}

bool CheckFormations(CheckRec& c) {
    if (!c.staged.bytes[35]) return true;
    const FormationRec* forms = reinterpret_cast<const FormationRec*>(c.staged.bytes[35]);
    int perSide[2] = {0, 0};
    for (int i = 0; i < MAX_FORMATIONS; ++i) {
        const FormationRec& f = forms[i];
        if (!f.inUse) continue;
        // Tested before the count below, which uses the side as an index.
        if (f.side < 0 || f.side > 1) return Fail(c, "formation %d belongs to side %d", i, f.side);
        if (++perSide[f.side] > MAX_FORMATIONS_PER_SIDE)
            return Fail(c, "side %d has more than %d formations", f.side, MAX_FORMATIONS_PER_SIDE);
        if (!Terminated(f.name, sizeof f.name)) return Fail(c, "formation %d has no name end", i);
        if (f.number < 0 || f.number >= MAX_FORMATIONS)
            return Fail(c, "formation %d has number %d", i, f.number);
        if (!IsIndexOrNone(f.formTemplate, 1000))
            return Fail(c, "formation %d names template %d", i, f.formTemplate);
        // The three unit references may each be -1. Only the range is tested, not whether the unit
        // named is in use or on the same side.
        for (int16_t v : {f.hqUnit, f.leaderUnit, f.higherHq})
            if (!IsIndexOrNone(v, MAX_UNITS)) return Fail(c, "formation %d names unit %d", i, v);
    }
    return true;
}

bool CheckLeaderRecord(CheckRec& c, const LeaderRec& l, int i) {
    if (!IsIndexOrNone(l.unit, MAX_UNITS)) return Fail(c, "leader %d names unit %d", i, l.unit);
    if (!Terminated(l.name, sizeof l.name)) return Fail(c, "leader %d has no name end", i);
    return true;
}

bool CheckLeaders(CheckRec& c) {
    if (!c.staged.bytes[34]) return true;
    const LeaderRec* leaders = reinterpret_cast<const LeaderRec*>(c.staged.bytes[34]);
    for (int i = 0; i < MAX_LEADERS; ++i)
        if (leaders[i].active && !CheckLeaderRecord(c, leaders[i], i)) return false;
    return true;
}

// Objects off the map carry -1 in a coordinate; every other object lies on the map.
bool CheckMapObjects(CheckRec& c) {
    if (!c.staged.bytes[17]) return true;
    const MapObjectRec* loc = reinterpret_cast<const MapObjectRec*>(c.staged.bytes[17]);
    // With blocks 38 and 39 in the file the objects are measured against the new map, otherwise
    // against the current one, which stays in place after such a load.
    const int32_t maxX = MapSize(c.staged, 38, MAP_MIN_SIZE, MAP_MAX_X);
    const int32_t maxY = MapSize(c.staged, 39, MAP_MIN_SIZE, MAP_MAX_Y);
    for (int i = 0; i < MAX_MAP_OBJECTS; ++i) {
        const MapObjectRec& o = loc[i];
        if (!IsObjectPlaceValid(o, maxX, maxY))
            return Fail(c, "map object %d lies at %d, %d outside the %d x %d map", i, o.x, o.y,
                        maxX, maxY);
    }
    return true;
}

bool CheckHexes(CheckRec& c) {
    const int32_t maxX = MapSize(c.staged, 38, MAP_MIN_SIZE, MAP_MAX_X);
    const int32_t maxY = MapSize(c.staged, 39, MAP_MIN_SIZE, MAP_MAX_Y);
    // Either pointer may be null when the file lacks that table, so each is tested inside the
    // loop; with both missing the loop finds nothing to refuse.
    const HexRec* hexes = reinterpret_cast<const HexRec*>(c.staged.bytes[8]);
    const EdgeRec* edges = reinterpret_cast<const EdgeRec*>(c.staged.bytes[28]);
    for (int x = 0; x < maxX; ++x)
        for (int y = 0; y < maxY; ++y) {
            // The tables are laid out by column with a fixed stride, whatever the map's height:
            // hex 2, 3 is entry 2 * MAP_COLUMN_STRIDE + 3. Entries beyond the map's size are not
            // checked.
            const int at = x * MAP_COLUMN_STRIDE + y;
            if (hexes && hexes[at].label >= MAP_TEXT_LABELS)
                return Fail(c, "hex %d, %d names map label %d", x, y, hexes[at].label);
            if (edges && edges[at].count > 6)
                return Fail(c, "hex %d, %d has %d edge tiles", x, y, edges[at].count);
        }
    return true;
}

bool CheckStrings(CheckRec& c) {
    if (c.staged.bytes[30] && !Terminated((const char*)c.staged.bytes[30], sizeof gMapName))
        return Fail(c, "the map name has no end");
    if (c.staged.bytes[31] && !Terminated((const char*)c.staged.bytes[31], sizeof gScenName))
        return Fail(c, "the scenario name has no end");
    // The labels lie back to back in one block, each in its own MAP_TEXT_LENGTH bytes, so each
    // needs a zero within its own stretch; a zero in the next label does not count.
    if (c.staged.bytes[54])
        for (int n = 0; n < MAP_TEXT_LABELS; ++n)
            if (!Terminated((const char*)c.staged.bytes[54] + n * MAP_TEXT_LENGTH, MAP_TEXT_LENGTH))
                return Fail(c, "map label %d has no end", n);
    return true;
}

// A channel's positions must lie in the buffer the load gives it.
bool CheckRecorder(CheckRec& c) {
    // The channel records may come from the file or from memory, while the loop below looks only
    // at channels whose buffer the file brings.
    const RecChannelRec* channels =
        reinterpret_cast<const RecChannelRec*>(StagedOrLive(c.staged, SAVE_BLOCK_REC_CHANNELS));
    for (int ch = 0; ch < 2; ++ch) {
        const int id = SAVE_BLOCK_REC_BUFFER_0 + ch;
        if (!c.staged.bytes[id]) continue;
        const RecChannelRec& r = channels[ch];
        // writePos may equal the stored size, being the place after the last byte: with 500
        // recorded bytes, 0 to 500 pass and 501 fails. readPos is held to the capacity instead.
        if (r.capacity != REC_CHANNEL_BYTES || r.writePos < 0 || r.writePos > c.staged.size[id] ||
            r.readPos < 0 || r.readPos > r.capacity)
            return Fail(c, "recorder channel %d does not match its recorded bytes", ch);
    }
    return true;
}

bool CheckPasswords(CheckRec& c, int kind) {
    if (!c.staged.bytes[33]) return true;
    const EmailRec* email = reinterpret_cast<const EmailRec*>(c.staged.bytes[33]);
    // A password counts as set when its first byte is not zero.
    const bool side0 = email->password[0][0] != 0, side1 = email->password[1][0] != 0;
    if (kind == SAVE_KIND_SCENARIO && (side0 || side1))
        return Fail(c, "a scenario may not carry an e-mail game's password");
    // A campaign's battle file comes from its designer: a password nobody knows would stop the
    // campaign's battle.
    if ((kind == SAVE_KIND_CAMPAIGN_BATTLE || kind == SAVE_KIND_CAMPAIGN_MAP) && (side0 || side1))
        return Fail(c, "a campaign battle may not carry an e-mail game's password");
    // The game never leaves a turn of an e-mail game with only player 1's password set.
    if (kind == SAVE_KIND_PBEM && side0 && !side1) {
        // If the file has no scenario block, the phase is taken from the game in memory, which the
        // load would leave in place.
        const int8_t phase = (int8_t)StagedOrLive(c.staged, 37)[offsetof(ScenarioRec, battlePhase)];
        if (phase == BATTLE_PHASE_TURN_P1 || phase == BATTLE_PHASE_TURN_P2)
            return Fail(c, "the e-mail game's turn lacks player 2's password");
    }
    return true;
}

// A campaign game resumes in the driver of its kind at its own phase 0..5 (a PBEM campaign has
// phases of its own); its nations and missions index the campaign's tables.
bool CheckCampaignState(CheckRec& c, const ScenarioRec* s) {
    // The kind is a block of its own, apart from the scenario record, so a file without block 21
    // is judged by the kind now in memory.
    const int kind = StagedOrLive(c.staged, 21)[0];
    if (kind != CAMPAIGN_GENERATED && kind != CAMPAIGN_USER && kind != CAMPAIGN_LONG &&
        kind != CAMPAIGN_PBEM)
        return Fail(c, "the campaign kind %d is unknown", kind);
    const int phase = s->battlePhase;
    if (kind != CAMPAIGN_PBEM && (phase < CAMPAIGN_PHASE_SETUP || phase > CAMPAIGN_PHASE_OVER))
        return Fail(c, "the campaign's battle phase %d is unknown", phase);
    if (kind == CAMPAIGN_PBEM && !IsPbemCampaignStep(phase))
        return Fail(c, "the PBEM campaign's step %d is unknown", phase);
    // A battle left at turn 99 never reaches the orders steps: only an edited file does.
    if (kind == CAMPAIGN_PBEM && (phase == PBEM_PHASE_P1_ORDERS || phase == PBEM_PHASE_P2_ORDERS) &&
        s->turn > 98)
        return Fail(c, "the PBEM campaign's turn %d at step %d is past the battle", s->turn, phase);
    if (kind == CAMPAIGN_PBEM && s->locationId >= BATTLE_REGION_COUNT)
        return Fail(c, "the PBEM campaign's battle location %d is not a location", s->locationId);
    // A user campaign that is over is exempt from the node test.
    if (kind == CAMPAIGN_USER && phase != CAMPAIGN_PHASE_OVER && s->campaignNode > 998)
        return Fail(c, "the campaign's node %d is not a node", s->campaignNode);
    for (int side = 0; side < 2; ++side) {
        if (s->nation[side] > 99)
            return Fail(c, "the campaign's nation %d is not a nation", s->nation[side]);
        if (s->mission[side] > MISSION_DEFEND)
            return Fail(c, "the campaign's mission %d is not a mission", s->mission[side]);
    }
    // The four players' nations are tested apart from the two sides' nations above, with the same
    // limit of 99 and with negative values refused.
    for (int p = 0; p < 4; ++p) {
        const int16_t nation = s->playerNations[p];
        if (nation < 0 || nation > 99)
            return Fail(c, "the campaign's player %d has the nation %d", p + 1, nation);
    }
    return true;
}

// A single battle resumes at its stored phase: one outside the driver's table would leave it
// nowhere to go; a campaign game at one its driver knows.
bool CheckBattlePhase(CheckRec& c, int kind) {
    // Maps and campaign battle files pass at once, as does a file without a scenario block.
    const uint8_t* scenario = c.staged.bytes[37];
    if (!scenario || kind == SAVE_KIND_MAP || kind == SAVE_KIND_CAMPAIGN_BATTLE ||
        kind == SAVE_KIND_CAMPAIGN_MAP)
        return true;
    const ScenarioRec* s = reinterpret_cast<const ScenarioRec*>(scenario);
    const bool game = kind == SAVE_KIND_GAME || kind == SAVE_KIND_PBEM;
    // A non-zero battleKind marks a campaign. Its state is examined only for saved and e-mail
    // games; other kinds that reach this line pass without a look at the phase.
    if (s->battleKind != 0) return !game || CheckCampaignState(c, s);
    if (IsBattlePhaseKnown(s->battlePhase)) return true;
    return Fail(c, "the battle phase %d is unknown", s->battlePhase);
}

} // namespace

void NormaliseHomeEdges() {
    uint8_t* edge = gScenario.homeEdge;
    const bool equal = (edge[0] != 0) == (edge[1] != 0);
    // Done before edge[1] is set, because 1 - edge[0] needs a clean 0 or 1. Bytes 5 and 7 become 1
    // and 0, 0 and 0 become 0 and 1, while 0 and 9 become 0 and 1 through the last branch.
    edge[0] = edge[0] != 0 ? 1 : 0;
    edge[1] = equal ? static_cast<uint8_t>(1 - edge[0]) : (edge[1] != 0 ? 1 : 0);
}

const uint8_t* StagedOrLive(const StagedGameRec& staged, int id) {
    // The range test guards the bytes array, which ends at SAVE_MAX_BLOCK_ID. The result can still
    // be null: for an id without a row, or for a recorder buffer that is not attached.
    if (id > 0 && id <= SAVE_MAX_BLOCK_ID && staged.bytes[id]) return staged.bytes[id];
    const int at = FindSaveBlock(id);
    return at >= 0 ? static_cast<const uint8_t*>(gSaveBlockTable[at].data) : nullptr;
}

bool CheckStagedGame(const StagedGameRec& staged, int kind, char* fault, size_t faultSize) {
    CheckRec c{staged, fault, faultSize};
    // The chain stops at the first failure, so fault describes that one alone and is left
    // untouched on success. CheckMapSize must stay ahead of the object and hex checks, which take
    // their bounds from the sizes it has passed.
    return CheckMapSize(c) && CheckUnits(c) && CheckFormations(c) && CheckLeaders(c) &&
           CheckMapObjects(c) && CheckHexes(c) && CheckStrings(c) && CheckRecorder(c) &&
           CheckPasswords(c, kind) && CheckBattlePhase(c, kind);
}

bool IsObjectPlaceValid(const MapObjectRec& o, int32_t maxX, int32_t maxY) {
    // One coordinate of -1 is enough, whatever the other holds. Otherwise, on a map 50 wide, x
    // passes from 0 to 49, and -2 fails.
    if (o.x == -1 || o.y == -1) return true;
    return o.x >= 0 && o.x < maxX && o.y >= 0 && o.y < maxY;
}

bool IsUnitRecordValid(const UnitRec* units, int unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    if (!units[unit].inUse) return true;
    char fault[120];
    // CheckUnitRecord reads nothing from the staged blocks, so an empty set will do; the message
    // goes to a local buffer and is dropped.
    const StagedGameRec none = {};
    CheckRec c{none, fault, sizeof fault};
    return CheckUnitRecord(c, units, unit);
}

bool IsLeaderRecordValid(const LeaderRec& leader) {
    if (!leader.active) return true;
    char fault[120];
    const StagedGameRec none = {};
    CheckRec c{none, fault, sizeof fault};
    // The 0 is merely the leader number for the message, which is thrown away here.
    return CheckLeaderRecord(c, leader, 0);
}
