// The regional location pickers the location rules share (see battle_location.h): the places of
// north and south Germany, France, Russia and the Balkans, and the desert region of the Middle
// East. Each starts from the reset of the location state, so what a rule set before the call
// is gone.
#include "frontend/battle_location.h"

#include "frontend/battle_location_notation.h"

#include <initializer_list>

#include "gamedata/game_state.h"
#include "maps/building_tiles.h"
#include "shell/random.h"

namespace {

// Picks a map region number for a battle by chance, leaving the place name, urbanisation, damage
// and generator settings in shared globals as it goes. The German, French, Russian and Balkan
// pickers first reset those globals, then choose a countryside region from weighted bands, and a
// later draw may turn the result into villages, a town or a city. Later steps overwrite earlier
// ones, so the last name and urbanisation set are what count. Draws may come from a queue, so the
// number and order of draws matter, even of those whose value is dropped.
constexpr int NATION_RUSSIA = 11;

using namespace location_notation;

// The common start of the German and French pickers: true when a battle with Russia after 1991
// goes to the Russian picker instead.
bool HandsOverToRussia(int year, int n0, int n1) {
    // The reset runs whether or not the answer is true, so callers must make their own settings
    // after this call. PickRussiaLocation resets once more when it takes over.
    ResetLocationState();
    Urb(0);
    gMapDamageRequest = -1;
    // Years count from 1900, so 92, the year 1992, is the first that can hand over. One Russian
    // side is enough, in either position.
    return year > 91 && (n0 == NATION_RUSSIA || n1 == NATION_RUSSIA);
}

} // namespace

// Chooses a desert region and asks for the alternative building tiles. It does not call
// ResetLocationState, so other location settings made before the call remain.
int16_t PickDesertRegion(uint8_t notArid) {
    gAltBuildingTiles = 1;
    int16_t region = 12;
    // Six separate draws, each succeeding for 67 to 98, about one time in three. A later success
    // replaces an earlier one, so the order is a weighting: 71 wins whenever its draw succeeds,
    // while 12 survives only if all six fail, about one time in ten.
    for (int16_t r : {33, 195, 32, 190, 192, 71})
        if (B(99) > 66) region = r;
    // The argument is inverted: zero asks for arid ground, and any other value leaves gArid as it
    // was.
    if (notArid == 0) gArid = 1;
    return region;
}

// Tosses between the two German pickers after the Russian check. The chosen picker resets the
// state and makes its own draws again, so nothing but the choice carries over.
int32_t PickGermanyLocation(int32_t year, int32_t month, int32_t n0, int32_t n1) {
    if (HandsOverToRussia(year, n0, n1)) return PickRussiaLocation(year, month, n0, n1);
    const int a = O(100);
    // The value is dropped, but the draw still takes an entry from the queue or a random number;
    // without it the following draws would shift by one.
    O(100);
    return a < 50 ? PickSouthGermanyLocation(year, month, n0, n1)
                  : PickNorthGermanyLocation(year, month, n0, n1);
}

