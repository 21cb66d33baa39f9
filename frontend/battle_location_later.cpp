// The battle location rules from Korea on: East Asia, the Alps, North Africa, the Gulf, South and
// South-East Asia, Scandinavia's east, the Mediterranean and the last of Europe, run after the
// African rule (see battle_location_notation.h).
#include <cstdio>

#include "frontend/battle_location.h"
#include "frontend/battle_location_notation.h"

namespace location_notation {
namespace {

// Moves the region alone. The name and the requests made so far stay, so a later region can keep
// an earlier name, as with the Cyprus and Sahara picks below.
void Region(LocationRunRec& run, int region) {
    run.region = region;
}

// Sets region and name together and leaves the urbanisation alone. A caller that moves from a town
// to open country has to call Urb itself.
void Named(LocationRunRec& run, int region, const char* name) {
    run.region = region;
    Name(name);
}

// A failed draw changes nothing, it does not set the percent to 0. Called after another rule has
// chosen a place, it can therefore raise that place's percent to 60.
void RailwayChance(int below = 10) {
    if (B(99) < below) Pct(60);
}

// Regions that replace each other in turn, each on its own draw above its threshold, some with
// an urbanisation (-1: none).
struct ChainStepRec {
    // A step fires when its draw is strictly greater than above, so 80 needs a draw of 81 or more.
    int above, region, urb;
};
// Each step draws whether or not an earlier one fired, and the last one to fire gives the region.
// An urbanisation survives a later step that has -1: with {90, 101, 2} and {80, 94, -1}, draws of
// 95 and 85 end at region 94 with urbanisation 2.
void RegionChain(LocationRunRec& run, std::initializer_list<ChainStepRec> steps) {
    for (const ChainStepRec& step : steps)
        if (B(99) > step.above) {
            Region(run, step.region);
            if (step.urb >= 0) Urb(step.urb);
        }
}

// "<country> - Villages", "- Town", "- Urban" with "B(99) > n" steps; the urban urbanisation is
// B(range) + base.
void CountryLadder(LocationRunRec& run, const char* country, int v, int t, int c, int range,
                   int base, int cityRegion = -1, const char* cityWord = "Urban") {
    // The three texts live in this stack frame, so the ladder has to be done with them by the time
    // it returns. The stored name is cut to 30 characters, which bounds how long a country name
    // can usefully be.
    char villages[48], town[48], city[48];
    std::snprintf(villages, sizeof villages, "%s - Villages", country);
    std::snprintf(town, sizeof town, "%s - Town", country);
    std::snprintf(city, sizeof city, "%s - %s", country, cityWord);
    ThreeStepLadder(run, {v, t, c, villages, town, city, range, base, cityRegion});
}

// Rule 29; true when it ends the choice.
bool KoreaRule(LocationRunRec& run) {
    // China in the pair decides two things here: the name north of the Yalu and, at the end,
    // whether the later rules still run.
    const bool china = run.p.Has(14);
    const bool north = Within(10, 1950, 12, 1950);
    ResetLocationState();
    JungleFields(0);
    Season(99);
    Alt(0);
    Name("");
    Urb(0);
    RailwayChance();
    Name(north && china ? "Korea, North of the Yalu" : "Korea");
    Region(run, 209);
    // Five independent draws, each replacing the region before it, so the order sets the
    // precedence. Draws of 60, 80, 50, 75 and 85 pass through 208, 207 and 239 and end at 200,
    // while the 205 step fails.
    if (B(99) > 50) Region(run, 208);
    if (B(99) > 70) Region(run, 207);
    if (B(99) > 90) Region(run, 205);
    if (B(99) > 70) Region(run, 239);
    if (B(99) > 80) Region(run, 200);
    // The winter months wrap round the year end, hence the "or": months 11, 12, 1 and 2 pass.
    if (gScenario.month >= 11 || gScenario.month <= 2) {
        JungleFields(1);
        Season(2);
    }
    // A nested ladder: each level is tried only after the one before it succeeded, and a failed
    // draw leaves the level already reached. October and November 1950 stop at villages, so within
    // the northern period a town can come up only in December.
    if (B(99) > 60) {
        Urb(4);
        Name(north ? "North Korea - Villages" : "Korea - Villages");
        if (B(99) > 70 && !Within(10, 1950, 11, 1950)) {
            Urb(5);
            Name(north ? "North Korea - Town" : "Korea - Town");
            if (B(99) > 70) {
                // The city goes back to region 209 whatever the draws above chose, so the urban
                // urbanisation is not paired with one of the other regions.
                Region(run, 209);
                Urb(B(2) + 7);
                Name(north ? "North Korea - Urban" : "Korea - Urban");
                if (InMonth(9, 1950) && B(99) > 33) Name("Pyongyang City, N. Korea");
            }
        }
    }
    // Runs after the ladder and replaces its result, region, urbanisation and name alike, in these
    // two months.
    if ((InMonth(9, 1950) || InMonth(3, 1951)) && B(99) > 25) {
        Region(run, 209);
        Urb(B(3) + 7);
        Name("Seoul City, Korea");
    }
    // The region was set to 209 or a later pick above, so the result comes down to whether China
    // is in the pair. For other pairs, false lets the later rules run, and they may replace Korea.
    return china && run.region >= 0;
}

void AustriaRule(LocationRunRec& run) {
    ResetLocationState();
    JungleFields(1);
    // An empty name means the region's own name is shown, which is what remains if no step below
    // names the place.
    Name("");
    Alt(0);
    WinterMonths();
    Region(run, 231);
    RailwayChance();
    // One draw is split into bands, so exactly one branch runs: 0 to 39 keeps region 231 and tries
    // the ladder, 40 to 59 gives 66, 60 to 69 gives 63, 70 to 89 gives 235 or 239, and the rest
    // gives 38.
    const int r = B(99);
    if (r < 40) {
        CountryLadder(run, "Austria", 50, 50, 50, 2, 7);
    } else if (r < 60) {
        Named(run, 66, "Austria");
        Damage(255);
        if (B(99) < 70) Urb(3);
    } else if (r < 70) {
        Named(run, 63, "Austria");
    } else if (r < 90) {
        Named(run, 235, "Austria");
        // A low draw keeps region 235 and adds urbanisation; otherwise the place moves to the
        // mountains of 239 with no urbanisation request of its own.
        if (B(99) < 40)
            Urb(3);
        else
            Named(run, 239, "Austria - Tyrol");
    } else {
        Named(run, 38, "Austria - Danube Basin");
    }
}

void SwitzerlandRule(LocationRunRec& run) {
    ResetLocationState();
    JungleFields(1);
    Name("");
    Pct(0);
    Alt(0);
    WinterMonths();
    Damage(255);
    // The same banding as for Austria, with other regions. A draw of 65, for example, lands on the
    // farmland of 63, which then has its own separate chance of a town.
    const int r = B(99);
    Name("Switzerland");
    if (r < 40) {
        Region(run, 66);
        CountryLadder(run, "Switzerland", 50, 60, 80, 2, 7);
    } else if (r < 60) {
        Named(run, 231, "Switzerland");
        if (B(99) < 70) Urb(3);
    } else if (r < 70) {
        Named(run, 63, "Switzerland - Farmland");
        if (B(99) > 70) {
            Urb(5);
            Name("Switzerland (Town)");
        }
    } else if (r < 90) {
        Named(run, 239, "Switzerland - Alpine");
    } else {
        Named(run, 201, "Switzerland");
    }
}

// The ladder of China and Taiwan: villages, then a town unless the region is noTown, then a city
// unless the region is noCity.
void EastAsiaLadder(LocationRunRec& run, const char* country, int townAbove, int cityAbove,
                    int noTown, int noCity, int cityRange) {
    // One buffer serves all three levels and is overwritten at each, so Name has to keep a copy of
    // the text and not the pointer.
    char text[48];
    if (B(99) <= 50) return;
    Urb(4);
    std::snprintf(text, sizeof text, "%s - Villages", country);
    Name(text);
    // The region is compared as it stands after the caller's chain. With noTown 163 and noCity
    // 200, region 163 stops at villages, while region 200 can become a town but not a city.
    if (!(B(99) > townAbove && run.region != noTown)) return;
    Urb(5);
    std::snprintf(text, sizeof text, "%s - Town", country);
    Name(text);
    if (!(B(99) > cityAbove && run.region != noCity)) return;
    Urb(B(cityRange) + 7);
    std::snprintf(text, sizeof text, "%s - Urban", country);
    Name(text);
}

void ChinaRule(LocationRunRec& run) {
    run.region = ResetLocationState();
    Alt(0);
    RailwayChance();
    const int o = run.p.OpponentOf(14);
    // For these opponents the rule stops after the reset, Alt and the railway draw, and picks no
    // region, name or urbanisation itself.
    if (InList(o, {20, 23, 24, 43, 58, 72})) return;
    if (o == 19 && B(99) >= 26) return;
    if (Within(1, 1950, 12, 1953) && InList(o, {6, 7, 12, 13, 15, 20, 27, 30, 32})) return;
    // Against nation 18 the fight is in the mountains. The region set here also keeps the India
    // rule from running later, since that one asks for an undecided run.
    if (o == 18) {
        Pct(0);
        Urb(1);
        Damage(-1);
        Season(0);
        Name("");
        JungleFields(1);
        Arid(1);
        // October to March, again wrapping round the year end: the winter season replaces the arid
        // ground set just above, so the two are not requested together.
        if (gScenario.month >= 10 || gScenario.month <= 3) {
            Season(2);
            Arid(0);
        }
        Named(run, 59, "Himalayas");
        if (B(99) < 50) {
            Region(run, 239);
            Savannah(0);
        }
        return;
    }
    Urb(0);
    Damage(-1);
    Season(0);
    Name("");
    // Both draws are taken at once, r first, although the southern branch never reads r. A list of
    // queued draws needs a value for each, and moving either one shifts all the draws after it.
    const int r = B(99), s = B(99);
    if (s < 71 || o == 19) {
        JungleFields(1);
        if (r < 40) {
            Region(run, 13);
        } else if (r < 80) {
            Region(run, 106);
        } else if (r < 95) {
            Named(run, 63, "China - Farmland");
            if (B(99) > 70) {
                Urb(5);
                Name("China (Town)");
            }
        } else {
            WinterMonths();
            Named(run, 239, "China - Mountains");
        }
        // The ladder is for the two plain regions. The farmland and mountain picks already have
        // their own names, which a ladder step would overwrite.
        if (run.region == 13 || run.region == 106) CountryLadder(run, "China", 50, 60, 70, 3, 7);
        return;
    }
    JungleFields(0);
    Named(run, 116, "South China");
    // The urbanisation of 101 or 86 stays when a later step moves the region on, until the ladder
    // below replaces it.
    RegionChain(run, {{90, 101, 2}, {80, 94, -1}, {80, 200, -1}, {80, 86, 2}, {80, 163, -1}});
    EastAsiaLadder(run, "South China", 60, 70, 163, 200, 2);
}

void TaiwanRule(LocationRunRec& run) {
    run.region = ResetLocationState();
    Alt(0);
    RailwayChance();
    if (InList(run.p.OpponentOf(21), {20, 23, 24, 58, 72})) return;
    Urb(0);
    Damage(-1);
    Season(0);
    Name("Taiwan");
    JungleFields(0);
    Region(run, 116);
    // Same scheme as South China, but 163 brings its own urbanisation of 1 and region 200 is tried
    // last, so it wins over all the others.
    RegionChain(run, {{90, 101, 3}, {80, 94, -1}, {80, 86, 3}, {80, 163, 1}, {80, 200, -1}});
    EastAsiaLadder(run, "Taiwan", 60, 60, 163, 200, 2);
}

void AustraliaRule(LocationRunRec& run) {
    const int o = run.p.OpponentOf(15);
    // Leaves before the reset, so for these opponents a place chosen by an earlier rule, such as
    // China's for nation 14, stands untouched.
    if (InList(o, {4,  8,  14, 17, 19, 22, 23, 24, 25, 26, 40,
                   43, 52, 54, 62, 69, 70, 72, 75, 86, 88, 90}))
        return;
    // Region 0 is a placeholder that counts as a decided place. The Indonesian rule runs later for
    // this pair, resets the requests and sets a region in each of its branches.
    if (o == 71) { // the Indonesian rule decides
        Region(run, 0);
        Alt(0);
        Pct(0);
        return;
    }
    ResetLocationState();
    JungleFields(0);
    Urb(0);
    Season(0);
    Pct(0);
    Alt(0);
    Damage(255);
    if (InList(o, {41, 51, 55, 57, 60})) {
        JungleFields(1);
        Urb(2);
        Region(run, 18);
        RailwayChance();
    } else {
        RailwayChance(15);
        JungleFields(1);
        Arid(1);
        Region(run, 88);
        Urb(2);
        if (B(99) > 60) Region(run, 18);
        Name("Northern Australia");
        if (B(99) > 70) {
            Urb(5);
            Name("Northern Australia (Town)");
            if (B(99) > 70) {
                Urb(7);
                Name("Darwin, Australia");
            }
        }
        // Has to come before the outback step, which switches savannah, arid ground and season off
        // again for its own regions.
        SetSavannahSeasonFlags();
        if (B(99) > 70) {
            Region(run, B(99) > 60 ? 34 : 153);
            Arid(0);
            Savannah(0);
            Urb(1);
            Season(0);
            JungleFields(1);
            Name("Australian Outback");
        }
    }
    // Region 88 is tested first, so it takes no draw here. The outback regions get the lower
    // urbanisation 3, region 18 gets 5.
    if (run.region != 88 && B(99) > 90) Urb(run.region == 153 || run.region == 34 ? 3 : 5);
}

// The start shared by the Saharan rules of Libya, Chad, Algeria and Sudan.
void SaharaStart(const char* country) {
    // Sets no region: each caller chooses 3 itself and then lets its chain replace it.
    ResetLocationState();
    Urb(0);
    Damage(-1);
    Season(0);
    Alt(1);
    RailwayChance();
    JungleFields(1);
    Name(country);
}

void LibyaRule(LocationRunRec& run) {
    const int o = run.p.OpponentOf(40);
    SaharaStart("Libya");
    Region(run, 3);
    // The name Chad is given here and is not changed by the region chain below, which may still
    // move the battle to another desert region.
    if (o == 6 && B(99) > 20) {
        Name("Chad");
        if (B(99) > 50) Region(run, 72);
    }
    if (o == 1 && B(99) > 60) Named(run, 157, "Egyptian Border");
    RegionChain(run, {{90, 33, -1}, {80, 34, -1}, {80, 72, -1}, {80, 143, 1}});
    // The draw comes before the opponent test, so it is used up even against nation 6, which never
    // gets villages here.
    if (B(99) > 50 && o != 6) {
        Urb(4);
        // Settlements are not placed in region 72; the battle moves to 143 first.
        if (run.region == 72) Region(run, 143);
        Name("Libya - Villages");
        if (B(99) > 60) {
            Urb(5);
            Name("Libya - Town");
            if (B(99) > 60) {
                Urb(B(2) + 7);
                Name(B(9) > 4 ? "Libya - Sirte City" : "Libya - Benghazi City");
            }
        }
    }
    // Placed last so that within these months the war calendar replaces the Libyan region. The
    // picker keeps the requests already made, so Alt(0) must be set before it; outside the dates
    // the Libyan place stays.
    if (o == 89) {
        Alt(0);
        if (Within(10, 1978, 5, 1979)) run.region = PickTanzaniaLocation();
    }
}

void ChadRule(LocationRunRec& run) {
    const int o = run.p.OpponentOf(62);
    SaharaStart("Chad");
    if (o == 40 && B(99) > 20) Name("Libyan Border");
    Region(run, 3);
    RegionChain(run, {{90, 142, -1}, {80, 143, -1}, {80, 145, -1}, {80, 162, 1}});
    // As in the Libyan rule, nation 6 uses up the draw but stays in open desert. For a pair of
    // Libya and Chad this rule runs second, so its reset and choices are the ones that count.
    if (B(99) > 50 && o != 6) {
        Urb(4);
        Name("Chad - Villages");
        TownThenCity(run, 60, "Chad - Town", 60, "Chad - Urban", 2, 6);
    }
}

void AlgeriaRule(LocationRunRec& run) {
    const int o = run.p.OpponentOf(50);
    SaharaStart("Algeria");
    Region(run, 3);
    // If the draw fails for nation 6, control does not stop here: it falls through to the general
    // branch, so that opponent can also meet the ordinary Algerian places.
    if (o == 6 && B(99) > 20) {
        Named(run, 3, "Aller Plateau, Algeria");
        Urb(1);
    } else if (o == 62) {
        Named(run, 3, "Western Sahara");
        RegionChain(run, {{90, 142, -1},
                          {80, 143, -1},
                          {80, 145, -1},
                          {80, 162, -1},
                          {70, 33, -1},
                          {80, 174, -1}});
        Urb(1);
        if (B(99) > 80) {
            Name("Western Sahara - Villages");
            Urb(4);
        }
    } else {
        RegionChain(run, {{90, 142, -1}, {80, 143, -1}, {80, 145, -1}, {80, 174, 1}, {80, 162, 1}});
        CountryLadder(run, "Algeria", 60, 60, 60, 2, 6);
        // Comes after the ladder and overrides it: even a city already chosen gives way to the
        // mountains, with urbanisation back at 1.
        if (B(99) > 80) {
            Named(run, 72, "Atlas Mountains");
            Urb(1);
        }
    }
}

void SudanRule(LocationRunRec& run) {
    const int o = run.p.OpponentOf(67);
    SaharaStart("Sudan");
    if (o == 40 && B(99) > 20) Name("Libyan Border");
    Region(run, 3);
    RegionChain(run, {{90, 142, -1}, {80, 143, -1}, {80, 145, -1}});
    // Villages, town and city depend on this one draw and start from region 162. Otherwise the
    // place stays desert with urbanisation 0.
    if (B(99) > 80) {
        Named(run, 162, "Sudan - Villages");
        Urb(1);
        TownThenCity(run, 60, "Sudan - Town", 60, "Sudan - Urban", 2, 6);
    }
}

void KenyaRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(0);
    Urb(0);
    Damage(-1);
    Savannah(1);
    Season(96);
    Region(run, 39);
    JungleFields(1);
    Name("Kenya");
    // The border name outlasts the region draws that follow, except the last one, which renames
    // the place when it picks 240.
    if (run.p.OpponentOf(69) == 90 && B(99) > 20) {
        Name("Ugandan Border");
        if (B(99) > 50) Region(run, 46);
    }
    RailwayChance();
    if (B(99) > 90) Region(run, 19);
    if (B(99) > 80) Region(run, 176);
    if (B(99) > 80) Region(run, 183);
    if (B(99) > 80) {
        Named(run, 240, "Kenya - Villages");
        Urb(1);
    }
}

// The plains of Pakistan and India with their ladder, or the northern hills.
void SouthAsiaPlains(LocationRunRec& run, const char* country, int cityAbove, const char* city) {
    // Does no reset of its own, so the caller has to call ResetLocationState first, as the
    // Pakistan and India rules both do.
    char text[48];
    JungleFields(1);
    Name("");
    SetSavannahSeasonFlags();
    Alt(1);
    Named(run, 177, country);
    if (B(99) > 80) Region(run, 238);
    if (B(99) < 91) {
        // Region 238 gets no settlements. The draw is taken first, so it is used up in that case
        // too.
        if (B(99) > 50 && run.region != 238) {
            Urb(4);
            std::snprintf(text, sizeof text, "%s - Villages", country);
            Name(text);
            if (B(99) > 70) {
                Urb(5);
                std::snprintf(text, sizeof text, "%s - Town", country);
                Name(text);
                if (B(99) > cityAbove) {
                    // The city has its own region, so the plains region is replaced only at this
                    // last level.
                    Region(run, 15);
                    Urb(B(2) + 7);
                    Name(city);
                }
            }
        }
    } else {
        std::snprintf(text, sizeof text, "Northern %s", country);
        Named(run, 72, text);
        // The hills undo the savannah choice that SetSavannahSeasonFlags may have made above; this
        // has to stay after that call.
        Arid(1);
        Savannah(0);
    }
}

// Rule 40; true when it ends the choice.
bool PakistanRule(LocationRunRec& run) {
    run.region = ResetLocationState();
    RailwayChance();
    Alt(1);
    const int o = run.p.OpponentOf(25);
    // Against nation 18 a higher draw hands the battle over: either to East Pakistan in 1971, or,
    // with the region left as the reset gave it, to the India rule further on. A lower draw falls
    // through to Pakistan's own plains.
    if (o == 18 && B(99) > 60) {
        if (Within(1, 1971, 12, 1971) && B(99) > 80) {
            JungleFields(1);
            Name("");
            Region(run, 81);
            if (B(99) > 60) Region(run, 80);
            if (B(99) > 60) Region(run, 86);
            // Set after the railway chance, so 30 replaces a 60 that the draw may have given.
            Pct(30);
            Name("East Pakistan");
            Urb(4);
            // Ends the whole choice, because the India rule and the others after it must not
            // replace this place.
            return true;
        }
        JungleFields(1);
        SetSavannahSeasonFlags();
        Alt(1);
        return false;
    }
    if (InList(o, {88, 22, 26, 41, 43})) return false;
    SouthAsiaPlains(run, "Pakistan", 90, "Pakistan - Urban");
    return false;
}

void IndonesiaRule(LocationRunRec& run) {
    ResetLocationState();
    JungleFields(0);
    Name("");
    Alt(0);
    const int o = run.p.OpponentOf(71);
    // Through 1966 these opponents meet in Malaya or Borneo and nowhere in Indonesia itself.
    // Against nation 74 the Malaysian rule runs afterwards and replaces what is chosen here.
    if (InList(o, {7, 15, 18, 74}) && Within(1, 1946, 12, 1966)) {
        JungleFields(1);
        Pct(0);
        if (B(99) < 34) {
            Named(run, 74, "Malaya");
            Urb(B(99) > 60 ? 4 : 2);
        } else {
            Urb(1);
            Named(run, 73, "Borneo");
        }
    } else if (o == 15 && B(99) > 80) {
        JungleFields(1);
        Named(run, 219, "Timor");
        Urb(1);
    } else if (B(99) < 91) {
        Urb(2);
        Name("Indonesia");
        RailwayChance();
        Region(run, 116);
        // Five draws, the last to pass wins: passing for 101 and 81 alone gives 81, and passing
        // for none leaves 116.
        for (int r : {101, 83, 81, 238, 200})
            if (B(99) > 80) Region(run, r);
        CountryLadder(run, "Indonesia", 50, 70, 90, 2, 7, 81);
    } else {
        Named(run, 219, "Indonesia (Highlands)");
        Urb(1);
    }
}

// The Borneo choice reads the opponent of Malaysia.
void MalaysiaRule(LocationRunRec& run) {
    ResetLocationState();
    Name("");
    Urb(2);
    JungleFields(1);
    Alt(0);
    Name("Malaysia");
    RailwayChance();
    // Region 80 is the fallback. The later draws each replace it, so 200 beats 116 and 116 beats
    // the ones before it.
    Region(run, 80);
    if (B(99) > 50) Region(run, 78);
    if (B(99) > 70) Region(run, 93);
    if (B(99) > 90) Region(run, 238);
    if (B(99) > 55) Region(run, 116);
    if (B(99) > 80) Region(run, 200);
    const int o = run.p.OpponentOf(74);
    const bool borneo = (InList(o, {7, 15, 18, 74}) && Within(1, 1946, 12, 1966) && B(99) > 33) ||
                        (o == 74 && B(99) > 50);
    if (borneo) {
        Urb(1);
        Named(run, 73, "Borneo");
        // Returns before the ladder, which could otherwise put a Malaysian village or town name on
        // Borneo.
        return;
    }
    CountryLadder(run, "Malaysia", 60, 70, 70, 2, 7, 81);
}

void FinlandRule(LocationRunRec& run) {
    run.region = ResetLocationState();
    Alt(0);
    RailwayChance();
    WinterMonths(true);
    const int o = run.p.OpponentOf(65);
    // Stops with the reset state, the railway draw and the winter setting; no region is picked for
    // this opponent.
    if (o == 66) return;
    if (o == 29 && B(99) > 75) {
        Region(run, 7);
        return;
    }
    JungleFields(1);
    Name("");
    Region(run, 15);
    // Seven draws in turn, the last to pass wins. Region 19 is tried after them, and if chosen it
    // is kept free of villages by the test that follows.
    for (int r : {23, 24, 25, 22, 123, 124, 125})
        if (B(99) > 80) Region(run, r);
    if (B(99) > 80) Named(run, 19, "Finland");
    if (B(99) > 50 && run.region != 19) {
        Urb(4);
        Name("Finland - Villages");
        if (B(99) > 70) {
            Urb(5);
            Name("Finland - Town");
            if (B(99) > 90) {
                // The city of the south, or the region of the northern towns.
                if (B(99) < 56) {
                    Region(run, 15);
                    Urb(B(2) + 7);
                    Name("Finland - Urban");
                } else {
                    // Keeps the name and the urbanisation of the town set above; only the region
                    // changes.
                    Region(run, 141);
                }
            }
        }
    }
}

void CyprusTown(LocationRunRec& run, int townAbove) {
    // Villages are set before the draw, so they are what remains when the town fails.
    Urb(4);
    if (B(99) > townAbove) {
        Name("Cyprus - Town");
        Urb(5);
        if (B(99) > 50) Region(run, 217);
    }
}

void CyprusRule(LocationRunRec& run) {
    ResetLocationState();
    Pct(0);
    Alt(0);
    Name("Cyprus");
    Region(run, B(99) > 66 ? 221 : 104);
    Urb(3);
    JungleFields(1);
    if (B(99) < 67) {
        if (B(99) < 76) {
            // A fresh draw, not the one tested just above, so it can exceed 75 even though the
            // other was below 76.
            if (B(99) > 75) {
                Named(run, 63, "Cyprus - Farmland");
                Urb(3);
            }
        } else {
            Region(run, 225);
            if (B(99) > 50) Region(run, 239);
        }
    } else {
        Name("Cyprus - Villages");
        CyprusTown(run, 50);
    }
    SetSummerSavannahFlag();
}

void MarinesRule(LocationRunRec& run) {
    // No reset here: this nation is often paired with one whose rule has already run, and that
    // place must survive. Alt and the railway chance still apply to it; the region changes only
    // against nation 11.
    Alt(0);
    RailwayChance(15);
    if (run.p.OpponentOf(13) != 11) return;
    Urb(0);
    Region(run, 7);
    if (B(99) > 50) Named(run, 8, "Kamchatka");
    if (B(99) > 85) Named(run, 53, "The Baltic");
    // October to December 1962 replaces whichever northern region was drawn, and skips the winter
    // setting that the others get.
    if (Within(10, 1962, 12, 1962)) {
        Region(run, 65);
        JungleFields(1);
        Name("Cuba");
    } else {
        WinterMonths();
    }
}

// Greece or Turkey: the country's region, its hills and the Mediterranean ladder.
void AegeanCountry(LocationRunRec& run, int region, int altRegion, const char* country,
                   const char* hills) {
    char villages[48], town[48], urban[48];
    SetSummerSavannahFlag();
    // The region and hills draws come before the ladder, which may then rename the place to a
    // village, town or city.
    Region(run, B(99) > 80 ? altRegion : region);
    Name(country);
    if (B(99) > 80) Named(run, 239, hills);
    std::snprintf(villages, sizeof villages, "%s - Villages", country);
    std::snprintf(town, sizeof town, "%s - Town", country);
    std::snprintf(urban, sizeof urban, "%s - Urban", country);
    MediterraneanLadder(run, villages, town, urban);
}

// Rule 46; true when it ends the choice.
bool TurkeyRule(LocationRunRec& run) {
    const int o = run.p.OpponentOf(32);
    // Ends before the reset, because the Cyprus rule has just run for this pair and its place must
    // stand.
    if (o == 47) return true;
    run.region = ResetLocationState();
    RailwayChance();
    if (o == 31) {
        if (B(99) < 51) {
            // Another fresh draw. If it fails, the region is still the one from the reset, and the
            // test for a negative region below sends the battle to Turkey. Against nation 31 the
            // outcome is thus Cyprus, Greece or Turkey.
            if (B(99) > 40) {
                SetSummerSavannahFlag();
                Named(run, 104, "Cyprus");
                Urb(3);
                JungleFields(1);
                if (B(99) < 67) {
                    if (B(99) > 75) Region(run, 225);
                } else {
                    Urb(4);
                    if (B(99) > 66) {
                        Name("Cyprus - Town");
                        Urb(5);
                        if (B(99) > 50) Region(run, 217);
                    }
                }
            }
        } else {
            AegeanCountry(run, 107, 224, "Greece", "Northern Greece");
        }
    }
    // A negative region means none of the branches above picked a place.
    if (run.region < 0) {
        Alt(1);
        AegeanCountry(run, 67, 38, "Turkey", "Turkey (Hills)");
        Alt(1);
    }
    return false;
}

void JapanRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(0);
    RailwayChance();
    const int o = run.p.OpponentOf(5);
    if (o == 11) {
        JungleFields(1);
        Region(run, 10);
        Urb(0);
        // Winter settings are made for the Kuriles alone; the mainland branch tries its villages
        // and town instead.
        if (B(99) < 71) {
            Region(run, 14);
            if (B(99) > 50) Name("Northern Japan");
            Urb(3);
            if (B(99) > 60) {
                Urb(4);
                if (B(99) > 60) {
                    Urb(5);
                    Name("Japan - Town");
                }
            }
        } else {
            Named(run, 8, "Kuriles");
            WinterMonths();
        }
        return;
    }
    // The China rule has already run for this pair; the reset at the top discards its requests and
    // the island regions replace its region.
    if (o == 14) {
        Pct(0);
        Region(run, 219);
        if (B(99) > 60) Region(run, 11);
        if (B(99) > 60) Region(run, 10);
        Urb(0);
        Name("An East China Sea Island");
        return;
    }
    Region(run, 10);
    Urb(3);
    if (B(99) > 50) Named(run, 11, "Japan");
    WinterMonths();
    JungleFields(1);
    if (B(99) > 80) {
        Named(run, 14, "Japan");
        Urb(2);
    }
    Urb(3);
    if (B(99) > 60) {
        Urb(4);
        if (B(99) > 50) {
            Urb(5);
            Name("Japan - Town");
            if (B(99) > 60) {
                Urb(8);
                Name("Japan - City");
            }
        }
    }
}

