// Reinforcements (see reinforcements.h).
#include "battle/reinforcements.h"

#include <algorithm>

#include "gamedata/game_state.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/unit_flag_markers.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Keeps units off the map until their turn and brings them on, and handles auxiliary units,
// side-wide unloading and campaign losses. SetUnitReinforcement stores turn, chance and hex in the
// unit's record, HoldBackReinforcements takes such units off the map, and ArriveReinforcements
// later rolls for those that are due. A reinfTurn of 0 means that nothing is pending. WalkChain
// passes changes on to the units loaded on a carrier.
constexpr uint32_t ARRIVAL_MESSAGE_MS = 1000;
constexpr uint32_t RESTRICTION_MESSAGE_MS = 1000;

static bool ValidUnit(int16_t unit) {
    return unit >= 0 && unit < MAX_UNITS;
}

// The unit's map column or row as an arrival byte (0 off the map). A copy: the map object's
// fields are packed.
static uint8_t HexByte(int16_t coordinate) {
    return static_cast<uint8_t>(coordinate < 0 ? 0 : coordinate);
}

// Calls visit on the first passenger and up to 12 further links of the unit's chain.
template <typename Visit> static void WalkChain(int16_t unit, Visit visit) {
    if (!ValidUnit(unit)) return;
    int16_t link = gUnit[unit].loadLink;
    // The limit on links also ends the walk if the chain should ever lead back into itself.
    for (int k = 0; k <= REINFORCEMENT_CHAIN_LINKS && ValidUnit(link); ++k) {
        // Read before the visit, so visit may change the link of the unit it is given.
        const int16_t next = gUnit[link].loadLink;
        visit(link, k);
        link = next;
    }
}

void SetReinforcementChain(int16_t unit, int turn) {
    if (!ValidUnit(unit)) return;
    // Clamped before the cast so that it fits a byte; a turn of -3 becomes 0, which means none.
    const uint8_t t = static_cast<uint8_t>(std::clamp(turn, 0, REINFORCEMENT_TURN_MAX));
    gUnit[unit].reinfTurn = t;
    WalkChain(unit, [t](int16_t u, int) { gUnit[u].reinfTurn = t; });
}

// Touches only the units on the chain, not the unit itself, so the caller has to reset that one's
// own fields, as ArriveReinforcements does.
void ClearReinforcementChain(int16_t unit) {
    WalkChain(unit, [](int16_t u, int k) {
        gUnit[u].reinfTurn = 0;
        gUnit[u].offMap = 0;
        if (k == 0) {
            gLoc[u].hidden = 1;
        } else {
            const int16_t f = gUnit[u].formation;
            if (f >= 0 && f < MAX_FORMATIONS) gForm[f].reactionTurn = 0;
        }
    });
}

void SetUnitReinforcement(int16_t unit) {
    if (!ValidUnit(unit)) return;
    UnitRec& u = gUnit[unit];
    // The hex where the unit stands now becomes its arrival hex, so it must be placed there before
    // this is called.
    u.arrivalX = HexByte(gLoc[unit].x);
    u.arrivalY = HexByte(gLoc[unit].y);
    u.arrivalChance = 100;
    const int16_t turn = PromptNumber(3, "Reinforcement turn (Max 50, 0 clears) : ");
    if (turn < 1) {
        u.reinfTurn = u.arrivalChance = u.arrivalX = u.arrivalY = 0;
        // The passengers must lose their turn as well, or they would still be held back.
        SetReinforcementChain(unit, 0);
        return;
    }
    const int16_t chance = PromptNumber(3, "Chance of arrival (10..100) : ");
    // An answer outside 10 to 100 is ignored, so entering 5 leaves the chance at 100.
    if (chance >= 10 && chance <= 100) u.arrivalChance = static_cast<uint8_t>(chance);
    SetReinforcementChain(unit, std::min<int>(turn, REINFORCEMENT_TURN_MAX));
}

