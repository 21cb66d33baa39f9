// The war calendars of the battle locations: month by month the province, valley, town or
// operation of the Afghan war (1979-1988), the Iran-Iraq war (1980-1988) and the Tanzania-Uganda
// war (1978-1979), with their regions and requests (see battle_location.h).
#include "frontend/battle_location.h"
#include "frontend/battle_location_notation.h"

namespace location_notation {
namespace {

// The Afghan calendar's steps over the region being chosen.
struct AfghanMonthRec {
    // Starts as the caller's region and stays so until a step replaces it.
    int32_t region;

    // Discards whatever region was held before, so it has to come ahead of the steps that choose a
    // special one.
    void Base() {
        region = 59;
        if (B(99) < 33) region = 72;
    }
    // Sets the ground either way: arid on a draw below p, not arid otherwise.
    void Dry(int p) { Arid(B(99) < p); }
    // Changes both region and ground or neither. It has to follow Base and Dry, which would
    // overwrite its choice.
    void Mountain() {
        if (B(100) < 60) {
            region = 239;
            Arid(0);
        }
    }
    void Villages() {
        if (B(99) < 33) Urb(4);
    }
    // Ladder A on one draw; true when the town step follows.
    bool LadderA(int r) {
        // One draw splits three ways: below 33 gives villages and no town, 33..44 asks the caller
        // for the town, and 45 up does neither and leaves the urbanisation as it was.
        if (r < 33) {
            Urb(4);
            return false;
        }
        return r <= 44;
    }
    bool LadderA() { return LadderA(B(100)); }
    bool LadderB() {
        // Unlike ladder A this takes a second draw for the town once the first has missed the
        // villages: 50 then 20 gives the town, 50 then 30 gives neither.
        if (B(99) < 33) {
            Urb(4);
            return false;
        }
        return B(99) <= 24;
    }
    // The town: region 148 (or the given region and ground) now and then, urbanisation 5.
    void Town(const char* name, int townRegion = 148, int arid = -1) {
        // The draw decides only on region and ground; the urbanisation and the name of the town
        // are set in any case. An arid of -1 leaves the ground as the month set it.
        if (B(99) < 60) {
            region = townRegion;
            if (arid >= 0) Arid(arid);
        }
        Urb(5);
        Name(name);
    }
    // A draw of k or more fails and changes nothing, so the town set before it stands: with k 20,
    // 19 passes and 20 does not. On success the urbanisation starts from 6 plus a draw on m and
    // the region becomes 148, whatever the town had chosen.
    bool City(int k, int m, const char* name) {
        if (B(99) >= k) return false;
        Urb(B(m) + 6);
        Name(name);
        region = 148;
        return true;
    }
    // Herat's city, and the fortress town beside it now and then.
    void HeratCity() {
        // The second draw is taken only when the city was chosen, and it changes the name alone.
        if (City(20, 5, "Herat City") && B(99) < 30) Name("Islam Qata City, Herat Prov.");
    }
    // Khost, then Gardez, then (with zawahr) Zawahr.
    void PaktiaCity(bool zawahr) {
        // Without Khost there is no further draw. The two later towns only rename the place and
        // keep Khost's region and urbanisation; if both draws pass, Zawahr is the name set last.
        if (!City(20, 5, "Khost City, Paktia Province")) return;
        if (B(99) < 33) Name("Gardez City, Paktia Province");
        if (zawahr && B(99) < 33) Name("Zawahr City, Paktia Province");
    }
    // The common month: base, dry 50, the name, ladder B and its town.
    void Operation(const char* name, const char* town) {
        // Nothing is returned, so months that add a city afterwards look for the urbanisation
        // request of 5 that Town leaves.
        Base();
        Dry(50);
        Name(name);
        if (LadderB()) Town(town);
    }
};

// First and last month of a stretch of the calendar. Both belong to it: a single month is written
// with the same month at both ends.
struct WindowRec {
    int m0, y0, m1, y1;
};

bool In(const WindowRec& w) {
    return Within(w.m0, w.y0, w.m1, w.y1);
}

} // namespace

// Returns the region and passes name, ground and urbanisation on through the request helpers. The
// first matching window is used and the rest are skipped. A month with no window, such as July
// 1986 or February 1988, returns entryRegion untouched and makes no request.
int32_t PickAfghanWarLocation(int32_t entryRegion) {
    AfghanMonthRec a{entryRegion};
    if (In({12, 1979, 12, 1979})) {
        // The opening month has two separate places with nothing in common: Kabul as a city with
        // savannah ground, or the tunnel area at urbanisation 3.
        if (B(2) == 1) {
            Urb(B(4) + 6);
            a.region = B(99) < 60 ? 231 : 19;
            Name("Kabul");
            Savannah(1);
        } else {
            Urb(3);
            a.Base();
            if (B(100) < 60) a.region = 239;
            Name("Salang Tunnel Area");
        }
    } else if (In({1, 1980, 1, 1980})) {
        Urb(B(4) + 6);
        Name("Kandahar");
        a.region = B(99) > 59 ? 12 : 231;
    } else if (In({2, 1980, 2, 1980})) {
        a.Base();
        // The region changes as in Mountain, but the ground is left alone.
        if (B(100) < 60) a.region = 239;
        Name("Kunar Valley");
        // Shaped like ladder B but with a town limit of 14 in place of 24, so LadderB cannot be
        // used: draws of 50 then 20 give no town here.
        if (B(99) < 33)
            Urb(4);
        else if (B(99) <= 14) {
            a.Town("Kunar Valley (Town)");
            // Only the name changes; region and urbanisation remain those of the town.
            if (B(99) < 15) Name("Shindand");
        }
    } else if (In({3, 1980, 3, 1980})) {
        a.Base();
        a.Dry(50);
        Name("Paktia Province");
        if (B(99) < 33)
            Urb(4);
        else if (B(99) <= 14) {
            a.Town("Paktia Province (Town)");
            // Khost raises the urbanisation but keeps the region that Town left, whereas City
            // would move it to 148.
            if (B(99) < 33) {
                Urb(B(5) + 6);
                Name("Khost City");
            }
        }
    } else if (In({4, 1980, 5, 1980})) {
        a.Base();
        a.Dry(60);
        Name("Pandshir Valley");
        if (a.LadderB()) a.Town("Pandshir Valley (Town)");
    } else if (In({6, 1980, 8, 1980})) {
        a.Base();
        a.Dry(80);
        Name("Ghazni Province");
        if (a.LadderA()) a.Town("Ghazni Province (Town)");
    } else if (In({9, 1980, 10, 1980})) {
        a.Operation("Pandshir I Operation", "Pandshir I - Town");
    } else if (In({11, 1980, 12, 1980})) {
        a.Base();
        a.Dry(50);
        Name("Lowgar Valley Offensive");
        a.Mountain();
        if (a.LadderA()) {
            a.Town("Lowgar Valley (Town)");
            // Comes after Town because it replaces the region that Town may have chosen.
            if (B(99) < 50) a.region = 231;
        }
    } else if (In({1, 1981, 3, 1981})) {
        // January differs from the two months after it: it may take the region and ground of
        // Mountain, and its town uses region 231 without arid ground.
        const bool january = InMonth(1, 1981);
        a.Base();
        a.Dry(50);
        Name("Kandahar Province");
        if (january) a.Mountain();
        if (a.LadderA()) {
            if (january)
                a.Town("Kandahar Province (Town)", 231, 0);
            else
                a.Town("Kandahar Province (Town)");
            // The result is not needed: on failure the town already set simply stands.
            a.City(15, 4, "Kandahar City");
        }
    } else if (In({4, 1981, 4, 1981})) {
        a.Operation("Pandshir III Operation", "Pandshir III - Town");
    } else if (In({5, 1981, 7, 1981})) {
        // May and the two months after it share their steps and differ only in the names.
        const bool may = InMonth(5, 1981);
        a.Base();
        a.Dry(50);
        Name(may ? "Kandahar Province" : "Nangarhar Province");
        if (a.LadderA()) {
            a.Town(may ? "Kandahar Province (Town)" : "Nangarhar Province (Town)");
            // A city forces arid ground over the earlier draw of Dry; the town alone keeps that
            // draw.
            if (a.City(15, 4, may ? "Kandahar City" : "Jalalabad City")) Arid(1);
        }
    } else if (In({8, 1981, 8, 1981})) {
        a.Operation("Pandshir IV Operation", "Pandshir IV - Town");
    } else if (In({9, 1981, 9, 1981})) {
        a.Operation("Farah Province", "Farah Province - Town");
        // The request is 5 once Operation has reached its town, so the city is tried only then.
        if (gUrbanisationRequest == 5 && a.City(20, 5, "Farah City")) Arid(0);
    } else if (In({10, 1981, 11, 1981})) {
        a.Base();
        a.Dry(50);
        Name("Herat Province");
        a.Mountain();
        if (a.LadderB()) {
            a.Town("Herat Province - Town");
            if (B(99) < 33) {
                a.region = 231;
                Arid(0);
            }
            // City puts the region back to 148, which undoes a 231 chosen just above; that is why
            // the 231 step is drawn again inside.
            if (a.City(20, 5, "Herat City")) {
                if (B(99) < 33) {
                    a.region = 231;
                    Arid(0);
                }
                if (B(99) < 30) Name("Islam Qata City, Herat Prov.");
            }
        }
    } else if (In({12, 1981, 12, 1981})) {
        a.Base();
        a.Dry(50);
        Name("Nangarhar Province");
        // Written out and not done with Mountain, because the ground drawn by Dry is to stay.
        if (B(100) < 60) a.region = 239;
        if (a.LadderB()) {
            a.Town("Nangarhar Province - Town", 220, 0);
            if (a.City(20, 5, "Jalalabad City")) Arid(1);
        }
    } else if (In({1, 1982, 1, 1982})) {
        a.Base();
        a.Dry(50);
        a.Mountain();
        Name("Herat Province");
        if (a.LadderB()) {
            a.Town("Herat Province - Town", 220, 1);
            a.HeratCity();
        }
    } else if (In({2, 1982, 2, 1982})) {
        Urb(B(5) + 6);
        Name("Kandahar City");
        Arid(1);
        a.region = 148;
    } else if (In({3, 1982, 4, 1982})) {
        a.Base();
        a.Dry(50);
        Name("Kandahar Province");
        if (a.LadderA()) {
            a.Town("Kandahar Province (Town)");
            // Any town of these months is arid, whatever Dry drew before.
            Arid(1);
            if (B(99) < 15) {
                a.region = 148;
                Urb(B(4) + 6);
                Name("Kandahar City");
            }
        }
    } else if (In({5, 1982, 6, 1982})) {
        a.Operation("Pandshir V Operation", "Pandshir V - Town");
        // Operation draws the ground before it knows of a town; this overrides it once the town
        // was chosen.
        if (gUrbanisationRequest == 5) Arid(1);
    } else if (In({7, 1982, 7, 1982})) {
        a.Base();
        Name("Paghman Hills");
        Arid(1);
        a.Villages();
    } else if (In({8, 1982, 10, 1982})) {
        a.Operation("Pandshir VI Operation", "Pandshir VI - Town");
    } else if (In({11, 1982, 12, 1982})) {
        a.Base();
        a.Dry(50);
        Name("Laghman Valley");
        if (B(99) < 33) {
            Urb(4);
            Arid(1);
        }
    } else if (In({1, 1983, 3, 1983})) {
        // These are the steps of Base with Dry between them: the ground is drawn before the choice
        // of 72, so calling Base here would hand the draws to different steps.
        a.region = 59;
        a.Dry(50);
        if (B(99) < 33) a.region = 72;
        a.Mountain();
        Name("Lowgar Valley");
        a.Villages();
    } else if (In({4, 1983, 5, 1983})) {
        a.Operation("Herat Province", "Herat Province - Town");
        if (gUrbanisationRequest == 5) {
            Arid(1);
            a.HeratCity();
        }
    } else if (In({6, 1983, 7, 1983})) {
        a.Base();
        Arid(1);
        Name("Ghazni Province");
        if (a.LadderA()) a.Town("Ghazni Province (Town)");
    } else if (In({8, 1983, 10, 1983})) {
        a.Base();
        Name("Paktia Province");
        // Both draws are taken before the choice, though d is left unused when r falls in 33..44,
        // where the ground is arid in any case. With r 20 and d 60 the result is villages on
        // ground that is not arid.
        const int r = B(100), d = B(99);
        if (r < 33) {
            Arid(d < 50);
            Urb(4);
        } else if (r > 44) {
            Arid(d < 50);
        } else {
            Arid(1);
            a.Town("Paktia Province (Town)");
            a.PaktiaCity(false);
        }
    } else if (In({11, 1983, 3, 1984})) {
        // Ground and region are fixed for the whole winter; only the villages depend on a draw.
        Arid(0);
        Name("Shomali Valley");
        a.Villages();
        a.region = 239;
    } else if (In({4, 1984, 5, 1984})) {
        a.Base();
        a.Dry(50);
        Name("Pandshir VII Operation");
        // Ladder B turned round: a draw above 32 may lead to the town and the rest are villages.
        // It is written out because each side has steps of its own.
        if (B(99) > 32) {
            if (B(99) <= 24) {
                Arid(1);
                a.Town("Pandshir VII - Town");
            }
        } else {
            Urb(4);
            // Two separate draws may rename the villages; when both pass, the second name is the
            // one set last.
            if (B(99) < 45) Name("Alishang Valley");
            if (B(99) < 45) Name("Andarab Valley");
        }
    } else if (In({6, 1984, 6, 1984})) {
        a.Base();
        Arid(0);
        Savannah(1);
        Name("Herat Province");
        if (a.LadderB()) {
            a.Town("Herat Province - Town");
            a.HeratCity();
        }
    } else if (In({7, 1984, 7, 1984})) {
        a.Base();
        a.Dry(50);
        Name("Shomali Valley");
        if (B(99) < 40) Name("Lowgar Valley");
        a.Villages();
    } else if (In({8, 1984, 8, 1984})) {
        a.Base();
        a.Dry(50);
        Name("Paktia Province");
        if (a.LadderA()) {
            a.Town("Paktia Province (Town)");
            // Gardez also turns the ground from arid to savannah, so PaktiaCity, which only
            // renames, does not serve here.
            if (a.City(20, 5, "Khost City, Paktia Province") && B(99) < 33) {
                Name("Gardez City, Paktia Province");
                Arid(0);
                Savannah(1);
            }
        }
    } else if (In({9, 1984, 9, 1984})) {
        a.Operation("Pandshir VIII Operation", "Pandshir VIII - Town");
    } else if (In({10, 1984, 10, 1984})) {
        a.Operation("Herat Province", "Herat Province - Town");
        if (gUrbanisationRequest == 5) a.HeratCity();
    } else if (In({11, 1984, 11, 1984})) {
        a.Base();
        a.Dry(50);
        a.Mountain();
        Name("Paktia Province");
        if (a.LadderA()) {
            a.Town("Paktia Province (Town)");
            a.PaktiaCity(false);
        }
    } else if (In({12, 1984, 3, 1985})) {
        a.Base();
        // Drawn for all four months but used only in December and January. When it picks 239, Dry
        // is skipped and the ground is left as it was; February and March go to Dry whatever the
        // draw.
        const int r = B(100);
        if (r < 60 && In({12, 1984, 1, 1985}))
            a.region = 239;
        else
            a.Dry(50);
        Name("Kunar Valley");
        a.Villages();
    } else if (In({4, 1985, 4, 1985})) {
        a.Base();
        a.Dry(50);
        Name("Maidan Valley");
        a.Villages();
    } else if (In({5, 1985, 5, 1985})) {
        a.Base();
        a.Dry(50);
        Name("Kunar");
        if (B(99) <= 32) {
            Urb(4);
            // A second draw turns the villages into Asadabad: the urbanisation goes up from 4 and
            // the ground becomes arid, while the region remains that of Base.
            if (B(99) <= 19) {
                Urb(B(5) + 5);
                Name("Asadabad City, Kunar Province");
                Arid(1);
            }
        }
    } else if (In({6, 1985, 6, 1985})) {
        a.Operation("Pandshir IX Operation", "Pandshir IX - Town");
    } else if (In({7, 1985, 7, 1985})) {
        a.Base();
        Name("Kandahar Province");
        // The ladder's draw is taken ahead of the one in Dry and passed in, the reverse of the
        // other ladder months; swapping the lines would change which draw each step gets.
        const int r = B(100);
        a.Dry(50);
        if (a.LadderA(r)) {
            a.Town("Kandahar Province (Town)");
            a.City(15, 4, "Kandahar City");
        }
    } else if (In({8, 1985, 10, 1985}) || In({4, 1986, 4, 1986}) || In({5, 1987, 6, 1987})) {
        // Three separate stretches of the war share these steps.
        a.Base();
        Name("Paktia Province");
        a.Dry(50);
        if (a.LadderA()) {
            a.Town("Paktia Province (Town)");
            a.PaktiaCity(true);
        }
    } else if (In({3, 1986, 3, 1986})) {
        Urb(5);
        Name("Andkhoy");
        Arid(1);
    } else if (In({5, 1986, 5, 1986}) || In({6, 1986, 6, 1986}) || In({8, 1986, 8, 1986})) {
        // No step here sets a region, so entryRegion is returned; March 1986 does the same.
        Urb(4);
        Name(InMonth(5, 1986)   ? "Arghandab Area"
             : InMonth(6, 1986) ? "Khejob Valley"
                                : "Lowgar Valley");
        a.Dry(50);
    } else if (In({11, 1986, 12, 1986})) {
        // Without this draw the region remains entryRegion, as Base is not called.
        if (B(100) < 70) a.region = 239;
        Name("Naizan Valley");
        Arid(0);
    } else if (In({11, 1987, 1, 1988})) {
        a.Base();
        a.Dry(50);
        // Mountain with a limit of 70 in place of 60.
        if (B(100) < 70) {
            a.region = 239;
            Arid(0);
        }
        Name("Operation Magistral (Paktia)");
        if (a.LadderA()) {
            a.Town("Paktia Province (Town)");
            // Sits between the town and the city on purpose: it overrides the region of Town, and
            // a city drawn after it sets 148 again.
            if (B(100) < 70) {
                a.region = 231;
                Arid(0);
            }
            a.PaktiaCity(true);
        }
    } else if (In({3, 1988, 3, 1988})) {
        Urb(5);
        Name("Urgun, Paktia Province");
        Arid(1);
    }
    return a.region;
}

namespace {

// The Iran-Iraq calendar's steps over the region being chosen.
struct GulfMonthRec {
    int16_t region;

