// The battle location rules (see battle_location.h).
#include "frontend/battle_location.h"

#include <cstdio>
#include <cstring>

#include "frontend/battle_location_notation.h"
#include "gamedata/game_state.h"
#include "maps/building_tiles.h"
#include "shell/battle_date.h"
#include "shell/random.h"

// Chooses the region, place name and generator requests for a battle from its two nations and its
// date. PickBattleLocation clears the shared requests and then walks through numbered rules. Many
// act only while the region is still negative, others overwrite it or end the choice, so the order
// of the rules is part of the result. The nation rules share ladder helpers, in which a town is
// considered only after villages and a city only after a town. Values can also be queued
// beforehand and are handed out one by one in the order given.
char gPendingLocationName[LOCATION_NAME_SIZE] = {};
uint8_t gLocationState = 0;

namespace {

constexpr int DRAW_QUEUE_SIZE = 64;
int16_t gQueuedDraws[DRAW_QUEUE_SIZE];
int gQueuedDrawCount = 0, gQueuedDrawNext = 0;

} // namespace

// Replaces the queue and starts it from the front. The values are copied, so the caller's array
// may go away afterwards; those past 64 are dropped, and a null pointer empties the queue.
void QueueLocationDraws(const int16_t* values, int count) {
    gQueuedDrawCount = values ? (count < DRAW_QUEUE_SIZE ? count : DRAW_QUEUE_SIZE) : 0;
    gQueuedDrawNext = 0;
    for (int i = 0; i < gQueuedDrawCount; ++i) gQueuedDraws[i] = values[i];
}

// With 7 and 3 queued, two calls give 7 and then 3. The third returns false and leaves the
// caller's value untouched.
bool TakeQueuedLocationDraw(int16_t* value) {
    if (gQueuedDrawNext >= gQueuedDrawCount) return false;
    *value = gQueuedDraws[gQueuedDrawNext++];
    return true;
}

void SetPendingLocationName(const char* name) {
    // At most 30 characters are kept, and a longer name is cut without notice.
    std::snprintf(gPendingLocationName, sizeof gPendingLocationName, "%.30s", name);
}

// The returned -1 serves callers as the starting region, where a negative value means that no rule
// has chosen yet.
int32_t ResetLocationState() {
    gGenPercent = 0;
    gUrbanisationRequest = 0;
    gSeasonRequest = 0;
    gFrozenRiverRequest = 0;
    gArid = 0;
    gSavannah = 0;
    gPendingLocationName[0] = 0;
    gMapDamageRequest = -1;
    return -1;
}

void SetGeneratorPercent(int16_t value) {
    // A value outside the range becomes 0 and is not clamped to the nearer end: 150 gives 0, not
    // 100.
    gGenPercent = value >= 0 && value <= 100 ? value : 0;
}

// Sets exactly one of the two ground flags, gArid from April to August and gSavannah in the other
// months.
void SetSavannahSeasonFlags() {
    gAltBuildingTiles = 0;
    const bool dry = gScenario.month >= 4 && gScenario.month <= 8;
    gArid = dry;
    gSavannah = !dry;
    gSeasonRequest = 96;
}

// Outside May to August the ground flags stay as the caller left them, so an earlier gArid setting
// survives. gAltBuildingTiles is cleared in every month, which is why callers that want it set do
// so after this call.
void SetSummerSavannahFlag() {
    gAltBuildingTiles = 0;
    if (gScenario.month >= 5 && gScenario.month <= 8) {
        gSavannah = 1;
        gArid = 0;
    }
}