// Works in two stages: a picks a countryside region, then about one battle in three is made
// built-up, which can replace the name, urbanisation and region of the first stage.
int32_t PickNorthGermanyLocation(int32_t year, int32_t month, int32_t n0, int32_t n1) {
    // Both draws come before the Russian check, so a battle that is handed over has already used
    // two draws here.
    const int a = O(100);
    O(100);
    if (HandsOverToRussia(year, n0, n1)) return PickRussiaLocation(year, month, n0, n1);
    // Values of a from 90 to 100 match no band below and keep region 9 without a name from this
    // stage.
    int32_t region = 9;
    if (B(99) < 20) SetGeneratorPercent(90);
    if (a < 50) {
        region = 38;
        if (B(99) < 20) {
            Name("Soltau");
            SetGeneratorPercent(40);
        }
    } else if (a < 60) {
        region = 9;
        Name("Koenigslutter");
        if (B(99) < 20) Name("Bad Pyrmont");
    } else if (a < 70) {
        region = 227;
        Name("Teutoburger Wald");
        if (B(99) < 30) {
            // Seesen lies in 237 for draws 51 to 98 and in 236 for 0 to 50, a nearly even split.
            region = B(99) > 50 ? 237 : 236;
            Name("Seesen");
        }
    } else if (a < 75) {
        region = 230;
        Name("Osnabrueck");
    } else if (a < 80) {
        region = 16;
        Name("Vogelsang");
        gMapDamageRequest = 255;
        if (B(99) < 80) Urb(3);
        if (B(99) < 50) Name("Detmold");
    } else if (a < 85) {
        region = 63;
        Name("Hildesheim");
    } else if (a < 90) {
        region = 35;
        Name("Weserbergland");
    }
    // True for 1 to 32. Of those maps, 80 in 100 go on to villages or a town and the rest become a
    // city. Within the 80, a draw below 60 means villages with urbanisation 4, otherwise a town
    // with 5.
    if (O(100) < 33) {
        if (O(100) < 81) {
            if (O(100) < 60) {
                Urb(4);
                const int c = O(100);
                if (c < 20)
                    Name("Vechta");
                else if (c < 30)
                    Name("Padereborn");
                else if (c < 40)
                    Name("Diepholz");
                else if (c < 50)
                    Name("Recklinghausen");
                else if (c < 60) {
                    Name("Rheine");
                    SetGeneratorPercent(40);
                } else if (c < 70)
                    Name("Stadthagen");
                else if (c < 80) {
                    region = 57;
                    SetGeneratorPercent(40);
                    Name("Ruhr");
                    if (B(99) < 40) {
                        Name("Ruhr (Town)");
                        Urb(5);
                    }
                } else if (c < 91) {
                    region = 186;
                    Name("Osnabrueck");
                } else
                    Name("Germany (Villages)");
            } else {
                Urb(5);
                const int c = O(100);
                Name("Germany (Town)");
                if (c < 20)
                    Name("Solthau");
                else if (c < 40)
                    Name("Braunschweig");
                else if (c < 60)
                    Name("Lueneburg");
                else if (c < 80)
                    Name("Diepholz");
                else {
                    region = 199;
                    Name("Osnabrueck");
                }
            }
        } else {
            const int c = O(100);
            // Gives 6 to 8. The two larger cities further down replace it with B(5) + 9, which is
            // 9 to 13.
            Urb(B(3) + 6);
            Name("");
            // Drops the countryside region of the first stage, unlike the villages and towns,
            // which keep it unless their own branch sets another.
            region = 38;
            if (c < 20) {
                Name("Muenster");
                if (B(99) < 55) Name("Bad Nenndorf");
            } else if (c < 40)
                Name("Hameln");
            else if (c < 60) {
                Name("Paderborn");
                if (B(99) < 55) Name("Bielefeld");
            } else if (c < 80) {
                Name("Braunschweig");
                if (B(99) < 55) {
                    Name("Hamm");
                    // Only draws 76 to 98 shrink Hamm from a city to town urbanisation; its name
                    // and region stay.
                    if (B(99) > 75) Urb(5);
                }
            } else if (c < 90) {
                region = 9;
                Name("Unna");
                Urb(B(5) + 9);
            } else if (c < 95) {
                region = 9;
                SetGeneratorPercent(40);
                Name("Dortmund");
                Urb(B(5) + 9);
                if (B(99) < 50) Name("Hannover");
            } else
                Name("Germany (City)");
        }
    }
    return region;
}