    void DesertPair() {
        // PickDesertRegion also sets ground flags, so it is called even when 71 then replaces its
        // region.
        region = PickDesertRegion(0);
        if (B(99) > 60) region = 71;
    }
    // Leaves the region to the caller. A higher q makes urbanisation 5 rarer: with 75, a draw of
    // 70 keeps 4 and 80 gives 5.
    void Near(int q, const char* name) {
        Urb(4);
        if (B(99) > q) Urb(5);
        Name(name);
    }
    void Operation(const char* name, int firstUrb = 0) {
        // Starts from region 250 and moves to a desert region, with a new urbanisation, on a draw
        // above 60. A firstUrb of 0 means that the first urbanisation is drawn.
        region = 250;
        Urb(firstUrb ? firstUrb : O(2));
        if (B(99) > 60) {
            region = PickDesertRegion(0);
            Urb(O(3));
        }
        Name(name);
    }
    // The operations of 1984 on: the marshes now and then, else the desert.
    void MarshOperation(const char* name) {
        // Unlike Operation this keeps the region already held when the draw misses, so the caller
        // must have chosen one first. The desert draw below can still replace 250.
        if (B(99) > 66) region = 250;
        Urb(O(2));
        if (B(99) > 60) {
            region = PickDesertRegion(0);
            Urb(O(3));
        }
        Name(name);
    }
    void Basra() {
        // The caller's region stays on a draw of 50 or less, so it has to be set before the call.
        if (B(99) > 50) region = 250;
        Near(66, "Near Basra, Iraq");
    }
    void Set(int r, int urb, const char* name) {
        region = static_cast<int16_t>(r);
        Urb(urb);
        Name(name);
    }
    // Takes the month's shared draw a, so the town depends on the same number that other months
    // use to choose their branch. Below 25 the town's name replaces the one passed in.
    void Kurdistan(int a, const char* name) {
        Set(72, 1, name);
        if (a < 25) {
            Urb(5);
            Name("Kurdistan (Town)");
        }
    }
    void Fao() {
        // Runs after MarshOperation and, when it passes, replaces its region, urbanisation and
        // name.
        if (B(99) > 66) {
            region = 250;
            Urb(O(2));
            Name("Fao Peninsula, Iraq");
        }
    }
};

} // namespace

} // namespace location_notation

