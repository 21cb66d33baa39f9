// The campaign battle merge (see campaign_merge.h). The tables are built afresh from the two
// sources and put in place at the end: units are renumbered densely from 0 in pass order (player
// 1's force, the file's auxiliaries, the file's side 1), each bringing its leader record, map
// objects, experience accounts and formation (with its way points); every unit index a placed
// record holds goes through the table of the pass that placed it, -1 when that unit stayed out.
#include "campaign/campaign_merge.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/campaign_message.h"
#include "combat/update_unit_figure_icon.h"
#include "frontend/side_styles.h"
#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/map_preparation.h"
#include "maps/map_reset.h"
#include "shell/animation.h"
#include "shell/game_heap.h"
#include "shell/map_drawing.h"
#include "shell/startup_timers.h"

uint8_t gCampaignReload = 0;

namespace {

enum MergePass { PASS_FORCE, PASS_AUXILIARY, PASS_ENEMY, PASS_COUNT };

// A game heap buffer given back on every path.
template <class T> struct HeapTable {
    explicit HeapTable(uint32_t count)
        : data(static_cast<T*>(GameHeapAllocZeroed(count, sizeof(T)))) {}
    ~HeapTable() { GameHeapFree(data); }
    HeapTable(const HeapTable&) = delete;
    HeapTable& operator=(const HeapTable&) = delete;
    T* data;
};

struct MergeRec {
    HeapTable<UnitRec> oldUnits{MAX_UNITS}, newUnits{MAX_UNITS};
    HeapTable<LeaderRec> oldLeaders{MAX_LEADERS}, newLeaders{MAX_LEADERS};
    HeapTable<FormationRec> oldForms{MAX_FORMATIONS}, newForms{MAX_FORMATIONS};
    HeapTable<MapObjectRec> newLoc{MAX_MAP_OBJECTS};
    HeapTable<WaypointRec> oldWay{MAX_FORMATIONS * WAYPOINTS_PER_FORMATION};
    HeapTable<WaypointRec> newWay{MAX_FORMATIONS * WAYPOINTS_PER_FORMATION};
    ScenarioRec oldScenario;
    uint16_t oldUnitExp[MAX_UNITS], newUnitExp[MAX_UNITS];
    uint16_t oldLeadExp[MAX_LEADERS][4], newLeadExp[MAX_LEADERS][4];
    uint16_t fileUnitExp[MAX_UNITS], fileLeadExp[MAX_LEADERS][4];
    uint8_t newFormCon[MAX_FORMATIONS];
    int16_t unitTable[PASS_COUNT][MAX_UNITS]; // source index to new index, -1 not taken
    int16_t fileFormTable[MAX_FORMATIONS], oldFormTable[MAX_FORMATIONS];
    MergePass formPass[MAX_FORMATIONS]; // the pass that copied each new formation
    int16_t placedFrom[MAX_UNITS];      // the pass of each new unit
    int n = 0, c = 0;
    int unitsPerSide[2] = {}, formsPerSide[2] = {};
    int leftOut[2] = {};