void ShowAuxiliaryRestriction(int n) {
    static const char* const kText[] = {
        "This option is not available for 'Fixed Auxiliary' units in deployment",
        "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment",
        "HQ option is not available for Auxiliary units",
        "Cannot change deployment position of 'Fixed Auxiliary' units",
        "Cannot change deployment facing of 'Fixed Auxiliary' units",
        "The HQ unit will NOT form part of the auxiliary troops for the User Campaign scenario - "
        "ignored",
        "Auxiliary status is only valid for the Human player in User Campaign scenarios - ignored",
    };
    // Numbers outside 1 to 6 fall back to the general text: 5 picks the HQ unit message, 7 the
    // first one.
    const char* text = n >= 1 && n <= 6 ? kText[n] : kText[0];
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_FRAME);
    PrintTextAt(3, 3, "%s", text);
    // Put on the screen before the delay, so the message can be read for its whole second.
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(RESTRICTION_MESSAGE_MS);
}

void ToggleAuxiliaryStatus(int16_t unit) {
    if (!ValidUnit(unit)) return;
    UnitRec& u = gUnit[unit];
    if (u.side == 1) {
        ShowAuxiliaryRestriction(6);
        u.auxStatus = AUX_NONE;
        return;
    }
    // The first unit of side 0 is treated as the HQ and can never be auxiliary.
    if (unit == FindFirstUnitOfSide(0)) {
        ShowAuxiliaryRestriction(5);
        u.auxStatus = AUX_NONE;
        return;
    }
    // Each call moves one status on, and after AUX_FIXED starts again at AUX_NONE.
    u.auxStatus = static_cast<uint8_t>(u.auxStatus >= AUX_FIXED ? AUX_NONE : u.auxStatus + 1);
    const bool fixed = u.auxStatus == AUX_FIXED;
    // A fixed unit remembers its present hex, where PlaceAuxiliaryUnits later sets it down. These
    // are the same fields that hold a reinforcement's arrival hex.
    u.arrivalX = fixed ? HexByte(gLoc[unit].x) : 0;
    u.arrivalY = fixed ? HexByte(gLoc[unit].y) : 0;
    const uint8_t status = u.auxStatus;
    WalkChain(unit, [status](int16_t p, int) { gUnit[p].auxStatus = status; });
}

void HoldBackReinforcements() {
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (unit.offMap || unit.offMapSupport) RemoveObjectFromMap(u);
        if (unit.reinfTurn > 0) {
            RemoveObjectFromMap(u);
            unit.offMap = 1;
            unit.dugIn = 0;
            gLoc[u].hidden = 1;
            // Hands the carrier's turn on to its passengers, which may have been loaded after it
            // was set.
            SetReinforcementChain(u, unit.reinfTurn);
        }
    }
}

// The arrival hex held inside the outer ring: a unit set down on the border (or at 0,0, the hex
// of a unit never given one) could not move and would leave the map at its turn's end.
static void InteriorArrivalHex(const UnitRec& unit, int16_t* x, int16_t* y) {
    *x = static_cast<int16_t>(std::clamp<int>(unit.arrivalX, 1, std::max(1, gMaxX - 2)));
    *y = static_cast<int16_t>(std::clamp<int>(unit.arrivalY, 1, std::max(1, gMaxY - 2)));
}

static void AnnounceArrival(int16_t u, int side, int16_t x, int16_t y) {
    const UnitRec& unit = gUnit[u];
    CentreViewOnHex(x, y, 1, side);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    if (unit.offMapSupport)
        PrintTextAt(3, 3, "OFF MAP Reinforcement unit %s%d> %.15s arrives",
                    GetFormationLetter(unit.formation), unit.formSlot, unit.name);
    else
        PrintTextAt(3, 3, "Reinforcement unit %s%d> %.15s arrives at %d,%d",
                    GetFormationLetter(unit.formation), unit.formSlot, unit.name, x, y);
    PumpAndPresent();
    RestoreTextState(saved);
    DelayMs(ARRIVAL_MESSAGE_MS);
}