void IraqTownLadder(LocationRunRec& run) {
    // Each failed draw returns with the name and region the caller had set, so callers name the
    // country before they call this.
    if (B(99) <= 80) return;
    Named(run, 192, "Iraq - Town");
    Urb(5);
    if (B(99) <= 75) return;
    // When this draw fails, the city stays in the town's region 192.
    if (B(99) > 50) Region(run, 71);
    Urb(B(3) + 7);
    Name("Iraq - Urban");
}

void IraqAgainstIran(LocationRunRec& run) {
    const int16_t r = PickIranIraqLocation();
    // Zero means the month is outside the war and nothing was changed, so the general choice below
    // takes over. Inside the war the calendar's region, name and requests are final for this
    // function.
    if (r != 0) {
        Region(run, r);
        return;
    }
    RailwayChance();
    if (B(99) < 51) {
        Name("Iraq");
        // A second chance on top of the one above, so this branch ends with percent 60 more often
        // than the other.
        RailwayChance();
        IraqTownLadder(run);
        return;
    }
    Name("Iran");
    if (B(99) > 80) Name("Iraq");
    // Unlike the Iraq town ladder, the town and the urban step each have their own chance.
    if (B(99) > 70) {
        Region(run, 192);
        Urb(5);
        Name(B(99) > 80 ? "Iraq - Town" : "Iran - Town");
    }
    // Independent of the town step and able to override it, name included. If the town failed and
    // the region draw here fails too, the desert region picked by the caller remains.
    if (B(99) > 66) {
        if (B(99) > 50) Region(run, 71);
        Urb(B(3) + 7);
        Name(B(99) > 80 ? "Iraq - Urban" : "Iran - Urban");
    }
}