    bool Ready() const {
        return oldUnits.data && newUnits.data && oldLeaders.data && newLeaders.data &&
               oldForms.data && newForms.data && newLoc.data && oldWay.data && newWay.data;
    }
};

MapObjectRec ClearedObject() {
    MapObjectRec o{};
    o.x = o.y = -1;
    o.turretSprite = -1;
    return o;
}

// The new index of a source formation, copied at its first unit; -1 when the formation table
// (or the side's share of it) is full.
int16_t TakeFormation(MergeRec& m, int16_t from, bool fromFile, MergePass pass, int side) {
    if (from < 0 || from >= MAX_FORMATIONS) return -1;
    int16_t* table = fromFile ? m.fileFormTable : m.oldFormTable;
    if (table[from] >= 0) return table[from];
    if (m.c >= MAX_FORMATIONS || m.formsPerSide[side] >= MAX_FORMATIONS_PER_SIDE) return -1;
    const int c = m.c++;
    ++m.formsPerSide[side];
    table[from] = static_cast<int16_t>(c);
    m.newForms.data[c] = fromFile ? gForm[from] : m.oldForms.data[from];
    const WaypointRec* way =
        fromFile ? &gWay[from][0] : m.oldWay.data + from * WAYPOINTS_PER_FORMATION;
    std::memcpy(m.newWay.data + c * WAYPOINTS_PER_FORMATION, way,
                sizeof(WaypointRec) * WAYPOINTS_PER_FORMATION);
    m.newFormCon[c] = side == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER;
    if (pass == PASS_AUXILIARY) m.newForms.data[c].number = static_cast<int16_t>(c);
    m.formPass[c] = pass;
    return static_cast<int16_t>(c);
}

// Places source unit i at the next new index; false when it stays out (no room).
bool PlaceUnit(MergeRec& m, int16_t i, bool fromFile, MergePass pass) {
    const UnitRec& source = fromFile ? gUnit[i] : m.oldUnits.data[i];
    const int side = source.side & 1;
    if (m.n >= MAX_UNITS || m.unitsPerSide[side] >= MAX_UNITS_PER_SIDE) {
        ++m.leftOut[side];
        return false;
    }
    const int16_t formation = TakeFormation(m, source.formation, fromFile, pass, side);
    if (source.formation >= 0 && source.formation < MAX_FORMATIONS && formation < 0) {
        ++m.leftOut[side];
        return false;
    }
    const int n = m.n++;
    ++m.unitsPerSide[side];
    m.unitTable[pass][i] = static_cast<int16_t>(n);
    m.placedFrom[n] = static_cast<int16_t>(pass);
    UnitRec& u = m.newUnits.data[n];
    u = source;
    u.formation = formation;
    u.leader = static_cast<int16_t>(n);
    m.newLeaders.data[n] = fromFile ? gLeader[i] : m.oldLeaders.data[i];
    m.newLeaders.data[n].unit = static_cast<int16_t>(n);
    // A unit of the force in memory starts off the map: the placement puts it on its hex.
    m.newLoc.data[n] = fromFile ? gLoc[i] : ClearedObject();
    m.newLoc.data[LOC_FOXHOLE_FIRST + n] = fromFile ? gLoc[LOC_FOXHOLE_FIRST + i] : ClearedObject();
    m.newLoc.data[LOC_NATION_FLAG_FIRST + n] =
        fromFile ? gLoc[LOC_NATION_FLAG_FIRST + i] : ClearedObject();
    m.newUnitExp[n] = fromFile ? m.fileUnitExp[i] : m.oldUnitExp[i];
    std::memcpy(m.newLeadExp[n], fromFile ? m.fileLeadExp[i] : m.oldLeadExp[i],
                sizeof m.newLeadExp[n]);
    if (pass == PASS_FORCE && fromFile) {
        u.core = 1;
        u.reinfTurn = 0;
        u.arrivalX = u.arrivalY = 0;
    }
    return true;
}

int16_t Translate(const int16_t* table, int16_t link) {
    return link >= 0 && link < MAX_UNITS ? table[link] : link;
}

// Every unit index a placed unit or a copied formation holds, through its pass's table.
void TranslateLinks(MergeRec& m) {
    for (int n = 0; n < m.n; ++n) {
        const int16_t* table = m.unitTable[m.placedFrom[n]];
        UnitRec& u = m.newUnits.data[n];
        u.carrier = Translate(table, u.carrier);
        u.loadLink = Translate(table, u.loadLink);
        u.crewLink = Translate(table, u.crewLink);
        u.target = Translate(table, u.target); // pseudo targets (1001 up) stay as they are
        u.missionCaller = Translate(table, u.missionCaller);
        u.aiUnit = Translate(table, u.aiUnit);
        // The computer's barge: 0 means none.
        if (u.aiBargeLink > 0) {
            const int16_t barge = Translate(table, u.aiBargeLink);
            u.aiBargeLink = barge > 0 ? barge : 0;
        }
    }
    for (int c = 0; c < m.c; ++c)
        m.newForms.data[c].higherHq =
            Translate(m.unitTable[m.formPass[c]], m.newForms.data[c].higherHq);
}

// The campaign's running state from the game before the read, over the file's values.
void PutCampaignStateBack(const MergeRec& m) {
    const ScenarioRec& old = m.oldScenario;
    ScenarioRec& s = gScenario;
    s.nation[0] = old.nation[0];
    s.battleResult[0] = old.battleResult[0];
    s.campaignNode = old.campaignNode;
    s.battlesFought = old.battlesFought;
    s.locationId = old.locationId;
    std::memcpy(s.resultCount, old.resultCount, sizeof s.resultCount);
    s.campaignBattles = old.campaignBattles;
    s.startMonth = old.startMonth;
    s.startYear = old.startYear;
    s.endMonth = old.endMonth;
    s.endYear = old.endYear;
    s.dateStep = old.dateStep;
    s.dateFraction = old.dateFraction;
    std::memcpy(s.playerNations, old.playerNations, sizeof s.playerNations);
    std::memcpy(s.menLostTotal, old.menLostTotal, sizeof s.menLostTotal);
    std::memcpy(s.lossesTotal, old.lossesTotal, sizeof s.lossesTotal);
    std::memcpy(s.menLostBattle, old.menLostBattle, sizeof s.menLostBattle);
    std::memcpy(s.score, old.score, sizeof s.score);
    std::memcpy(s.lossesBattle, old.lossesBattle, sizeof s.lossesBattle);
    s.homeEdge[1] = static_cast<uint8_t>(1 - (s.homeEdge[0] != 0 ? 1 : 0));
}

void PutTablesInPlace(MergeRec& m) {
    std::memcpy(gUnit, m.newUnits.data, sizeof gUnit);
    std::memcpy(gLeader, m.newLeaders.data, sizeof gLeader);
    std::memcpy(gForm, m.newForms.data, sizeof gForm);
    // Unit, foxhole and flag objects of indices no merged unit holds are cleared: the file's
    // units there stayed out or moved.
    for (int i = m.n; i < MAX_UNITS; ++i)
        for (int base : {LOC_UNIT_FIRST, LOC_FOXHOLE_FIRST, LOC_NATION_FLAG_FIRST})
            m.newLoc.data[base + i] = ClearedObject();
    std::memcpy(gLoc, m.newLoc.data, sizeof gLoc);
    std::memcpy(gWay, m.newWay.data, sizeof gWay);
    std::memcpy(gFormCon, m.newFormCon, sizeof gFormCon);
    std::memcpy(gUnitExp, m.newUnitExp, sizeof gUnitExp);
    std::memcpy(gLeadExp, m.newLeadExp, sizeof gLeadExp);
}

} // namespace