void ArriveReinforcements(int side) {
    if (side < 0 || side > 1 || gMapFlags[MAPFLAG_SCENARIO]) return;
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        // Passengers are skipped because they come in with their carrier. An overdue unit still
        // qualifies, so one that fails its roll tries again at the next call.
        if (unit.reinfTurn == 0 || unit.side != side || unit.carrier >= 0 || unit.inUse != 1 ||
            unit.reinfTurn > gScenario.turn)
            continue;
        // With a chance of 50, half the units arrive at the first try and three quarters within
        // two; rolls run from 0 to 99, so 100 cannot fail.
        if (RandomBelow(100) >= unit.arrivalChance) continue;
        unit.reinfTurn = 0;
        int16_t x = -1, y = -1;
        if (unit.offMapSupport) {
            // Off-map support arrives without a hex: it becomes available but is not placed on the
            // map.
            gLoc[u].x = gLoc[u].y = -1;
        } else {
            InteriorArrivalHex(unit, &x, &y);
            // The corrected hex is stored back: with gMaxX 60, an arrivalX of 0 becomes 1 and 59
            // becomes 58.
            unit.arrivalX = static_cast<uint8_t>(x);
            unit.arrivalY = static_cast<uint8_t>(y);
            gLoc[u].side = unit.side;
            SetObjectLocation(u, x, y);
            unit.offMap = 0;
            unit.dugIn = 0;
            gLoc[u].hidden = 1;
            const int16_t f = unit.formation;
            if (gScenario.scenarioFlag == 0 && f >= 0 && f < MAX_FORMATIONS)
                gForm[f].reactionTurn = 0;
            ClearReinforcementChain(u);
        }
        if (gControlMode != side) AnnounceArrival(u, side, x, y);
    }
    PlaceUnitFlagMarkers();
}

void UnloadSideCarriers(int side) {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        // Unsigned: an off-map -1 is no map hex.
        const bool onMap = static_cast<uint16_t>(gLoc[i].x) < static_cast<uint16_t>(gMaxX) &&
                           static_cast<uint16_t>(gLoc[i].y) < static_cast<uint16_t>(gMaxY);
        // Only vehicles that are not themselves carried are unloaded. Those still awaiting their
        // turn and fixed auxiliaries keep their load.
        if (!u.inUse || u.side != side || u.carrier >= 0 || u.isVehicle != 1 ||
            u.status >= UNIT_STATUS_ABANDONED || u.offMap != 0 || !onMap || u.loadLink < 0 ||
            u.reinfTurn != 0 || u.auxStatus == AUX_FIXED)
            continue;
        UnloadUnit(i, 0, 0, 0, 0);
    }
}

void PlaceAuxiliaryUnits(int hiddenFlag) {
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        // Units with a turn pending are left to ArriveReinforcements.
        if (!unit.inUse || unit.auxStatus == AUX_NONE || unit.reinfTurn != 0) continue;
        // A carried unit comes off the map even if it is fixed, since its place is with its
        // carrier.
        if (unit.auxStatus == AUX_AUXILIARY || unit.carrier >= 0) {
            RemoveObjectFromMap(u);
        } else if (unit.auxStatus == AUX_FIXED) {
            SetObjectLocation(u, unit.arrivalX, unit.arrivalY);
            // A hiddenFlag of 1 makes the unit visible; any other value hides it.
            gLoc[u].hidden = hiddenFlag == 1 ? 0 : 1;
        }
    }
}

void RemoveCampaignCasualties(int side) {
    for (int16_t u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side) continue;
        // Crews go whatever their status, other units only when worse than Abandoned.
        if (unit.unitClass != UNIT_CLASS_CREW && unit.status <= UNIT_STATUS_ABANDONED) continue;
        RemoveObjectFromMap(u);
        // The record stays in use and is only taken off the map, with its links, mission and
        // target reset.
        unit.offMap = 1;
        unit.loadLink = unit.carrier = unit.target = -1;
        unit.missionX = unit.missionY = 0;
        unit.reinfTurn = 0;
        unit.dugIn = 0;
        unit.suppression = 0;
        // Units worse than Routed keep their status, so the loss remains on record.
        if (unit.status <= UNIT_STATUS_ROUTED) unit.status = UNIT_STATUS_READY;
    }
}
