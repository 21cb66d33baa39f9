// The mission response delay (see artillery_delay.h): a year table for a registered target point,
// a short step for a repeated mission, and otherwise a base by the observer's link to the battery,
// lengthened by poor experience and command, early years, support arrangements and aircraft.
#include "combat/artillery_delay.h"

#include "combat/artillery_classes.h"
#include "combat/bombardment.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"

static bool IsUnitInUse(int16_t u) {
    return u >= 0 && u < MAX_UNITS && gUnit[u].inUse;
}

// Observers and light aircraft get the short column of the registered-point table.
static bool CallsFast(int16_t spotter) {
    const int c = gUnit[spotter].unitClass;
    return IsForwardObserverClass(c) || c == LIGHT_AIRCRAFT_CLASS;
}

static int16_t RegisteredDelay(int year, bool fast) {
    struct RowRec {
        int lastYear, fast, other;
    };
    static constexpr RowRec kRows[] = {{24, 12, 20}, {34, 10, 14}, {70, 6, 6},
                                       {80, 5, 6},   {90, 4, 5},   {255, 3, 4}};
    for (const RowRec& r : kRows)
        if (year <= r.lastYear) return static_cast<int16_t>(fast ? r.fast : r.other);
    return 4;
}

// The artillery command of the leader of the unit's formation; 0 without a leader.
static int ArtCommandOfFormation(int16_t unit) {
    const int16_t f = gUnit[unit].formation;
    if (f < 0 || f >= MAX_FORMATIONS) return 0;
    const int16_t lu = gForm[f].leaderUnit;
    if (lu < 0 || lu >= MAX_UNITS) return 0;
    const int16_t leader = gUnit[lu].leader;
    if (leader < 0 || leader >= MAX_LEADERS) return 0;
    return gLeader[leader].artCommand;
}

int16_t GetArtilleryResponseDelay(int16_t art, int16_t spotter, int16_t repeat) {
    if (!IsUnitInUse(art) || !IsUnitInUse(spotter)) return 0;
    const UnitRec& a = gUnit[art];
    const UnitRec& s = gUnit[spotter];
    const int mx = s.missionX, my = s.missionY;
    const int year = gScenario.year;
    if (repeat != 1 &&
        IsPreRegisteredTarget(a.side, static_cast<int16_t>(mx), static_cast<int16_t>(my)))
        return RegisteredDelay(year, CallsFast(spotter));
    if (repeat == 1) {
        int d = 8;
        if (mx == a.missionX && my == a.missionY) d = year <= 24 ? 4 : year <= 34 ? 2 : 1;
        if (!IsForwardObserverClass(s.unitClass)) d += 1;
        if (!a.offMap && d > 1) d -= 1;
        return static_cast<int16_t>(d);
    }
    int b = 12;
    const int16_t hq =
        a.formation >= 0 && a.formation < MAX_FORMATIONS ? gForm[a.formation].hqUnit : -1;
    if (spotter == art || spotter == hq)
        b = 10;
    else if (IsForwardObserverClass(s.unitClass))
        b = 8;
    else if (spotter == FindFirstUnitOfSide(s.side))
        b = 10;
    const int q = (s.experience + ArtCommandOfFormation(spotter)) / 2 + a.experience;
    int t = q < 80 ? b + 10 : q < 120 ? b + 8 : q < 160 ? b + 6 : b;
    if (year < 25)
        t += 20;
    else if (year <= 34)
        t += 10;
    if (a.offMap) t += 1;
    if (IsAirLandingClass(a.unitClass)) t += 30;
    if (IsBombRunClass(a.unitClass)) t += 24;
    if (a.unitClass == LIGHT_AIRCRAFT_CLASS)
        t = IsPreRegisteredTarget(a.side, static_cast<int16_t>(mx), static_cast<int16_t>(my)) ? 6
                                                                                              : 12;
    if (a.weapon[0] >= 0 && a.weapon[0] < WEAPON_CACHE_SIZE &&
        gWeaponCache[a.weapon[0]].weaponClass == 10)
        t -= 2;
    if (year > 70) {
        t = t * 8 / 10;
        if (year > 90)
            t = t * 8 / 10;
        else if (year >= 81)
            t = t * 9 / 10;
    }
    if (s.experience < 70) t += 1;
    if (s.experience <= 60) t += 1;
    if (s.experience <= 50) t += 1;
    if (a.fireSupportGrade == 1) t += 12;
    if (a.fireSupportGrade == 2) t += 30;
    return static_cast<int16_t>(t);
}