using namespace location_notation;

int16_t PickIranIraqLocation() {
    // One draw for the whole call: most branches compare it with 50, 60 or 66 to choose between
    // two kinds of place. It is taken even when the date lies outside the war.
    const int a = O(100);
    // A region of 0 means that no month has chosen yet; the fallback at the end tests for it.
    GulfMonthRec g{0};
    if (!Within(9, 1980, 7, 1988)) return 0;
    // These requests are made for every month of the war, and a branch may override them. The name
    // remains "Iran" where a branch gives none.
    if (B(99) < 10) Pct(60);
    Arid(1);
    Name("Iran");
    const auto at = [](int m, int y) { return InMonth(m, y); };
    const auto span = [](int m0, int y0, int m1, int y1) { return Within(m0, y0, m1, y1); };
    if (at(9, 1980)) {
        // This region is used only by the second branch, since Near leaves it alone while Set
        // replaces it.
        g.region = B(99) > 60 ? 71 : 192;
        if (a < 80)
            g.Set(250, 1, "Khuzestan province, Iran");
        else
            g.Near(75, B(99) < 51 ? "Near Susangerd, Iran" : "Near Ahvaz, Iran");
    } else if (at(10, 1980)) {
        g.Set(B(99) > 40 ? 71 : 192, 12, "Khorramshahr, Iran");
    } else if (span(11, 1980, 12, 1980)) {
        g.region = B(99) > 60 ? 71 : 192;
        if (a < 50)
            g.Set(250, 1, "Near Abadan, Iran");
        else
            g.Near(75, B(99) < 51 ? "Near Dezful, Iran" : "Near Ahvaz, Iran");
    } else if (span(1, 1981, 3, 1981) || span(5, 1981, 6, 1981)) {
        // The two stretches share their draws and limits; the flag picks the names. Set drops the
        // region of DesertPair but not the ground flags set on the way.
        const bool spring = span(1, 1981, 3, 1981);
        g.DesertPair();
        if (a < 50)
            g.Near(75, spring ? "Near Susangerd, Iran" : "Near Dehloran, Iran");
        else
            g.Set(71, 9, spring ? "Susangerd, Iran" : "Quasr-e-Shirin, Iran");
    } else if (at(9, 1981)) {
        g.DesertPair();
        if (a < 50) {
            g.Near(75, "Near Abadan, Iran");
        } else {
            // No name is given here, so the default "Iran" stands.
            g.region = 250;
            Urb(1);
        }
    } else if (span(11, 1981, 12, 1981) || at(3, 1982)) {
        // Autumn 1981 and March 1982 share a shape but not their numbers: only autumn may take 71
        // as its desert region, and Bostan needs a draw above 66 in autumn but above 75 in March.
        const bool autumn = span(11, 1981, 12, 1981);
        if (autumn)
            g.DesertPair();
        else
            g.region = PickDesertRegion(0);
        if (a < 50) {
            g.Set(72, 4, autumn ? "Near Quasr-e Shirin, Iran" : "Near Dezful, Iran");
            if (B(99) > (autumn ? 66 : 75)) g.Set(192, 5, "Bostan, Iran");
        } else {
            Urb(autumn ? 1 : O(2));
            Name(autumn ? "Op. Jerusalem Way" : "Op. Undeniable Victory");
        }
    } else if (at(5, 1982)) {
        g.DesertPair();
        if (a < 60)
            g.Set(250, O(3), "Operation Jerusalem");
        else
            g.Near(75, "Near Khorramshahr, Iran");
    } else if (span(7, 1982, 8, 1982)) {
        g.DesertPair();
        if (a < 60)
            g.Operation("Operation Ramadan", 1);
        else
            g.Near(66, "Near Basra, Iraq");
    } else if (at(10, 1982) || at(11, 1982) || at(2, 1983) || at(3, 1983) || at(8, 1983)) {
        // These five months run the same steps and differ only in their names. A month has to be
        // both in the condition above and in this table; with no row, the region would stay 0 and
        // the fallback would choose the place.
        struct OpRec {
            int m, y;
            const char *operation, *near;
        };
        static constexpr OpRec kOps[] = {{10, 1982, "Op Muslim Ibn Aqil", "Near Mandali, Iraq"},
                                         {11, 1982, "Operation Muharram", "Near Amara, Iraq"},
                                         {2, 1983, "Operation Before Dawn", "Near Musian, Iran"},
                                         {3, 1983, "Operation Dawn", "Near Amara, Iraq"},
                                         {8, 1983, "Operation Dawn III", "Near Mehran, Iran"}};
        for (const OpRec& op : kOps) {
            if (!at(op.m, op.y)) continue;
            g.DesertPair();
            if (a < 60)
                g.Operation(op.operation);
            else
                g.Near(66, op.near);
        }
    } else if (at(7, 1983)) {
        PickDesertRegion(0); // for its ground flags only
        if (a < 60) {
            g.Operation("Operation Dawn II");
            // Comes after Operation, whose region it replaces.
            if (B(99) > 50) g.region = 72;
        } else {
            g.Set(72, 4, "Near Hajj Omran, Kurdistan");
        }
    } else if (span(10, 1983, 11, 1983)) {
        g.DesertPair();
        if (a < 60) {
            // The steps of Operation written out, with one more draw at the end that may move the
            // battle to region 72.
            g.region = 250;
            Urb(O(2));
            if (B(99) > 60) {
                g.region = PickDesertRegion(0);
                Urb(O(3));
            }
            if (B(99) > 66) g.region = 72;
            Name("Operation Dawn IV");
        } else {
            g.Near(66, "Near Penjwin, Iraq");
            if (B(99) > 66) g.region = 72;
        }
    } else if (at(2, 1984)) {
        g.DesertPair();
        if (a < 60) {
            g.Operation("Operation Dawn V/VI");
        } else {
            g.Near(66, "Near Mehran, Iran");
            if (B(99) > 75) g.Set(192, 7, "Bostan, Iran");
        }
    } else if (at(3, 1984) || at(3, 1985)) {
        g.DesertPair();
        if (a < 60)
            g.MarshOperation(at(3, 1984) ? "Operation Khaibar" : "Operation Badr");
        else
            g.Basra();
    } else if (at(10, 1984)) {
        g.DesertPair();
        if (a < 60)
            g.MarshOperation("Operation Dawn VII");
        else
            g.Near(66, "Near Mehran, Iran");
    } else if (span(1, 1985, 2, 1985)) {
        g.region = PickDesertRegion(0);
        if (a < 60)
            g.Set(72, 3, "Near Quasr-e Shirin, Iran");
        else
            g.Near(66, "Near Quasr-e Shirin, Iran");
    } else if (at(6, 1985) || at(1, 1986) || at(6, 1988)) {
        // The island has region 250 in June 1988 and 71 in the two earlier months.
        g.Set(at(6, 1988) ? 250 : 71, 1, "Majnun Island, Iraq");
    } else if (at(7, 1985)) {
        g.Kurdistan(a, "Kurdistan");
    } else if (at(2, 1986)) {
        g.DesertPair();
        if (a < 60) {
            g.MarshOperation("Operation Dawn VIII");
            g.Fao();
        } else {
            if (B(99) > 50) g.region = 250;
            g.Near(66, "Near Abadan, Iran");
        }
    } else if (at(3, 1986)) {
        g.Kurdistan(a, "Operation Dawn IX");
    } else if (at(5, 1986) || span(6, 1986, 7, 1986)) {
        const bool may = at(5, 1986);
        g.region = 72;
        // This draw uses O, while the other region draws of this calendar use B.
        if (O(99) > 50) g.region = PickDesertRegion(0);
        Urb(3);
        Name(may ? "Near Mehran, Iran" : "Op Karbala II (Mehran)");
        // Mehran itself picks its desert region anew, whatever the lines above chose, and raises
        // the urbanisation from 3 to 10 or 11.
        if (a < 66) {
            g.region = PickDesertRegion(0);
            Urb(may ? 10 : 11);
            Name("Mehran, Iran");
        }
    } else if (at(8, 1986)) {
        g.Kurdistan(a, "Op Karbala II (Kurdistan)");
    } else if (at(9, 1986)) {
        g.DesertPair();
        if (a < 60) {
            g.MarshOperation("Operation Karbala III");
            g.Fao();
        } else {
            g.Set(250, 1, "Majnun Island, Iraq");
        }
    } else if (span(12, 1986, 2, 1987) || at(4, 1987)) {
        // No draw for 71 here, unlike DesertPair; MarshOperation and Basra both need a region to
        // fall back on.
        g.region = PickDesertRegion(0);
        if (a < 60)
            g.MarshOperation(at(4, 1987) ? "Operation Karbala VIII" : "Operation Karbala IV/V");
        else
            g.Basra();
    } else if (at(3, 1987)) {
        g.Set(72, 1, "Op Karbala VII (Kurdistan)");
        // The region of Set stays 72; only urbanisation and name change.
        if (a < 15) {
            Urb(4);
            Name("Near Hajj Omran, Kurdistan");
        }
    } else if (at(4, 1988)) {
        g.Set(250, 2, "Fao Peninsula, Iraq");
        if (B(99) > 66) g.region = 71;
    } else if (at(5, 1988)) {
        if (a < 66)
            g.Set(71, 10, "Shalamcheh, Iraq");
        else
            g.Set(250, 4, "Near Shalamcheh, Iraq");
    } else if (at(7, 1988)) {
        g.region = PickDesertRegion(0);
        Urb(2);
        Name("Iran");
    }
    // Reached by months of the war that have no branch, such as June 1982 or December 1987: the
    // first is named Khuzestan, the second Basra. Region and urbanisation use separate draws, so
    // 71 may come with either 1 or 4.
    if (g.region == 0) {
        g.region = B(99) > 80 ? 71 : 250;
        Urb(B(99) > 80 ? 4 : 1);
        Name(span(6, 1982, 6, 1983) ? "Khuzestan Province, Iran" : "Basra Province, Iraq");
    }
    return g.region;
}