namespace location_notation {

void UkraineLadder(LocationRunRec& run, int k, const LadderNamesRec& names) {
    // A null name skips the B(100) call as well, so the number of calls depends on which names are
    // filled in.
    const auto second = [](const char* name) {
        if (name && B(100) < 40) Name(name);
    };
    if (B(99) < 95) {
        // The 11 to 19 band has to be tested before the wider one below it: k 15 gives 47, while 5
        // and 25 both give 127.
        if (k >= 11 && k <= 19)
            run.region = 47;
        else if (k < 30)
            run.region = 127;
        else if (k < 40)
            run.region = 35;
        else if (k < 50) {
            run.region = 8;
            Urb(3);
            if (names.border) Name(names.border);
        } else if (k < 60)
            run.region = 36;
        else if (k < 70)
            run.region = 223;
        else if (k < 75)
            run.region = 167;
        else if (k < 80)
            run.region = 220;
        else
            run.region = 19;
        if (InList(run.region, {127, 35, 36, 223})) {
            Name(names.plain);
            second(names.plain2);
        } else if (run.region == 167) {
            second(names.plain2);
        }
        // The band from 40 to 49 has already made an Urb request, and the test for 0 keeps this
        // ladder from adding to it.
        if (B(99) < 30 && gUrbanisationRequest == 0) {
            Urb(3);
            if (B(100) < 70) {
                Urb(4);
                Name(names.villages);
                second(names.villages2);
                if (B(99) < 50) {
                    Urb(5);
                    Name(names.town);
                    second(names.town2);
                }
            }
        }
    } else {
        Urb(B(4) + 6);
        run.region = 19;
        Name(names.city);
        second(names.city2);
    }
}

// Every test in the list is made and the last one that passes decides, so later entries outrank
// earlier ones and 200 outranks them all. If none passes, the region is 96.
int32_t AsianRegionChain(int t) {
    int32_t region = 96;
    for (int r : {101, 94, 86, 83, 76, 73, 91, 80, 85, 87, 89})
        if (B(99) > t) region = r;
    if (B(99) > 70) region = 200;
    return region;
}

// Each early return keeps what the steps before it have set. A negative cityRegion leaves the
// region alone when the city is reached.
void TownThenCity(LocationRunRec& run, int townAbove, const char* town, int cityAbove,
                  const char* city, int cityRange, int cityBase, int cityRegion) {
    if (B(99) <= townAbove) return;
    Urb(5);
    Name(town);
    if (B(99) <= cityAbove) return;
    if (cityRegion >= 0) run.region = cityRegion;
    Urb(B(cityRange) + cityBase);
    Name(city);
}

// Nothing is changed unless the villages test passes; the town and city steps are then left to
// TownThenCity.
void ThreeStepLadder(LocationRunRec& run, const ThreeStepLadderRec& l) {
    if (B(99) <= l.villagesAbove) return;
    Urb(4);
    Name(l.villages);
    TownThenCity(run, l.townAbove, l.town, l.cityAbove, l.city, l.cityRange, l.cityBase,
                 l.cityRegion);
}

// Each step picks the region afresh. With B values of 85, 40, 70, 50 and 30 the villages step sets
// 221, the town step sets 221 again, and the last value stops short of the urban step.
void MediterraneanLadder(LocationRunRec& run, const char* villages, const char* town,
                         const char* urban) {
    if (B(99) <= 80) return;
    Urb(4);
    run.region = B(99) > 50 ? 224 : 221;
    Name(villages);
    if (B(99) <= 60) return;
    Urb(5);
    run.region = B(99) > 40 ? 221 : 19;
    Name(town);
    if (B(99) <= 60) return;
    run.region = 19;
    Urb(B(3) + 6);
    Name(urban);
}

} // namespace location_notation