uint8_t LoadCampaignBattle(int16_t campaign, int16_t node, uint8_t takeForceFromFile) {
    StopPaletteCycling();
    PauseAnimations();
    const uint8_t campNum = gCampNum;
    const int32_t money = gMoney;
    const int16_t mineBuy = gMineBuy;
    auto m = std::make_unique<MergeRec>();
    if (!m->Ready()) return 0;
    std::memset(m->fileFormTable, -1, sizeof m->fileFormTable);
    std::memset(m->oldFormTable, -1, sizeof m->oldFormTable);
    std::memset(m->unitTable, -1, sizeof m->unitTable);
    std::memcpy(m->oldUnits.data, gUnit, sizeof gUnit);
    std::memcpy(m->oldLeaders.data, gLeader, sizeof gLeader);
    std::memcpy(m->oldForms.data, gForm, sizeof gForm);
    std::memcpy(m->oldWay.data, gWay, sizeof gWay);
    std::memcpy(m->oldUnitExp, gUnitExp, sizeof gUnitExp);
    std::memcpy(m->oldLeadExp, gLeadExp, sizeof gLeadExp);
    m->oldScenario = gScenario;
    // What the game keeps of its own against a file from elsewhere: who plays, the passwords'
    // marks and the leader names already given.
    const EmailRec email = gEmail;
    uint8_t compDeploy[2], compBuy[2];
    std::memcpy(compDeploy, gCompDeploy, sizeof compDeploy);
    std::memcpy(compBuy, gCompBuy, sizeof compBuy);
    static uint8_t nameUsed[NAME_USED_NATIONS][NAME_USED_NAMES];
    std::memcpy(nameUsed, gNameUsed, sizeof nameUsed);

    if (!ReadSaveFile(SAVE_KIND_CAMPAIGN_BATTLE, campaign, node, nullptr)) return 0;
    std::memcpy(m->fileUnitExp, gUnitExp, sizeof gUnitExp);
    std::memcpy(m->fileLeadExp, gLeadExp, sizeof gLeadExp);
    gEmail = email;
    std::memcpy(gCompDeploy, compDeploy, sizeof compDeploy);
    std::memcpy(gCompBuy, compBuy, sizeof compBuy);
    std::memcpy(gNameUsed, nameUsed, sizeof nameUsed);
    std::memcpy(m->newLoc.data, gLoc, sizeof gLoc);
    ResetMapBorder();
    FinishWaterHexes();
    AddTerrainFeatureEdges();
    gMoney = money;
    PutCampaignStateBack(*m);

    if (takeForceFromFile == 1) {
        for (int16_t i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].side == 0 && gUnit[i].auxStatus == AUX_NONE)
                PlaceUnit(*m, i, true, PASS_FORCE);
    } else {
        for (int16_t i = 0; i < MAX_UNITS; ++i)
            if (m->oldUnits.data[i].inUse && m->oldUnits.data[i].side == 0)
                PlaceUnit(*m, i, false, PASS_FORCE);
    }
    if (campNum == CAMPAIGN_USER && gCampaignReload == 0 && node > 0)
        for (int16_t i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].side == 0 && gUnit[i].auxStatus > AUX_NONE)
                PlaceUnit(*m, i, true, PASS_AUXILIARY);
    for (int16_t i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].side == 1) PlaceUnit(*m, i, true, PASS_ENEMY);
    TranslateLinks(*m);
    PutTablesInPlace(*m);

    std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    CountSideUnits(-1);
    RebuildFormations();
    RebuildTypeCaches(0);
    DeriveSideStyles();
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        SetUnitIconFrames(gUnit[u].side, u);
        UpdateUnitFigureIcon(u);
    }
    gMineBuy = mineBuy;
    gMineBuy2[0] = gMineBuy;
    if (m->leftOut[0] > 0 || m->leftOut[1] > 0)
        ShowCampaignMessage(CAMPAIGN_MESSAGE_WAIT, "Too many units: %d + %d left out",
                            m->leftOut[0], m->leftOut[1]);
    return 1;
}