int16_t PickTanzaniaLocation() {
    Name("");
    Name("Tanzania");
    int16_t region = 77;
    // Three separate draws, where a later one that passes overrides the earlier: 60, 75 and 10
    // give 78, then 93, and leave it there.
    if (B(99) > 50) region = 78;
    if (B(99) > 70) region = 93;
    if (B(99) > 80) region = 200;
    Urb(1);
    Pct(0);
    Savannah(1);
    // The months change only name and urbanisation; the region drawn above is returned whatever
    // the date. A date outside every window keeps the name "Tanzania" and urbanisation 1.
    if (Within(10, 1978, 12, 1978)) {
        Name("Kagera Region, Tanzania");
        Urb(2);
        if (B(99) > 70) {
            Urb(5);
            Name("Kyaka town, Tanzania");
        }
    } else if (Within(1, 1979, 2, 1979)) {
        Name("Uganda");
        Urb(2);
        if (B(99) > 50) Urb(3);
    } else if (InMonth(3, 1979)) {
        Name("Lukaya Region, Uganda");
        Urb(3);
        if (B(99) > 66) {
            Urb(5);
            Name("Lukaya, Uganda");
            // Only the name changes, so this town keeps the urbanisation 5 of Lukaya.
            if (B(99) > 66) Name("Musaka, Uganda");
        }
    } else if (InMonth(4, 1979)) {
        if (B(99) < 51) {
            Name("Outskirts of Kampala, Uganda");
            Urb(4);
        } else {
            Name("Near Entebbe, Uganda");
            Urb(4);
            // The surroundings are requested first, and the town then replaces their name and
            // urbanisation on a further draw.
            if (B(99) > 66) {
                Name("Entebbe, Uganda");
                Urb(5);
            }
        }
    } else if (Within(5, 1979, 6, 1979)) {
        Name("Jinja Region, Uganda");
        Urb(2);
    }
    return region;
}