namespace {

using namespace location_notation;

// Leaves the region alone, so the one chosen by the caller holds for villages and town as well.
void DesertLadder(const char* villages, const char* town, int villagesAbove, int townAbove) {
    if (B(99) > villagesAbove) {
        Urb(4);
        Name(villages);
        if (B(99) > townAbove) {
            Urb(5);
            Name(town);
        }
    }
}

// Rule 7: the Netherlands.
void NetherlandsRule(LocationRunRec& run) {
    Urb(0);
    Alt(0);
    const int o = run.p.OpponentOf(28);
    // Returning here leaves the region undecided, and a rule further down can still claim the
    // battle.
    if (!InWesternList(o)) return;
    // Region 64 is the fallback. It stands for an opponent outside the list when the date is
    // outside the window, and wherever the branches below only make Urb requests.
    run.region = 64;
    if (B(99) < 20) Pct(90);
    if (InList(o, {7, 12, 13, 30, 27})) {
        if (B(99) < 34) {
            Urb(3);
            if (B(99) > 66) Urb(B(4) + 4);
        } else {
            run.region = PickGermanyLocation(run.year, run.month, run.p.n0, run.p.n1);
        }
    } else if (Within(1, 1945, 12, 1991)) {
        if (B(99) < 34) {
            if (B(99) < 67) {
                Urb(3);
                if (B(99) > 50) Urb(B(4) + 4);
            } else {
                run.region = B(99) > 50 ? 38 : 53;
                Name("Northern Germany");
                if (B(99) > 66) Urb(B(4) + 4);
            }
        } else {
            run.region = PickNorthGermanyLocation(run.year, run.month, run.p.n0, run.p.n1);
        }
    }
}

// Rule 13 against the old pact's armies: the country's region and its names.
void RussiaAgainstThePact(LocationRunRec& run, int o) {
    if (B(99) < 20) Pct(90);
    char country[32] = "";
    if (B(99) < 95) {
        const char* name = "";
        switch (o) {
        case 37:
        case 51:
            run.region = 51;
            name = run.p.Has(51)               ? "Slovakia"
                   : Within(1, 1985, 12, 2050) ? "Czech Republic"
                                               : "Czechoslovakia";
            break;
        case 38:
            run.region = 52;
            name = "Hungary";
            if (B(99) < 25)
                run.region = 63;
            else if (B(99) < 40)
                run.region = 19;
            break;
        case 36:
            run.region = 54;
            name = "DDR";
            if (B(99) < 25) run.region = 63;
            break;
        case 39:
            run.region = 50;
            name = "Romania";
            if (B(100) < 25) run.region = 167;
            break;
        case 87:
            run.region = 113;
            name = "Bulgaria";
            if (B(100) < 33) run.region = 167;
            break;
        default: // 2
            FrozenInDeepWinter();
            run.region = 49;
            name = "Poland";
            if (B(100) < 25) run.region = 167;
            if (B(99) < 25) run.region = 19;
            break;
        }
        std::snprintf(country, sizeof country, "%s", name);
        Name(country);
        // d1 overrules the region picked by country. A d1 of 50 gives 127 and 20 gives 35; only
        // from 65 up does the country's own region survive, and up to 74 some opponents get 16
        // instead.
        if (run.d1 >= 46 && run.d1 <= 54)
            run.region = 127;
        else if (run.d1 < 65)
            run.region = 35;
        else if (run.d1 <= 74) {
            if (InList(o, {37, 38, 39, 51})) run.region = 16;
            if (B(99) < 30) Urb(3);
        }
        char text[48];
        if (B(99) < 30 && gUrbanisationRequest == 0) {
            Urb(3);
            if (B(100) < 70) {
                Urb(4);
                std::snprintf(text, sizeof text, "%s (Villages)", country);
                Name(text);
                if (B(99) < 50) {
                    Urb(5);
                    std::snprintf(text, sizeof text, "%s (Town)", country);
                    Name(text);
                }
            }
        }
        // The city part below is reached only when the first B(99) < 95 test fails.
        return;
    }
    // The city: the country's name by the opponent alone.
    const char* name = o == 38                     ? "Hungary"
                       : o == 36                   ? "DDR"
                       : o == 39                   ? "Romania"
                       : o == 87                   ? "Bulgaria"
                       : o == 2                    ? "Poland"
                       : run.p.Has(51)             ? "Slovakia"
                       : Within(1, 1985, 12, 2050) ? "Czech Republic"
                                                   : "Czechoslovakia";
    char text[48];
    Urb(B(4) + 6);
    run.region = 19;
    std::snprintf(text, sizeof text, "%s (City)", name);
    Name(text);
}

// Rule 13: Russia.
void RussiaRule(LocationRunRec& run) {
    Urb(0);
    // An opponent that matches no branch leaves the region undecided for the rules that follow.
    const int o = run.p.OpponentOf(11);
    if (o == 79) {
        if (B(99) < 20) Pct(90);
        FrozenInDeepWinter();
        UkraineLadder(run, run.d1,
                      {"Ukraine", "Ukraine/Russia Border", "Ukraine (Villages)", "Ukraine (Town)",
                       "Ukraine (City)", "Russia", "Russia (Villages)", "Russia (Town)",
                       "Russia (City)"});
    } else if (InList(o, {37, 38, 36, 39, 51, 87, 2})) {
        RussiaAgainstThePact(run, o);
    } else if (o == 34) {
        SetSummerSavannahFlag();
        run.region = B(99) > 80 ? 224 : 221;
        if (B(99) < 20) Pct(90);
        Name("Italy");
        if (B(99) > 80) {
            run.region = 239;
            Name("Northern Italy");
        }
        MediterraneanLadder(run, "Italy - Villages", "Italy - Town", "Italy - Urban");
    } else if (o == 11) {
        run.region = PickRussiaLocation(run.year, run.month, run.p.n0, run.p.n1);
    }
}

// Rules 14 and 15: Portugal and Spain.
void IberiaRule(LocationRunRec& run, const char* country, bool portugal) {
    char text[40];
    if (portugal) {
        SetSummerSavannahFlag();
        Season(96);
    }
    Urb(0);
    run.region = 16;
    // Both tests are made and the later one wins: the region ends as 107 if the second passes, as
    // 2 if only the first does, and otherwise stays 16.
    if (B(99) > 60) run.region = 2;
    if (B(99) > 60) run.region = 107;
    if (!portugal) SetSummerSavannahFlag();
    Name(country);
    // The town and the urban step are no ladder: each has its own chance.
    if (B(99) > 70) {
        run.region = 2;
        Urb(5);
        std::snprintf(text, sizeof text, "%s - Town", country);
        Name(text);
    }
    if (B(99) > 66) {
        Urb(B(3) + 7);
        std::snprintf(text, sizeof text, "%s - Urban", country);
        Name(text);
    }
}

// Rule 17: Israel always fights somewhere in the Middle East.
int32_t IsraelRule(LocationRunRec& run) {
    // Starts over, dropping the name and the requests that earlier rules may have left. The region
    // becomes -1, which the end of the function uses to recognise an opponent without a branch.
    run.region = ResetLocationState();
    Alt(1);
    Urb(0);
    const int o = run.p.OpponentOf(4);
    // Farmland replaces the desert region picked before it and sets the ground flags to match, so
    // it has to come after PickDesertRegion.
    const auto farmland = [&](int urb, const char* name) {
        run.region = 38;
        Urb(urb);
        Savannah(1);
        Arid(0);
        Season(96);
        Name(name);
    };
    if (o == 1) {
        run.region = PickDesertRegion(1);
        Name("Sinai");
    } else if (o == 3 || o == 17) {
        run.region = PickDesertRegion(0);
        Name("Golan");
        if (B(99) > 70) {
            run.region = B(99) > 50 ? 72 : 59;
            Name("Golan Heights");
        }
    } else if (o == 9) {
        run.region = PickDesertRegion(B(99) < 60 ? 1 : 0);
        Name("Jordan");
        if (B(99) > 70) {
            Urb(4);
            Name("Jordan (Villages)");
        }
        if (B(99) < 71) {
            if (B(99) > 70) {
                farmland(3, "Jordan (Farmland)");
                DesertLadder("Jordan (Villages)", "Jordan (Town)", 70, 70);
            }
        } else {
            run.region = 70;
        }
        // Runs after the other Jordan steps so that in June 1967 its region and city request can
        // take the place of theirs.
        if (InMonth(6, 1967) && B(99) > 66) {
            Name("Jerusalem");
            Urb(12);
            run.region = 70;
        }
    } else if (o == 68) {
        run.region = PickDesertRegion(0);
        Name("Lebanon");
        if (B(99) < 61) {
            if (B(99) > 70) farmland(1, "Lebanon (Farmland)");
        } else {
            run.region = 38;
            Arid(1);
            Season(96);
            Urb(4);
            Name("Lebanon (Villages)");
            if (B(99) < 61) {
                if (B(99) > 60) {
                    Urb(B(2) + 8);
                    Name("Beirut");
                }
            } else {
                Urb(5);
                Name("Lebanon (Town)");
            }
        }
    } else if (o == 8 || o == 4) {
        run.region = PickDesertRegion(0);
        Name("Gaza Strip");
        // The result is kept because the city step below needs it again: the towns named there
        // have to belong to the same area.
        const bool westBank = B(99) > 50;
        if (westBank) Name("West Bank");
        if (B(99) < 41) {
            if (B(90) > 66) farmland(3, "Israel (Farmland)");
        } else {
            Urb(4);
            if (B(99) > 40) {
                Urb(5);
                if (B(99) > 40) {
                    Urb(B(3) + 6);
                    if (westBank) {
                        Name("Nablus");
                        if (B(99) > 33) Name("Ramallah");
                        if (B(99) > 33) Name("Hebron");
                        if (B(99) > 33) Name("Jenin");
                    } else {
                        Name("Gaza");
                        if (B(99) > 33) Name("Rafah");
                        if (B(99) > 33) Name("Khan Yunis");
                    }
                }
            }
        }
    } else if (o == 90) {
        run.region = 77;
        JungleFields(1);
        Savannah(1);
        Arid(0);
        Alt(0);
        Season(96);
        Urb(5);
        Name("Entebbe, Uganda");
    }
    // Opponents without a branch above still have region -1 and get the general Middle East
    // desert.
    if (run.region >= 0) return run.region;
    run.region = PickDesertRegion(0);
    Name("Middle East");
    return run.region;
}

// Rule 18 against Mali's neighbours and the Sahel war.
int32_t SahelCase() {
    int32_t region = 148;
    Name("Sahel");
    Urb(2);
    if (B(99) < 45) {
        Urb(4);
        Name("Sahel (Villages)");
        if (B(99) < 25) {
            Urb(5);
            Name("Sahel (Town)");
        }
    }
    if (B(99) < 80) {
        if (B(99) < 71) {
            SetSavannahSeasonFlags();
            Season(96);
        } else {
            Arid(1);
            Savannah(0);
        }
        region = 77;
        // All three tests are made, and the last that passes sets the region: if the first and
        // third pass, it is 238.
        if (B(99) > 50) region = 78;
        if (B(99) > 70) region = 93;
        if (B(99) > 90) region = 238;
        // The villages or town step of the Sahel ladder above carries over into this name through
        // gUrbanisationRequest.
        Name(gUrbanisationRequest == 4   ? "West Africa (Villages)"
             : gUrbanisationRequest == 5 ? "West Africa (Town)"
                                         : "West Africa");
        if (B(99) < 10) {
            Urb(6);
            Name("West Africa (City)");
        }
    }
    // A B(99) of 14 or less goes on to the agricultural variant, which returns 74 in place of the
    // region found so far.
    if (B(99) > 14) return region;
    Name("W. Africa (agricultural)");
    Arid(1);
    Urb(B(99) < 30 ? 5 : 4);
    SetSummerSavannahFlag();
    // Has to follow SetSummerSavannahFlag, which clears gAltBuildingTiles.
    Alt(1);
    return 74;
}

// The small villages and town ladder of the African cases: below 45, then below 25.
void LowLadder(const char* villages, const char* town) {
    if (B(99) < 45) {
        Urb(4);
        Name(villages);
        if (B(99) < 25) {
            Urb(5);
            Name(town);
        }
    }
}

int32_t KenyaCase() {
    SetSavannahSeasonFlags();
    Season(96);
    Alt(1);
    Name("Northern Kenya");
    Urb(2);
    LowLadder("Northern Kenya (Villages)", "Northern Kenya (Town)");
    // South Sudan replaces the Kenyan setting and returns at once, so the agricultural variant
    // below belongs to Kenya alone.
    if (B(99) < 33) {
        int32_t region = B(99) < 33 ? 72 : 148;
        JungleFields(1);
        Pct(0);
        Alt(1);
        Name("South Sudan");
        Urb(2);
        LowLadder("S. Sudan (Villages)", "S. Sudan (Town)");
        return region;
    }
    if (B(99) > 14) return 59;
    Name("Kenya (agricultural)");
    Arid(1);
    Urb(B(99) < 30 ? 5 : 4);
    SetSummerSavannahFlag();
    Alt(1);
    return 74;
}

int32_t AfghanistanOutsideTheWar() {
    // This early return keeps region 59 and the plain settings already made by AfghanistanRule.
    if (B(99) > 89) return 59;
    int32_t region = B(99) < 33 ? 72 : 59;
    Arid(B(99) < 50);
    if (B(99) < 30) {
        region = 74;
        Name("Afghanistan (green zone)");
        Arid(1);
        Urb(3);
        // The two tests are independent, so a request for 5 can follow without one for 4.
        if (B(99) < 33) Urb(4);
        if (B(99) < 20) Urb(5);
        SetSummerSavannahFlag();
        Alt(1);
    }
    if (B(99) < 30 && gUrbanisationRequest == 0) {
        Urb(3);
        if (B(100) < 70) {
            Urb(4);
            Name("Afghanistan (villages)");
            if (B(99) < 45) Arid(1);
            if (region == 74) {
                Name("Afghan green zone (villages)");
                SetSummerSavannahFlag();
            }
            if (B(99) < 50) {
                Urb(5);
                Name("Afghanistan (town)");
                Arid(1);
            }
        }
    }
    return region;
}

// Rule 18: the Mujahideen and Afghanistan.
int32_t AfghanistanRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(1);
    Urb(0);
    Name("Afghanistan");
    JungleFields(1);
    Pct(0);
    // Takes the side that is not 22 or 26. For the pair 22 and 69 this is 69, and if both sides
    // are in the list it is the second.
    const int o = InList(run.p.n0, {22, 26}) ? run.p.n1 : run.p.n0;
    // These opponents move the battle to Africa, so they have to be sorted out before the date is
    // compared with the war years.
    if (o == 61 || (o == 6 && Within(1, 2013, 12, 2020))) return SahelCase();
    if (o == 69 && run.p.Has(22)) return KenyaCase();
    if (!Within(12, 1979, 3, 1988)) return AfghanistanOutsideTheWar();
    int32_t region = 59;
    if (B(99) < 33) {
        region = 72;
        Name("Afghanistan");
        Arid(1);
        Savannah(0);
    }
    return PickAfghanWarLocation(region);
}

} // namespace

