// The battle location rules of Iran, Somalia, Chechnya, the Americas, the Red army, Sweden,
// Indo-China and southern and central Africa, run after the Norwegian rule (see
// battle_location_notation.h).
#include <cstdio>

#include "frontend/battle_location.h"
#include "frontend/battle_location_notation.h"

namespace location_notation {
namespace {

// Stores into the same field that the picker results are assigned to, so the last write wins. The
// rules lean on this: they set a default region first and let later draws replace it, which makes
// the order of the calls part of the odds.
void Region(LocationRunRec& run, int region) {
    run.region = region;
}

// Iran against anyone but Iraq (Iraq's rule decides that war).
void IranRule(LocationRunRec& run) {
    Alt(1);
    // Leaves before the reset, so against 17 this rule sets neither a region nor a name.
    if (run.p.OpponentOf(10) == 17) return;
    ResetLocationState();
    if (B(99) < 10) Pct(60);
    Urb(0);
    run.region = PickDesertRegion(0);
    Name("Iran");
    // From 71 upwards the picked desert region and the plain name stay. The tests inside call B
    // again, so they are judged on new values and not on the one that opened this branch.
    if (B(99) < 71) {
        if (B(99) > 80) {
            Region(run, 59);
            Name("Northern Iran");
        } else {
            Region(run, 192);
            Urb(5);
            Name("Iran - Town");
            if (B(99) > 66) {
                if (B(99) > 50) Region(run, 71);
                // The base of 7 puts the request above the 5 used for the town step. The region is
                // 71 if the draw just before passed, otherwise still the town's 192.
                Urb(B(3) + 7);
                Name("Iran - Urban");
            }
        }
    }
}

void SomaliaRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(1);
    Region(run, 196);
    Urb(0);
    Pct(0);
    // The three tests are independent and the last one that passes decides: draws of 80, 60 and 40
    // set 159, then 161, and leave 161 in place.
    if (B(99) > 70) Region(run, 159);
    if (B(99) > 50) Region(run, 161);
    if (B(99) > 70) Region(run, 145);
    Name("Somalia");
    // Opponents other than 78 can get the Mogadishu step and then leave; the Eritrea names below
    // are for 78 alone.
    if (run.p.OpponentOf(88) != 78) {
        if (B(99) < 51) return;
        Urb(B(3) + 7);
        Name("Mogadishu");
        Region(run, 192);
        return;
    }
    if (B(99) > 50) Name("Eritrea");
    // The villages step needs 91 or more, and its name is drawn afresh, so it may replace
    // "Eritrea" with the Somali villages or the other way round.
    if (B(99) < 91) return;
    Urb(4);
    Name(B(99) > 50 ? "Eritrea - Villages" : "Somalia - Villages");
}

void ChechnyaRule(LocationRunRec& run) {
    ResetLocationState();
    Arid(0);
    Alt(0);
    Region(run, 156);
    Urb(0);
    Pct(0);
    if (B(99) > 50) {
        if (B(99) < 51)
            Region(run, 44);
        else
            run.region = PickBalkansLocation();
    }
    Name("Chechenya");
    WinterMonths();
    FrozenInDeepWinter();
    // Cleared again after the region picker and the winter helpers, so that the Grozny step at the
    // end is the one place that raises it.
    Pct(0);
    // Two draws choose between three outcomes: below 51 the plain country stays, then below 61
    // gives the villages branch, and the rest is Grozny. Draws of 70 and 65 therefore end in
    // Grozny.
    if (B(99) < 51) return;
    if (B(99) < 61) {
        Urb(4);
        Name("Chechenya - Villages");
        if (B(99) >= 61) {
            Urb(5);
            Name("Chechenya - Town");
        }
        Region(run, 156);
        return;
    }
    Name("Grozny");
    if (B(99) <= 69) Pct(60);
    Region(run, 43);
}

// The villages, town and urban ladder of the Americas: "<prefix> - Villages" and so on; with the
// percent draw the villages step first draws the 60 % railway chance.
void AmericasLadder(const char* prefix, bool withPercent) {
    char text[48];
    // Each step is reached only through the one before it, and a failed draw keeps what the last
    // step set. Without the percent draw, 70, 60 and 40 pass villages and town and stop there,
    // leaving "<prefix> - Town" and Urb(5).
    if (B(99) <= 50) return;
    // The flag is tested first, so callers passing false make no draw here at all.
    if (withPercent && B(99) < 10) Pct(60);
    Urb(4);
    std::snprintf(text, sizeof text, "%s - Villages", prefix);
    Name(text);
    if (B(99) <= 50) return;
    Urb(5);
    std::snprintf(text, sizeof text, "%s - Town", prefix);
    Name(text);
    if (B(99) <= 50) return;
    Urb(B(2) + 7);
    std::snprintf(text, sizeof text, "%s - Urban", prefix);
    Name(text);
}

// Serves both as the plain name and as the ladder's prefix, which keeps the two spellings alike.
constexpr const char* SOUTH = "South America";
constexpr const char* CENTRAL = "Central America";

// Called after the American ladder has run, so it must put Urb back to 0 and replace the name, or
// the mountains would keep a town's settings. The percent is left as the ladder set it. Callers
// choose the threshold for the season change: 33 for Argentina and Peru, 66 for Chile.
void AndesInWinter(LocationRunRec& run, int seasonAbove) {
    Region(run, 239);
    Urb(0);
    Name("Andes Mountains");
    if (MonthIn(5, 6) && B(99) > seasonAbove) Season(2);
}

// Nation parts run one after another on the same state, so a part uses this to drop the name and
// Arid value of the part before it. Region, Urb and Pct are not touched.
void FreshAmericanPart() {
    Name("");
    Arid(0);
}

void ArgentinaPart(LocationRunRec& run) {
    FreshAmericanPart();
    // This war is settled entirely inside the block; the return at its end keeps the South America
    // ladder and the Andes step from overwriting it.
    if (run.p.OpponentOf(45) == 7) { // the Falklands
        Urb(0);
        gNoFieldsRequest = 1;
        Pct(0);
        // Below 81 the region is 240, or 242 when the second draw is 96 or more. From 81 upwards
        // it is 241 with one of the named hills.
        if (B(99) < 81) {
            Region(run, 240);
            if (B(99) < 96) {
                if (B(99) > 90) {
                    Urb(1);
                    Name("Darwin/Goose Green");
                }
            } else {
                Region(run, 242);
            }
        } else {
            Region(run, 241);
            static constexpr const char* kHills[5] = {"Mount Tumbledown", "Two Sisters",
                                                      "Mount Longdon", "Wireless Ridge",
                                                      "Mount Harriet"};
            // Five equal bands of 20. B(99) must not exceed 99, or the index would run past the
            // table: 59 / 20 gives 2, Mount Longdon, and 99 / 20 gives 4, the last entry.
            Name(kHills[B(99) / 20]);
        }
        return;
    }
    Region(run, 77);
    if (B(99) > 50) Region(run, 78);
    if (B(99) > 50) Region(run, 65);
    Name(SOUTH);
    AmericasLadder(SOUTH, true);
    // Has to follow the ladder, since it replaces the region, name and urbanisation the ladder may
    // have set.
    if (B(99) > 95) AndesInWinter(run, 33);
}

void ChilePart(LocationRunRec& run) {
    FreshAmericanPart();
    Damage(255);
    Region(run, 183);
    if (B(99) > 66) Region(run, 152);
    if (B(99) > 66) Region(run, 66);
    Name(SOUTH);
    AmericasLadder(SOUTH, true);
    // Kept in a flag because there are two ways to the mountains: a first draw of 86 or more, or,
    // against 45, a second draw of 61 or more. With 40 and then 70 the second way applies.
    bool andes = B(99) >= 86;
    if (!andes && run.p.OpponentOf(59) == 45) {
        if (B(99) < 61) {
            if (B(99) > 66) {
                Region(run, 38);
                Name("Patagonia");
                Pct(1);
                Urb(2);
                Season(96);
                if (MonthIn(5, 6) && B(99) > 66) Season(2);
            }
        } else {
            andes = true;
        }
    }
    if (andes) AndesInWinter(run, 66);
}

void PeruPart(LocationRunRec& run) {
    Region(run, 77);
    if (B(99) > 50) Region(run, 78);
    if (B(99) > 50) Region(run, 65);
    Name(SOUTH);
    // The return skips the ladder and the Andes step, so the Cenepa name and region stand.
    if (run.p.OpponentOf(85) == 82 && B(99) > 60) {
        Region(run, 4);
        Urb(3);
        Name("Cenepa Region");
        return;
    }
    AmericasLadder(SOUTH, true);
    if (B(99) > 90) AndesInWinter(run, 33);
}

// Cuba in southern Africa; true when rules up to the African one are to be skipped.
bool CubaPart(LocationRunRec& run) {
    FreshAmericanPart();
    const int o = run.p.OpponentOf(49);
    // Other opponents get the Central America setup and a false result, so the later rules still
    // run.
    if (!InList(o, {52, 86, 75})) {
        Region(run, 65);
        Name(CENTRAL);
        AmericasLadder(CENTRAL, false);
        return false;
    }
    Name("Southern Africa");
    SetSavannahSeasonFlags();
    if (B(99) < 10) Pct(60);
    Season(96);
    Region(run, B(99) > 50 ? 78 : 77);
    ThreeStepLadder(run, {80, 70, 75, "Southern Africa - Villages", "Southern Africa - Town",
                          "Southern Africa - Urban", 2, 7, -1});
    // Runs after the ladder and so undoes what it and the savannah setup left: season, Arid,
    // Savannah and Urb all go back to 0 before the desert variants are drawn.
    if (B(99) > 65) {
        Name("Namib Desert");
        Season(0);
        Arid(0);
        Savannah(0);
        Region(run, 34);
        Urb(0);
        if (B(99) > 60) {
            if (B(99) < 61) {
                Region(run, 72);
                Name("Namibia (Hills)");
            } else {
                Region(run, 174);
            }
        }
    }
    // True for 52 alone, which makes RunMiddleLocationRules stop before its later rules and keeps
    // this result. Against 75 and 86 the run goes on to them.
    return o == 52;
}

// Rule 24; true when the rules up to the African one are skipped.
bool AmericasRule(LocationRunRec& run) {
    const PairRec& p = run.p;
    // Here the value returned by the reset is used as the starting region; each nation block below
    // then sets its own.
    run.region = ResetLocationState();
    JungleFields(1);
    Alt(0);
    Urb(0);
    Pct(0);
    if (p.HasAny({42, 91, 92})) {
        FreshAmericanPart();
        Region(run, 65);
        if (B(99) > 50) Region(run, 78);
        if (B(99) > 50) Region(run, 77);
        Name(SOUTH);
        AmericasLadder(SOUTH, false);
    }
    // These blocks are not exclusive. If both nations of a pair have one, both run in this order
    // and the later one's region replaces the earlier one's: for 45 against 59, Argentina's part
    // runs first and Chile's has the last word.
    if (p.Has(45)) ArgentinaPart(run);
    if (p.Has(48)) {
        FreshAmericanPart();
        Region(run, 65);
        AmericasLadder(SOUTH, true);
    }
    if (p.Has(82)) {
        FreshAmericanPart();
        if (B(99) < 10) Pct(60);
        Region(run, 65);
        Name(CENTRAL);
        if (p.OpponentOf(82) == 85 && B(99) > 60) {
            Region(run, 87);
            Name("Cenepa Region");
            Urb(2);
        } else {
            AmericasLadder(CENTRAL, false);
        }
    }
    if (p.Has(83)) {
        FreshAmericanPart();
        if (B(99) < 10) Pct(60);
        Region(run, 65);
        Name("Central America - Villages");
        AmericasLadder(CENTRAL, false);
    }
    if (p.Has(84)) {
        FreshAmericanPart();
        Region(run, 65);
        Name(CENTRAL);
        AmericasLadder(CENTRAL, true);
    }
    if (p.Has(59)) ChilePart(run);
    if (p.Has(85)) PeruPart(run);
    return p.Has(49) && CubaPart(run);
}

// The Red army's names by the urbanisation of the Balkans picker.
void FormerUssrNames(const char* country) {
    char text[48];
    // Reads the global request, so the region picker has to run before this function. A request of
    // 8 with "Georgia" gives "Georgia (City)"; values below 4 give the bare country name.
    if (gUrbanisationRequest == 4)
        std::snprintf(text, sizeof text, "%s (Villages)", country);
    else if (gUrbanisationRequest == 5)
        std::snprintf(text, sizeof text, "%s (Town)", country);
    else if (gUrbanisationRequest > 5)
        std::snprintf(text, sizeof text, "%s (City)", country);
    else
        std::snprintf(text, sizeof text, "%s", country);
    Name(text);
}

void RedRule(LocationRunRec& run) {
    Name("");
    Urb(0);
    Arid(0);
    Alt(0);
    WinterMonths();
    if (B(99) < 10) Pct(60);
    // In these years the picker alone decides the region, and the opponent is not looked at.
    if (Within(1, 1946, 12, 1987)) {
        run.region = PickBalkansLocation();
        return;
    }
    const int o = run.p.OpponentOf(43);
    if (o == 11 || o == 32) {
        run.region = PickBalkansLocation();
        if (!Within(1, 2008, 12, 2008)) {
            FormerUssrNames("Former USSR");
            return;
        }
        FormerUssrNames("Georgia");
        // The steps from here down stack up: each passing draw overwrites just what it names. A
        // pass here followed by "South Osssetia" below keeps region 239 and Urb(2) under the new
        // name.
        if (B(99) > 66) {
            Region(run, 239);
            Name("Northern Georgia");
            Urb(2);
        }
        if (B(99) > 50) {
            Name("South Osssetia");
            if (B(99) > 50) {
                Name("Abkhazia");
                Urb(4);
            }
        }
        if (B(99) > 66) {
            Name("Northern Georgia");
            // Changes the name only, so the town's Urb(5) applies with either name.
            if (Within(6, 2008, 9, 2008) && B(99) > 50) Name("South Osssetia - Town");
            Urb(5);
        }
    } else if (o == 79) {
        Name("Byelorussia");
        // The names are matched by position: the first country plain, its border, villages, town
        // and city, then Byelorussia plain, villages, town and city. The call for Poland below
        // uses the same order.
        UkraineLadder(run, run.d1,
                      {"Ukraine", "Ukraine/Byelorussia Border", "Ukraine (Villages)",
                       "Ukraine (Town)", "Ukraine (City)", "Byelorussia", "Byelorussia (Villages)",
                       "Byelorussia (Town)", "Byelorussia (City)"});
    } else if (o == 2) {
        Name("Byelorussia");
        if (B(99) < 15) Pct(80);
        UkraineLadder(run, run.d1,
                      {"Poland", "Poland/Byelorussia Border", "Poland (Villages)", "Poland (Town)",
                       "Poland (City)", "Byelorussia", "Byelorussia (Villages)",
                       "Byelorussia (Town)", "Byelorussia (City)"});
    } else {
        run.region = PickBalkansLocation();
    }
}

void SwedishMountains(LocationRunRec& run) {
    Region(run, 239);
    Name("Sweden (Mountains)");
    if (B(99) > 60) Name("Hothagen");
    // The later name wins over Hothagen. The year is held as two digits, and in year 40 this name
    // is certain, without a draw.
    if (run.year == 40 || B(99) > 75) Name("Riksgransen");
}

void SwedishNorth(LocationRunRec& run) {
    Region(run, 17);
    Urb(5);
    Name(B(99) > 40 ? "Arvika, Sweden " : "Kiruna, Sweden");
}

void SwedenRule(LocationRunRec& run) {
    ResetLocationState();
    Region(run, 17);
    Urb(0);
    Arid(0);
    Alt(0);
    if (B(99) < 15) Pct(70);
    WinterMonths(true);
    // If the draw fails, the chain moves on to the next test, so a pair with 29 can still reach
    // the general table at the end.
    if (run.p.Has(29) && B(99) > 33) {
        SwedishMountains(run);
    } else if (run.p.Has(11) && B(99) > 33) {
        // One draw is kept and compared with rising limits, so the bands share out 100: 0 to 39,
        // 40 to 79, 80 to 94, and 95 upwards.
        const int r = B(99);
        if (r < 40) {
            Region(run, 15);
            if (B(99) > 80) {
                Region(run, 141);
                Urb(5);
                if (B(99) > 40) Name("Haparanda");
            }
        } else if (r < 80) {
            Region(run, 231);
            Name("Sweden (Hills)");
        } else if (r < 95) {
            Region(run, 19);
            Name("North Eastern Sweden");
        } else {
            SwedishNorth(run);
        }
    } else {
        const int r = B(99);
        // Up to 33 the default region 17 stays. Above that the same kind of bands apply: 72 is
        // past the forests' limit of 70 and below 85, so it gives the hills with region 44.
        if (r > 33) {
            if (r < 45) {
                SwedishMountains(run);
            } else if (r < 70) {
                Region(run, 227);
                Name("Sweden (Forests)");
                if (B(99) > 60) Name("Dalsland");
            } else if (r < 85) {
                Region(run, 44);
                Name("Sweden (Hills)");
            } else if (r < 95) {
                Region(run, 19);
                Name("Northern Sweden");
            } else {
                SwedishNorth(run);
            }
        }
        // Mountains are excluded by region. SwedishNorth uses region 17 like the default, so the
        // region cannot tell them apart; the urbanisation test keeps its named towns from being
        // renamed.
        if (run.region != 239 && B(99) > 70 && gUrbanisationRequest == 0) {
            Name("Sweden (Villages)");
            Urb(4);
            if (B(99) > 60) {
                Name("Sweden (Town)");
                Urb(5);
            }
        }
    }
}

// One nation's part of the Indo-China rule.
struct IndochinaPartRec {
    int nation;
    int chainAbove; // the Asian chain's threshold
    bool chainUrb2;
    // Thresholds for the first two steps of ThreeStepLadder; the third is fixed at 70 for all
    // parts.
    int villagesAbove, townAbove;
    int cityRegion;
    // The urbanisation for the Tet case is drawn as B(tetRange) + tetBase.
    int tetRegion, tetRange, tetBase;
    // An initializer_list does not own its elements. The braces at the call keep them alive for
    // that call, so a part must not be stored for later use.
    std::initializer_list<int> tetOpponents;
};

void IndochinaPart(LocationRunRec& run, const IndochinaPartRec& part) {
    const int o = run.p.OpponentOf(part.nation);
    // The names: Indo-China against France; for the north, Vietnam outside the war's years and
    // against China.
    const bool indochina = o == 6;
    // Nation 23 is "Vietnam" against 14 or outside January 1948 to April 1975. In 1968 against 24
    // it falls through to "South Vietnam", as nations 24 and 72 do against opponents other than 6.
    const bool vietnam = !indochina && part.nation == 23 && (o == 14 || !Within(1, 1948, 4, 1975));
    const char* country = indochina ? "Indo-China" : vietnam ? "Vietnam" : "South Vietnam";
    char villages[48], town[48], city[48], highlands[48];
    if (indochina) {
        std::snprintf(villages, sizeof villages, "Indo-China (Villages)");
        std::snprintf(town, sizeof town, "Indo-China (Town)");
        std::snprintf(city, sizeof city, "Indo-China (City)");
    } else {
        std::snprintf(villages, sizeof villages, "%s - Villages", country);
        std::snprintf(town, sizeof town, "%s - Town", country);
        std::snprintf(city, sizeof city, "%s - Urban", country);
    }
    std::snprintf(highlands, sizeof highlands, "%s (Highlands)", country);
    Name(country);
    if (B(99) < 71) {
        Region(run, 96);
        if (part.chainUrb2) Urb(2);
        run.region = AsianRegionChain(part.chainAbove);
        // Comes before the ladder, so a village, town or city name can still replace the delta's.
        if (B(99) > 70) {
            Region(run, 168);
            Name("Mekong Delta Area");
        }
        ThreeStepLadder(run, {part.villagesAbove, part.townAbove, 70, villages, town, city, 2, 7,
                              part.cityRegion});
    } else {
        Region(run, 219);
        Name(highlands);
    }
    // Tested last and outside the branches above, so in February 1968 it overrides both the
    // highlands and the ladder result.
    if (InList(o, part.tetOpponents) && InMonth(2, 1968)) {
        Region(run, part.tetRegion);
        Urb(B(part.tetRange) + part.tetBase);
        Name("Tet 68 - Hue City");
    }
}

void IndochinaRule(LocationRunRec& run) {
    ResetLocationState();
    Alt(0);
    JungleFields(0);
    Pct(0);
    Region(run, 73);
    // A pair with two of these nations runs both parts, and the later one's name and region stand:
    // for 23 against 24 the part of 24 decides.
    if (run.p.Has(23)) IndochinaPart(run, {23, 80, true, 50, 70, 81, 200, 2, 8, {12, 13, 24}});
    if (run.p.Has(24)) IndochinaPart(run, {24, 70, true, 70, 60, 88, 88, 2, 7, {72, 24}});
    if (run.p.Has(72)) IndochinaPart(run, {72, 70, false, 80, 60, 88, 88, 2, 7, {12, 13, 24}});
    if (!run.p.Has(58)) return;
    // Cambodia starts over from a fresh reset, after any part above has run.
    ResetLocationState();
    Name("Cambodia");
    Pct(0);
    if (B(99) > 50) {
        Name("Cambodia (Highlands)");
        Region(run, 219);
        return;
    }
    run.region = AsianRegionChain(80);
    ThreeStepLadder(
        run, {70, 70, 70, "Cambodia - Villages", "Cambodia - Town", "Cambodia - Urban", 2, 7, 88});
}

// The southern ladder of an African stem: "<stem> - Villages" and so on.
void SouthernLadder(LocationRunRec& run, const char* stem) {
    char text[48];
    // The steps build on each other as in AmericasLadder, but need 61, 71 and 71, and the percent
    // draw falls inside the villages step. Draws of 65, 30, 80 and 50 pass villages, skip the
    // percent, pass town and stop there.
    if (B(99) <= 60) return;
    Urb(4);
    if (B(99) < 10) Pct(60);
    std::snprintf(text, sizeof text, "%s - Villages", stem);
    Name(text);
    if (B(99) <= 70) return;
    Urb(5);
    std::snprintf(text, sizeof text, "%s - Town", stem);
    Name(text);
    if (B(99) <= 70) return;
    // The urban step alone replaces the region; villages and town keep the one the caller drew.
    Region(run, 77);
    Urb(B(2) + 7);
    std::snprintf(text, sizeof text, "%s - Urban", stem);
    Name(text);
}

void SouthernAfricaPart(LocationRunRec& run, bool zimbabwe) {
    Name("");
    Urb(0);
    Name("Southern Africa");
    SetSavannahSeasonFlags();
    Season(96);
    Region(run, 77);
    if (B(99) > 50) Region(run, 78);
    if (B(99) > 70) Region(run, 93);
    // Other callers make no draw here. A later pass for 238 still overrides this region.
    if (zimbabwe && B(99) > 80) Region(run, 200);
    if (B(99) > 90) Region(run, 238);
    SouthernLadder(run, "Southern Africa");
}

void AngolaPart(LocationRunRec& run, const char* country, bool namib) {
    Name("");
    Urb(0);
    Name(country);
    SetSavannahSeasonFlags();
    Season(96);
    Region(run, 77);
    if (B(99) > 50) Region(run, 78);
    if (B(99) > 70) Region(run, 93);
    if (B(99) > 90) Region(run, 238);
    // Unlike in SouthernAfricaPart, these two come after 238, so they can replace it, and 200 wins
    // if its draw passes.
    if (B(99) > 55) Region(run, 116);
    if (B(99) > 80) Region(run, 200);
    SouthernLadder(run, country);
    // Without the flag, or with a draw of 90 or less, the ladder's result is final. The desert
    // step below has to clear the percent, savannah and urbanisation set before it.
    if (!namib || B(99) <= 90) return;
    Name("Namib Desert");
    Pct(0);
    Arid(0);
    Savannah(0);
    Region(run, 34);
    Urb(0);
    if (B(99) > 60) {
        if (B(99) < 51) {
            Region(run, 72);
            Name("Namibia (Hills)");
        } else {
            Region(run, 174);
        }
    }
}

void AfricaRule(LocationRunRec& run) {
    const PairRec& p = run.p;
    run.region = ResetLocationState();
    JungleFields(1);
    Damage(255);
    Pct(0);
    Alt(0);
    // Takes the opponent of the first listed nation found in the pair. 86 is not in the list, so a
    // pair with it and none of these leaves -1; the value is used just for the two checks against
    // 49.
    int o = -1;
    for (int n : {52, 56, 61, 75, 81, 89, 90})
        if (p.Has(n)) {
            o = p.OpponentOf(n);
            break;
        }
    if (p.Has(86)) SouthernAfricaPart(run, false);
    if (p.Has(52)) {
        if (o == 49) return;
        SouthernAfricaPart(run, false);
    }
    if (p.Has(75)) {
        if (o == 49) return;
        SouthernAfricaPart(run, true);
    }
    if (p.HasAny({61, 89, 90})) {
        Name("");
        Urb(0);
        Name("Central Africa");
        if (B(99) < 40) SetSavannahSeasonFlags();
        Region(run, 77);
        if (B(99) > 50) Region(run, 78);
        if (B(99) > 70) Region(run, 93);
        if (B(99) > 90) Region(run, 238);
        if (B(99) > 80) Region(run, 200);
        // Last in the order, so 116 overrides all the regions drawn above it.
        if (B(99) > 50) Region(run, 116);
        // Highlands and ladder exclude each other, because the ladder's urban step would replace
        // region 219.
        if (B(99) < 91) {
            SouthernLadder(run, "Central Africa");
        } else {
            Region(run, 219);
            Name("Central Africa - Highlands");
        }
        // Placed after the region draws and the ladder so that the picked region is final; the
        // Central Africa name chosen above is not set again here.
        if (Within(10, 1978, 5, 1979) && p.Has(89) && p.Has(90))
            run.region = PickTanzaniaLocation();
    }
    if (p.Has(56)) AngolaPart(run, "Angola", true);
    if (p.Has(81)) AngolaPart(run, "Mozambique", false);
}

} // namespace

// The order of the rules matters because several can run for one pair, each writing over the last:
// 43 against 66 runs RedRule and then SwedenRule. The Somali, Chechen and Indo-China rules end the
// run with true; every other way out returns false.
bool RunMiddleLocationRules(LocationRunRec& run) {
    const PairRec& p = run.p;
    if (p.Has(10)) IranRule(run);
    if (p.Has(88)) {
        SomaliaRule(run);
        return true;
    }
    if (p.Has(70)) {
        ChechnyaRule(run);
        return true;
    }
    bool skipToLater = false;
    if (p.HasAny({42, 45, 48, 49, 59, 82, 83, 84, 85, 91, 92})) skipToLater = AmericasRule(run);
    // Skips the remaining rules but still returns false, so the caller cannot tell this exit from
    // a normal finish.
    if (skipToLater) return false;
    if (p.Has(43)) RedRule(run);
    if (p.Has(66)) SwedenRule(run);
    if (p.HasAny({23, 24, 72, 58})) {
        IndochinaRule(run);
        return true;
    }
    if (p.HasAny({52, 56, 61, 75, 81, 86, 89, 90})) AfricaRule(run);
    return false;
}

} // namespace location_notation