// Has the same two stages as the northern picker, but its city branch keeps the countryside region
// except for the Munich group.
int32_t PickSouthGermanyLocation(int32_t year, int32_t month, int32_t n0, int32_t n1) {
    const int a = O(100);
    // Drawn here but not used until the town table near the end, so it must stay in this place to
    // keep the order of draws.
    const int b = O(100);
    if (HandsOverToRussia(year, n0, n1)) return PickRussiaLocation(year, month, n0, n1);
    if (B(99) < 20) SetGeneratorPercent(80);
    int32_t region = 9;
    if (a < 20) {
        region = 38;
        Name("Alsfeld");
    } else if (a < 30) {
        region = 63;
        Name("Steinau");
    } else if (a < 40) {
        region = 35;
        Name("Huenfeld");
    } else if (a < 50) {
        region = 227;
        Name("Gelnhausen");
    } else if (a < 60) {
        region = 66;
        Name("Bad Homburg");
        if (B(99) < 70) Urb(3);
    } else if (a < 80) {
        region = 63;
        Name("Fulda Gap");
    } else if (a < 90) {
        region = 235;
        Name("Bavaria");
        // The same draw decides two things: 0 to 39 keeps region 235 and adds urbanisation 3,
        // while 40 to 98 moves to 239 without it.
        if (B(99) < 40)
            Urb(3);
        else
            region = 239;
    } else if (a < 95) {
        region = 38;
        Name("Southern Germany");
    } else {
        region = 9;
        Name("Hof Gap");
        if (B(99) < 70) Urb(3);
    }
    if (O(100) < 33) {
        if (O(100) < 81) {
            if (O(100) < 60) {
                Urb(4);
                Name("Germany (Urban)");
            } else {
                Urb(5);
                Name("Germany (Town)");
                static const char* const kTowns[8] = {"Hilders",   "Bayreuth",     "Steinau",
                                                      "Pforzheim", "Bischofsheim", "Bad Kreuznach",
                                                      "Heilbronn", "Ramstein"};
                // Each ten values of b select one town: b = 45 gives index 4, Bischofsheim. Values
                // 70 to 80 all give index 7, Ramstein, with its own generator percent, and 81 to
                // 100 keep the general town name.
                if (b < 81) {
                    Name(kTowns[b < 70 ? b / 10 : 7]);
                    if (b >= 70) SetGeneratorPercent(40);
                }
            }
        } else {
            gMapDamageRequest = 0;
            Urb(B(3) + 6);
            Name("");
            const int c = O(100);
            if (c < 10) {
                Name("Fulda");
                Urb(B(2) + 6);
                SetGeneratorPercent(40);
            } else if (c < 20)
                Name("Hanau");
            else if (c < 30)
                Name("Giessen");
            else if (c < 60)
                Name("Wetzlar");
            else if (c < 70) {
                Name("Offenbach");
                SetGeneratorPercent(45);
            } else if (c < 80)
                Name("Darmstadt");
            else if (c < 90)
                Name("Wiesbaden");
            else if (c < 95) {
                region = 38;
                Name("Munich");
                Urb(B(5) + 9);
                // Renames Munich's map only; region 38 and the urbanisation of 9 to 13 stay for
                // Frankfurt and Karlsruhe too.
                if (B(99) < 12) {
                    Name("Frankfurt am Main");
                    if (B(99) < 50) Name("Karlsruhe");
                }
            }
        }
    }
    return region;
}

int32_t PickFranceLocation(int32_t year, int32_t month, int32_t n0, int32_t n1) {
    const int a = O(100);
    O(100);
    if (HandsOverToRussia(year, n0, n1)) return PickRussiaLocation(year, month, n0, n1);
    int32_t region = 9;
    if (B(99) < 20) SetGeneratorPercent(90);
    // One slice of the draw a: the band applies when a is less than below and no earlier band took
    // it. The town flag permits urbanisation 3.
    struct Band {
        int below, region;
        const char* name;
        bool town;
    };
    // Bounds must rise, since the first match wins: a = 33 passes 15 and 25 and stops at 40,
    // Colmar. The last bound is 101 so that a draw of 100 still finds a band.
    static constexpr Band kBands[] = {
        {15, 38, "Mulhouse", false},
        {25, 63, "Starsbourg", false},
        {40, 35, "Colmar", false},
        {50, 227, "Rethel", false},
        {60, 66, "Selestat", true},
        {70, 63, "Montcornet", false},
        {75, 63, "Franco-German Border", false},
        {95, 235, "Alsace-Lorraine", true},
        {101, 9, "Sissone", true},
    };
    for (const Band& band : kBands) {
        if (a >= band.below) continue;
        region = band.region;
        Name(band.name);
        if (band.region == 66) gMapDamageRequest = 255;
        // The draw is made only for bands with the town flag, so the number of draws used depends
        // on the band.
        if (band.town && B(99) < 70) Urb(3);
        break;
    }
    if (O(100) < 25) {
        // Drawn before the kind of place is known. Villages and towns overwrite it with 4 or 5, so
        // the 6 to 8 lasts only for the cities.
        Urb(B(3) + 6);
        if (O(100) < 81) {
            if (O(100) < 60) {
                Urb(4);
                Name("France (Urban)");
            } else {
                Urb(5);
                Name("France (Town)");
            }
        } else {
            gMapDamageRequest = 0;
            Name("");
            const int c = O(100);
            if (c < 30)
                Name("Freiburg");
            else if (c < 90)
                Name("France - Urban");
            else if (c < 95) {
                region = 38;
                Name("Reims");
                Urb(B(5) + 9);
                if (B(99) < 50) Name("France City");
            }
        }
    }
    return region;
}