int32_t PickBattleLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1) {
    // The region starts as the -1 returned by ResetLocationState, and the rules write it through
    // run.
    LocationRunRec run{{nation0, nation1}, year, month, 0, 0, ResetLocationState()};
    gGenPercent = 0;
    gUrbanisationRequest = 0;
    // ResetLocationState does not touch this request, nor gNoFieldsRequest and gAltBuildingTiles,
    // so they are cleared here to keep one choice from leaking into the next.
    gJungleFieldsRequest = 0;
    gSeasonRequest = 0;
    gNoFieldsRequest = 0;
    gArid = 0;
    gFrozenRiverRequest = 0;
    gSavannah = 0;
    gAltBuildingTiles = 0;
    run.d1 = O(100); // the Ukraine, Byelorussia and Poland ladders
    run.d2 = O(100); // spare
    const PairRec& p = run.p;
    int32_t& region = run.region;
    // Region 0 is a valid choice, as the Belgian rule shows, so the test is for a negative value
    // and not for zero.
    const auto undecided = [&] { return region < 0; };
    // 1. Germany against the western list.
    if (p.Has(44)) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(44)))
            region = PickGermanyLocation(year, month, nation0, nation1);
    }
    // 2. Belgium: as side 0 always, as side 1 while undecided.
    if (nation0 == 27 || (nation1 == 27 && undecided())) {
        Urb(0);
        gAltBuildingTiles = 0;
        const int o = p.OpponentOf(27);
        if (InList(o, {7, 11, 12, 13, 30, 36, 44}) ||
            (InList(o, {2, 37, 38, 39, 87}) && Within(1, 1945, 12, 1991))) {
            Name("North Germany");
            region = 9;
            if (O(99) > 66) region = 0;
        } else if (InList(o, {27, 28, 6})) {
            Name("Belgium");
            region = 14;
        }
    }
    // 3. to 6. The western armies in Germany and France.
    if (p.Has(12) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(12), false))
            region = PickSouthGermanyLocation(year, month, nation0, nation1);
    }
    if (p.Has(7) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(7)))
            region = PickNorthGermanyLocation(year, month, nation0, nation1);
    }
    if (p.Has(6) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(6)))
            region = PickFranceLocation(year, month, nation0, nation1);
    }
    if (p.Has(30) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        const int o = p.OpponentOf(30);
        if (InWesternList(o)) {
            // When the B(99) < 33 test passes, the northern region replaces the southern one, and
            // the Alberta case can in turn replace either.
            region = PickSouthGermanyLocation(year, month, nation0, nation1);
            if (B(99) < 33) region = PickNorthGermanyLocation(year, month, nation0, nation1);
            if (InList(o, {30, 7, 13, 44, 12}) && B(99) > 70) {
                region = 84;
                Name("Suffield Ranges, Alberta");
            }
        }
    }
    // 7. The Netherlands.
    if (p.Has(28) && undecided()) NetherlandsRule(run);
    // 8. to 12. The Middle East against anyone but Israel.
    if (p.Has(3) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 1;
        // Opponent 4 is left to the Israel rule and 9 to the Jordan rule just below; both find the
        // region still undecided.
        if (!InList(p.OpponentOf(3), {4, 9})) {
            region = PickDesertRegion(0);
            Name("Middle East");
        }
    }
    if (p.Has(9) && undecided() && p.OpponentOf(9) != 4) {
        Urb(0);
        gAltBuildingTiles = 1;
        region = PickDesertRegion(B(99) < 40 ? 1 : 0);
        Name("Jordan");
        // Three steps of their own; only the farmland's villages and town make a ladder.
        if (B(99) > 70) {
            Urb(4);
            Name("Jordan (Villages)");
        }
        // The region changes here without touching the villages step above. The farmland test that
        // follows is separate and overwrites it with 38.
        if (B(99) > 70) region = 70;
        if (B(99) > 70) {
            gSavannah = 1;
            region = 38;
            Name("Jordan (Farmland)");
            DesertLadder("Jordan (Villages)", "Jordan (Town)", 70, 70);
        }
    }
    if (p.Has(1) && undecided() && p.OpponentOf(1) != 4) {
        gAltBuildingTiles = 1;
        Urb(0);
        region = PickDesertRegion(1);
        Name("Middle East");
        gNoFieldsRequest = 1;
        gArid = 1;
        Urb(2);
        if (B(99) > 80) {
            Urb(4);
            if (B(99) > 80) Urb(5);
        }
        // Only October 1956 against 6 or 7 gets here, after the general desert settings, so that
        // the canal requests and names come last.
        if (InList(p.OpponentOf(1), {6, 7}) && Within(10, 1956, 10, 1956)) {
            Urb(B(99) > 60 ? 5 : 4);
            SetGeneratorPercent(20);
            Name("Suez Canal Zone");
            if (B(99) > 60) {
                SetGeneratorPercent(40);
                Urb(B(3) + 6);
                Name("Port Said");
            }
        }
    }
    if (p.Has(8) && undecided() && p.OpponentOf(8) != 4) {
        Urb(0);
        gAltBuildingTiles = 1;
        region = PickDesertRegion(0);
        Urb(3);
        Name("Middle East");
        if (B(99) > 20) {
            Urb(4);
            Name("Middle East (Villages)");
            if (B(99) > 20) {
                Urb(5);
                Name("Middle East (Town)");
                if (B(99) > 40) {
                    Urb(B(2) + 6);
                    Name("Middle East (City)");
                    if (B(99) > 50) Name("Gaza Strip");
                }
            }
        }
    }
    if (p.Has(68) && undecided() && p.OpponentOf(68) != 4) {
        Urb(0);
        gAltBuildingTiles = 1;
        region = PickDesertRegion(0);
        Name("Lebanon");
        if (B(99) > 40) {
            Urb(4);
            Name("Lebanon (Villages)");
            if (B(99) > 40) {
                Urb(5);
                Name("Lebanon (Town)");
                if (B(99) > 50) {
                    region = 38;
                    gArid = 1;
                    gSeasonRequest = 96;
                    Urb(B(2) + 6);
                    Name("Beirut City");
                }
            }
        }
    }
    // 13. Russia.
    if (p.Has(11) && undecided()) RussiaRule(run);
    // 14. and 15. Portugal and Spain.
    if (p.Has(73) && undecided()) IberiaRule(run, "Portugal", true);
    // Does not ask whether the region is undecided, so a pair with nation 33 gets the Spanish
    // region even if an earlier rule has chosen. Denmark below works the same way.
    if (p.Has(33)) IberiaRule(run, "Spain", false);
    // 16. Denmark.
    if (p.Has(35)) {
        Urb(0);
        region = 14;
        Name("Denmark");
        if (B(99) > 66) region = 49;
        WinterMonths();
        if (B(99) < 20) Pct(90);
        ThreeStepLadder(
            run, {80, 60, 80, "Denmark - Villages", "Denmark - Town", "Aarhus, Denmark", 3, 7, 19});
    }
    // 17. and 18. Israel and Afghanistan end the choice.
    if (p.Has(4)) return IsraelRule(run);
    if (p.Has(22) || p.Has(26)) return AfghanistanRule(run);
    // 19. The Balkans.
    if (p.HasAny({41, 57, 60, 55})) {
        Urb(0);
        Alt(0);
        region = PickBalkansLocation();
        WinterMonths();
        return region;
    }
    // 20. Norway.
    if (p.Has(29)) {
        // Unlike the Balkans rule this one does not return, so the middle and later rules still
        // run after region 7 is set.
        Urb(0);
        Alt(0);
        region = 7;
        WinterMonths(true);
    }
    // A true result ends the choice with the region as it stands; otherwise the later rules have
    // the last word.
    if (RunMiddleLocationRules(run)) return region;
    RunLaterLocationRules(run);
    return region;
}