void IraqGulfWars(LocationRunRec& run, int o) {
    // The caller admits 8/1990 to 1/2020, so this branch is the time from March 1991 on, with that
    // month treated apart.
    if (!Within(8, 1990, 2, 1991)) {
        Name("Iraq");
        Pct(0);
        if (InMonth(3, 1991)) {
            if (B(99) < 51) {
                Name("Southern Iraq");
            } else {
                Region(run, 71);
                Urb(B(3) + 7);
                Name("Basra City, Iraq");
            }
        } else {
            IraqTownLadder(run);
        }
        // Applies after either path, so it can turn even Basra into open northern country with
        // urbanisation 0.
        if (B(99) > 80) {
            Named(run, 59, "Northern Iraq");
            Urb(0);
        }
        return;
    }
    Pct(0);
    // Clears the desert flags for Kuwait. The three dated blocks below cover different months, so
    // at most one of them applies; in the months between them the name Kuwait and the caller's
    // region stay.
    Arid(0);
    Savannah(0);
    Name("Kuwait");
    if (o == 16 && InMonth(8, 1990)) {
        Urb(4);
        if (B(99) < 51) {
            if (B(99) > 50) {
                Urb(5);
                Name("Kuwait (Urban)");
                if (B(99) > 50) Name("Al Jahra, Kuwait");
            }
        } else {
            Region(run, 71);
            Urb(B(3) + 7);
            Name("Kuwait City");
            if (B(99) > 50) Name("Dasman Palace, Kuwait City");
        }
    }
    if ((o == 13 || o == 16) && InMonth(2, 1991) && B(99) > 50) {
        Region(run, 71);
        Urb(B(3) + 7);
        Name("Kuwait City");
    }
    if (((o == 12 || o == 13) && InMonth(1, 1991) && B(99) > 50) ||
        (o == 64 && InMonth(1, 1991) && B(99) > 20)) {
        Region(run, 71);
        Urb(5);
        Name("Al Khafji, Saudi Arabia");
    }
}