// Ignores its arguments, which only match the other pickers' signature; the month is read from
// gScenario instead.
int32_t PickRussiaLocation(int32_t, int32_t, int32_t, int32_t) {
    ResetLocationState();
    Urb(0);
    gMapDamageRequest = -1;
    if (gScenario.month == 1 || gScenario.month == 2) gFrozenRiverRequest = 1;
    O(100);
    O(100);
    int32_t region = 36;
    if (B(99) < 90) {
        // r runs from 0 to 114 and the first bound above it wins: r = 62 gives region 182. Region
        // 36 stands at both ends of the table, so it gets 27 of the 115 values.
        const int r = B(115);
        static constexpr int kBands[][2] = {{15, 36},   {25, 39},   {30, 37},  {35, 40},  {40, 41},
                                            {45, 44},   {50, 45},   {55, 170}, {60, 176}, {65, 182},
                                            {70, 183},  {75, 186},  {80, 187}, {85, 193}, {95, 205},
                                            {100, 127}, {103, 239}, {115, 36}};
        for (const auto& band : kBands)
            if (r < band[0]) {
                region = band[1];
                break;
            }
        if (region == 37) {
            Urb(3);
            if (B(99) < 60) Urb(4);
        } else if (region == 127) {
            Name("Russian Forest");
        } else if (region == 239) {
            Name("Ural Mountains");
            Urb(3);
        }
        // The draw comes first in the test and is used up even when urbanisation is already set.
        // Regions 37 and 239 have set theirs by now and so skip these steps.
        if (B(99) < 35 && gUrbanisationRequest == 0) {
            Urb(3);
            if (B(100) < 70) {
                Urb(4);
                Name("Russia (Villages)");
                if (B(99) < 50) {
                    Urb(5);
                    Name("Russia (Town)");
                }
            }
        }
    } else {
        // Cities get urbanisation 6 to 9 and bypass the region table altogether.
        Urb(B(4) + 6);
        Name("");
        region = B(99) < 35 ? 40 : 35;
        Name("Russia (City)");
    }
    if (B(99) < 20) SetGeneratorPercent(90);
    return region;
}

// Takes no date or nations, so there is no handing over to the Russian picker.
int32_t PickBalkansLocation() {
    ResetLocationState();
    Urb(0);
    const int a = O(100);
    O(100);
    int32_t region = 18;
    if (B(99) > 66) {
        region = 67;
        Name("The Balkans");
        if (B(99) > 66) region = 51;
    }
    bool hills = false;
    // The draw splits into town, villages and hills; 10, 30 and 50 to 100 fall between or beyond
    // the bands and leave the region just chosen with urbanisation 0.
    if (a >= 1 && a <= 9) {
        Urb(5);
        Name("The Balkans (Town)");
        if (B(99) > 70) {
            region = 35;
            Urb(B(4) + 6);
            Name("The Balkans (City)");
        }
    } else if (a >= 11 && a <= 29) {
        Urb(4);
        Name("The Balkans (Villages)");
    } else if (a >= 31 && a <= 49) {
        hills = true;
        region = 225;
        Name("The Balkans");
        if (B(99) > 70) region = 239;
    }
    // Hill maps skip the draw as well as the setting, because hills is tested first.
    if (!hills && B(99) < 15) SetGeneratorPercent(90);
    return region;
}
