// Buying a formation (see buy_formation.h). A list's groups become formations: the template's own
// entries the top formation, each sub-template one formation under it.
#include "frontend/buy_formation.h"

#include <cstring>

#include "frontend/formation_templates.h"
#include "frontend/init_bought_unit.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_class_sets.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"

namespace {

// Turns the prepared list in gTemplateUnits into units, leaders and formations of one side,
// charging each unit to gSpent. One pass over the list allocates a unit record per entry, starts a
// formation whenever the group changes, and fills the records only when the points allow it.
// Command links are set in the same pass, so the top formation has to come first in the list.
// After the pass the side's first headquarters is promoted and an air strike is charged to
// gAirControl.
constexpr int CORE_UNIT_CAP = 200;
constexpr int UNIT_CAP = 500;

bool Attacking(int side) {
    return gScenario.mission[side] == MISSION_ASSAULT || gScenario.mission[side] == MISSION_ADVANCE;
}

// Holds a sum to what a byte can take: 250 + 8 gives 255 instead of wrapping to 2.
uint8_t Saturated(int value) {
    return static_cast<uint8_t>(value > 255 ? 255 : value);
}

// Prepares the record but leaves inUse alone; BuyFormation sets that with the first unit paid for.
// The name is zeroed first so that bytes past OOB_NAME_LENGTH do not keep an earlier name.
void StartFormation(int16_t f, int16_t hq, const TemplateUnitEntryRec& entry) {
    FormationRec& form = gForm[f];
    form.unused48 = 99;
    form.hqUnit = hq;
    gFormCon[f] = CONTROL_HUMAN;
    std::memset(form.name, 0, sizeof form.name);
    std::memcpy(form.name, ReadTemplate(entry.formTemplate).name, OOB_NAME_LENGTH);
    for (WaypointRec& w : gWay[f]) w.x = w.y = -1;
    form.commandLevel = 0;
}

} // namespace

int PurchaseUnitCap() {
    return gCamp == 1 ? CORE_UNIT_CAP : UNIT_CAP;
}

void BuyFormation(int side, int formTemplate) {
    if (side < 0 || side > 1) return;
    const int c0 = CountSideUnits(side);
    // An attacker across a beach or wide river has a lower limit, tested once before the purchase
    // and not per unit.
    if (Attacking(side) && ((gBeach && c0 > 350) || (gWideRiver && c0 > 400))) return;

    LoadOobFile(gScenario.nation[side]);
    const int cap = PurchaseUnitCap();
    const TemplateFieldsRec top = ReadTemplate(formTemplate);
    bool multi = false;
    for (int16_t e : top.entry)
        if (SubTemplateOf(e)) multi = true;
    const bool airStrike = TemplateHasAirStrikeUnit(formTemplate, false);
    gCurExpMod = top.expMod;
    gCurMoraleMod = top.moraleMod;
    int groupType = top.type;

    int16_t topUnit = -1, topForm = -1, form = -1;
    int lastGroup = -1, slot = 0;
    bool bought = false;
    for (int i = 0; i < TEMPLATE_UNIT_ENTRIES; ++i) {
        const TemplateUnitEntryRec& entry = gTemplateUnits[i];
        const int16_t u = AllocateUnit(side);
        if (u < 0) break;
        if (topUnit < 0) topUnit = u;
        const int c = CountSideUnits(side);
        if (c > cap) break;
        int price = 0;
        if (entry.type > 0) price = PriceTemplateType(entry.type, side, top);

        // Entries of one group must stand together, because a group number that came back later
        // would start another formation. Any formation after the first sets multi again, which
        // links its headquarters to topUnit below.
        if (entry.group != lastGroup) {
            lastGroup = entry.group;
            form = AllocateFormation(side);
            if (form < 0) break;
            gForm[form].reactionTurn = REACTION_TURN_AI;
            if (topForm < 0)
                topForm = form;
            else
                multi = true;
            StartFormation(form, u, entry);
            groupType = ReadTemplate(entry.formTemplate).type;
        }

        // An entry too dear is passed over and the loop goes on, so a cheaper one can still fit:
        // with 90 of 100 spent, a price of 15 is skipped and a later 10 is bought.
        if (entry.type <= 0 || gSpent + price > gAllowed || c > cap) continue;
        gSpent += price;
        bought = true;
        UnitRec& unit = gUnit[u];
        unit.formation = form;
        unit.formSlot = static_cast<uint8_t>(slot++);
        InitBoughtUnit(u, entry.type, static_cast<int16_t>(side), 1);
        unit.cost = static_cast<int16_t>(price);
        unit.fireSupportGrade = gSupportModeOn ? static_cast<uint8_t>(gSupportMode) : 0;
        FormationRec& f = gForm[form];
        f.expMod = top.expMod;
        f.moraleMod = top.moraleMod;
        // StartFormation named the group's first record as headquarters. If that entry was not
        // bought, the first unit that is takes its place, so this test must come before inUse is
        // set.
        if (!f.inUse) f.hqUnit = u;
        f.formTemplate = entry.formTemplate;
        f.core = static_cast<uint8_t>(gCamp);
        f.radioContact = 12;
        f.stateCode = 10;
        f.inUse = 1;

        LeaderRec& leader = gLeader[u];
        // The first entry of a purchase with several formations leads the whole. Clearing multi
        // afterwards keeps this to one unit.
        if (i == 0 && multi) {
            leader.rank = groupType == 3 ? 5 : (RandomOneToN(3) == 1 ? 7 : 6);
            leader.rally = Saturated(leader.rally + leader.rank);
            f.leaderUnit = topUnit;
            f.higherHq = FindFirstUnitOfSide(side);
            f.commandLevel = 1;
            multi = false;
        } else if (u == f.hqUnit) {
            if (groupType == 0) {
                leader.rank = 3;
                if (RandomBelow(90) < OobRadioChance(OobByteAt(OOB_TYPE_RARITY + entry.type)))
                    unit.radio = 1;
            } else {
                leader.rank = RandomOneToN(4) == 1 ? 4 : 5;
            }
            leader.rally = Saturated(leader.rally + leader.rank);
            f.leaderUnit = u;
            f.higherHq = multi ? topUnit : FindFirstUnitOfSide(side);
        }
    }

    if (!bought) {
        if (form >= 0 && !gForm[form].inUse) ClearFormation(form);
        return;
    }
    if (topForm < 0 || !gForm[topForm].inUse) return;
    const int16_t h = gForm[topForm].hqUnit;
    if (h < 0 || h >= MAX_UNITS) return;
    // Holds when the top headquarters is the side's first unit, as with a side's first purchase;
    // its rank of 8 replaces the one given in the loop.
    if (h == FindFirstUnitOfSide(side)) {
        gLeader[h].rank = 8;
        gLeader[h].rally = Saturated(gLeader[h].rally + 10);
        gForm[topForm].commandLevel = 3;
    }
    const bool airHq = gUnit[h].moveClass == MOVE_AIR;
    // One purchase costs at most one air strike, however many aircraft it holds. A template with
    // an air strike unit is charged whatever its headquarters; otherwise the headquarters itself
    // must be an air unit of an air strike class.
    if ((airHq || airStrike) && gAirControl[side] > 0 && !gMapFlags[MAPFLAG_SCENARIO] &&
        (airStrike || IsAirStrikeClass(gUnit[h].unitClass)))
        --gAirControl[side];
}