void IraqSinceTheInvasion(LocationRunRec& run, int o) {
    // Picks the place afresh, so what the earlier stages chose for the same battle is discarded.
    run.region = PickDesertRegion(0);
    Name("Iraq");
    RailwayChance();
    Urb(2);
    if (B(99) < 70) Urb(3);
    if (B(99) > 30) {
        Urb(4);
        Name("Iraq - Urban");
        if (B(99) > 50) {
            Urb(5);
            Name("Iraq - Town");
            if (B(99) > 66) {
                Urb(B(3) + 7);
                Name("Iraq - City");
            }
        }
    }
    if (!((o == 12 || o == 13) && Within(7, 2003, 12, 2020))) return;
    // True only if the first ladder stopped at 2 or 3. A battle that already got 4 or more keeps
    // its name, and the others get a second ladder of their own.
    if (!(gUrbanisationRequest < 4 && B(99) < 88)) return;
    Urb(4);
    Name("Sunni Triangle, Iraq");
    if (B(99) <= 40) return;
    Urb(5);
    Name("Iraq - Town");
    if (B(99) <= 50) return;
    Urb(B(3) + 6);
    Name("Iraq - City");
    if (B(99) <= 50) return;
    static constexpr const char* kCities[9] = {"Baghdad City", "Baghdad City - Airport Area",
                                               "Ramadi City",  "Fallujah City",
                                               "Samarra City", "Tikrit City",
                                               "Balad City",   "Karbala City",
                                               "Fallujah City"};
    // The draw has to lie in 1 to 9 because the index is c - 1. Fallujah fills two of the nine
    // entries and so comes up twice as often as another name.
    const int c = O(9);
    Name(kCities[c - 1]);
    // The first two entries are both Baghdad, and they alone get the higher urbanisation base of 9
    // in place of 6.
    if (c <= 2) Urb(B(3) + 9);
}

// Three stages run in order on one battle, and a later one overrides an earlier one. With nation
// 12 in 2004 the Gulf stage runs first, and the stage since 2003 then replaces its region and
// name.
void IraqRule(LocationRunRec& run) {
    const int o = run.p.OpponentOf(17);
    Urb(0);
    run.region = PickDesertRegion(0);
    Alt(1);
    Name("Middle East");
    if (InList(o, {17, 32, 11})) {
        RailwayChance();
        Name("Iraq");
        if (B(99) > 80) Named(run, 59, "Northern Iraq");
        IraqTownLadder(run);
    } else if (o == 10) {
        IraqAgainstIran(run);
    }
    if (InList(o, {6, 7, 12, 13, 16, 64}) && Within(8, 1990, 1, 2020)) IraqGulfWars(run, o);
    if (Within(3, 2003, 12, 2020)) IraqSinceTheInvasion(run, o);
}

void ArabDesertRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(1);
    Urb(0);
    if (B(99) < 71) {
        Region(run, 32);
        // Each passing draw replaces the region: draws of 60, 10, 80 and 20 give 3 and then 151,
        // which stays.
        for (int r : {3, 34, 151, 33})
            if (B(99) > 50) Region(run, r);
    } else {
        run.region = PickDesertRegion(0);
    }
    Name("Middle East");
    if (B(99) > 85) {
        Urb(5);
        if (B(99) > 70) Urb(7);
    }
}

void YemenRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(1);
    Name("Yemen");
    run.region = PickDesertRegion(0);
    // Replaces the desert region with 72 but leaves the requests that PickDesertRegion made.
    if (B(99) > 66) Region(run, 72);
    if (B(99) > 80) {
        Urb(4);
        Name("Yemen - Urban");
    }
}

void UkraineRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(0);
    Name("Ukraine");
    if (B(99) < 20) Pct(90);
    FrozenInDeepWinter();
    const int k = B(99);
    UkraineLadder(run, k,
                  {"Ukraine", nullptr, "Ukraine (Villages)", "Ukraine (Town)", "Ukraine (City)",
                   nullptr, nullptr, nullptr, nullptr});
}

void EasternEuropeRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(0);
    if (B(99) < 15) Pct(70);
    // The name covers all the regions drawn after it, so the header stays the same whichever of
    // 51, 1, 231 or 19 is chosen.
    Named(run, 51, "Eastern Europe");
    if (B(99) > 70) Region(run, 1);
    if (B(99) > 70) Region(run, 231);
    if (B(99) > 80) Region(run, 19);
    if (B(99) > 50) {
        Urb(4);
        TownThenCity(run, 70, "Eastern Europe - Town", 70, "Eastern Europe - City", 2, 7);
    }
}

void ItalyRule(LocationRunRec& run) {
    // A decided place keeps its requests, as a reset would wipe them. It still goes through the
    // railway draw below, then the function leaves.
    if (run.Undecided()) ResetLocationState();
    RailwayChance();
    if (!run.Undecided()) return;
    SetSummerSavannahFlag();
    Alt(0);
    Region(run, B(99) > 80 ? 224 : 221);
    Name("Italy");
    if (B(99) > 80) Named(run, 239, "Northern Italy");
    MediterraneanLadder(run, "Italy - Villages", "Italy - Town", "Italy - Urban");
}

void EthiopiaRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(1);
    // Discards the region of any earlier rule. If both draws below fail, the result stays negative
    // and the caller of the rules keeps the region it found in the table.
    run.region = -1;
    if (B(99) > 80) Named(run, 161, "Ethiopia");
    if (B(99) > 50) Named(run, 72, "Ethiopia");
    if (B(99) > 80) Urb(4);
}

void ThailandRule(LocationRunRec& run) {
    ResetLocationState();
    Name("SE Asia");
    JungleFields(0);
    Alt(0);
    Pct(0);
    if (B(99) < 51) {
        run.region = AsianRegionChain(80);
        ThreeStepLadder(
            run, {60, 60, 70, "SE Asia - Villages", "SE Asia - Town", "SE Asia - City", 2, 7, 88});
    } else {
        Named(run, 219, "SE Asia (Highlands)");
    }
}

void PragueSpringRule(LocationRunRec& run) {
    Alt(0);
    // Only Alt applies outside 1968 or against other opponents; the Eastern Europe place chosen
    // earlier then stands.
    if (!(Within(1, 1968, 12, 1968) && InList(run.p.OpponentOf(37), {11, 2, 87}))) return;
    ResetLocationState();
    Region(run, 16);
    if (B(99) > 50) Region(run, 19);
    if (B(99) > 50) Region(run, 239);
    if (B(99) > 50) Region(run, 51);
    Pct(10);
    if (B(99) < 30) Urb(3);
    Name("Czechoslovakia");
    // A second chance at urbanisation when the draw for 3 above failed. Draws of 50 and 20 reach
    // this block, then 60, 30 and 45 give villages, then a town, and stop short of the city.
    if (B(99) < 30 && gUrbanisationRequest == 0) {
        Urb(3);
        if (B(100) < 70) {
            Urb(4);
            Name("Czechoslovakia (Villages)");
            if (B(100) < 40) {
                Urb(5);
                Name("Czechoslovakia (Town)");
                if (B(100) < 40) {
                    Urb(8);
                    Name("Czechoslovakia (City)");
                }
            }
        }
    }
}

} // namespace

// The order is part of the rules. When both nations have a rule, the later one usually resets the
// requests and replaces the place, so moving a line changes which country wins. The rules guarded
// by Undecided fill in only when nothing has been chosen, and three rules can end the run early.
void RunLaterLocationRules(LocationRunRec& run) {
    const PairRec& p = run.p;
    if ((p.HasAny({19, 20}) || (p.Has(14) && Within(1, 1950, 12, 1953))) && KoreaRule(run)) return;
    if (p.Has(46)) AustriaRule(run);
    if (p.Has(53)) SwitzerlandRule(run);
    if (p.Has(14)) ChinaRule(run);
    if (p.Has(21)) TaiwanRule(run);
    if (p.Has(15)) AustraliaRule(run);
    if (p.Has(40)) LibyaRule(run);
    if (p.Has(62)) ChadRule(run);
    if (p.Has(50)) AlgeriaRule(run);
    if (p.Has(67)) SudanRule(run);
    if (p.Has(69)) KenyaRule(run);
    if (p.Has(25) && PakistanRule(run)) return;
    if (p.Has(71)) IndonesiaRule(run);
    if (p.Has(74)) MalaysiaRule(run);
    if (p.Has(65)) FinlandRule(run);
    if (p.Has(47)) CyprusRule(run);
    if (p.Has(13)) MarinesRule(run);
    if (p.Has(32) && TurkeyRule(run)) return;
    if (p.Has(5)) JapanRule(run);
    if (p.Has(17)) IraqRule(run);
    if (p.HasAny({64, 16, 1, 3, 40}) && run.Undecided()) ArabDesertRule(run);
    if (p.HasAny({77, 76})) YemenRule(run);
    if (p.Has(79) && run.Undecided()) UkraineRule(run);
    // Runs after the China and Pakistan rules on purpose: the Himalayas or the Pakistani plains
    // stand if chosen, and India's own plains are used otherwise.
    if (p.Has(18) && run.Undecided()) {
        run.region = ResetLocationState();
        SouthAsiaPlains(run, "India", 70, "India - City");
    }
    if (p.HasAny({51, 2, 37, 38, 39, 87, 36}) && run.Undecided()) EasternEuropeRule(run);
    if (p.Has(34)) ItalyRule(run);
    // Gives up any region chosen so far, so the battle stays in the region the caller found, with
    // Alt set to 1.
    if (p.Has(78)) {
        ResetLocationState();
        Alt(1);
        run.region = -1;
    }
    if (p.Has(63)) EthiopiaRule(run);
    if (p.Has(54)) ThailandRule(run);
    // The draw is last in the condition, so it is taken only for a pair that passes the other
    // tests. If it fails, the run stays undecided.
    if (p.Has(80) && run.Undecided() && InList(p.OpponentOf(80), {6, 7, 11, 12, 13, 44}) &&
        B(99) > 60) {
        run.region = PickBalkansLocation();
        Alt(0);
    }
    // Has to follow the Eastern Europe rule, which also covers nation 37, so that the 1968 place
    // replaces the general one.
    if (p.Has(37)) PragueSpringRule(run);
}

} // namespace location_notation
