// Reads the order-of-battle catalogue: data/oob/weapons.txt, units.txt, forces.txt and
// templates.txt, with the nations of data/nations.txt. Names in the sources use "_" for a blank.
#include "tools/datakit/oob_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Parses the text sources into one catalogue, in the order their references need: nations,
// weapons, the types that name weapons, templates, and last the forces that name types and
// nations. References between records are stored as indexes into the catalogue's vectors, so
// reordering or removing entries afterwards would break them. A bad line ends the whole chain by a
// false return and leaves the records read so far in the caller's catalogue. KitCatalogue
// remembers the outcome for each source folder, a failed one included.
std::string Blanks(std::string s) {
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

// The whole string must be a number: "12x" stops at 'x' and fails. The empty string needs its own
// test, because there *end is already the terminator. *v is left alone on failure.
bool ToInt(const std::string& s, int* v) {
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') return false;
    *v = static_cast<int>(n);
    return true;
}

// "a,b,c,..." into up to n integers.
bool ToInts(const std::string& s, int* v, int n) {
    int i = 0;
    size_t start = 0;
    // "<=" lets an empty last piece through to ToInt, which refuses it: "1,2," fails at its third
    // piece instead of passing as two numbers.
    while (start <= s.size() && i < n) {
        size_t comma = s.find(',', start);
        if (comma == std::string::npos) comma = s.size();
        if (!ToInt(s.substr(start, comma - start), &v[i++])) return false;
        start = comma + 1;
    }
    // Exactly n numbers are required. After the last piece start is one past the end; for "1,2,3"
    // with n = 2 it is 4, not above the size 5, so the surplus number is refused.
    return i == n && start > s.size();
}

// "YYYY-YYYY" into years from 1900.
bool ToYears(const std::string& s, int* first, int* last) {
    int a = 0, b = 0;
    // Accepts 1946 to 2020 with the first year not after the last; "1950-1991" gives 50 and 91.
    // The outputs keep their values on failure, which leaves a caller's defaults in place.
    if (std::sscanf(s.c_str(), "%d-%d", &a, &b) != 2 || a < 1946 || b < a || b > 2020) return false;
    *first = a - 1900;
    *last = b - 1900;
    return true;
}

// Returns false so that a reader can report and leave in one statement.
bool Bad(const std::string& file, const std::string& what) {
    KitFail("oob/" + file + ": " + what);
    return false;
}

bool ReadWeapons(const KitOutput& out, KitCatalogueRec* c) {
    std::string text;
    if (!ReadKitSource(out, "oob/weapons.txt", &text)) return false;
    for (const std::vector<std::string>& t : SplitKitSource(text)) {
        KitWeaponRec w;
        if (t.size() != 11) return Bad("weapons.txt", "expected 11 fields for " + t[0]);
        w.key = t[0];
        w.name = Blanks(t[1]);
        w.calibre = std::atof(t[3].c_str());
        // "-" leaves kill at its default of -1, and "heat" stores -1 in apMm; the comma expression
        // then yields true to keep the chain going.
        bool ok = ToInt(t[2], &w.weaponClass) && ToInt(t[4], &w.rangeM) &&
                  ToInt(t[5], &w.minRangeM) && ToInt(t[6], &w.accuracy) &&
                  (t[7] == "-" || ToInt(t[7], &w.kill)) &&
                  (t[8] == "heat" ? (w.apMm = -1, true) : ToInt(t[8], &w.apMm)) &&
                  ToInt(t[9], &w.sabotMm) && ToInt(t[10], &w.heatMm);
        if (!ok || w.weaponClass < 1 || w.weaponClass > 26 || w.name.size() > 15 || w.calibre <= 0)
            return Bad("weapons.txt", "bad line for " + t[0]);
        // FindKitWeapon returns the first match, so a second weapon with the same key could not be
        // reached.
        if (FindKitWeapon(*c, w.key) >= 0) return Bad("weapons.txt", "weapon twice: " + w.key);
        c->weapons.push_back(w);
    }
    return true;
}

// Reads "key:he:ap", optionally followed by sabot and heat counts. The weapon must already be in
// the catalogue, so weapons.txt has to be read before units.txt.
bool ReadSlot(const KitCatalogueRec& c, const std::string& v, KitSlotRec* slot) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= v.size()) {
        size_t colon = v.find(':', start);
        if (colon == std::string::npos) colon = v.size();
        parts.push_back(v.substr(start, colon - start));
        start = colon + 1;
    }
    if (parts.size() < 3 || parts.size() > 5) return false;
    slot->weapon = FindKitWeapon(c, parts[0]);
    // In the order of the text, so parts[1] goes to he and parts[4] to heat. Counts left out at
    // the end stay 0.
    int* rounds[4] = {&slot->he, &slot->ap, &slot->sabot, &slot->heat};
    for (size_t i = 1; i < parts.size(); ++i)
        if (!ToInt(parts[i], rounds[i - 1])) return false;
    return slot->weapon >= 0;
}

bool ReadTypeField(const KitCatalogueRec& c, const std::string& name, const std::string& v,
                   KitTypeRec* t) {
    struct IntField {
        const char* name;
        int KitTypeRec::*field;
    };
    // Fields holding one plain integer need just a row here, as the loop below writes through the
    // member pointer. Lists, years, texts and weapon slots have their own branches, and an unknown
    // name falls through to false.
    static const IntField kInts[] = {
        {"men", &KitTypeRec::men},         {"size", &KitTypeRec::size},
        {"kmh", &KitTypeRec::kmh},         {"water", &KitTypeRec::waterKmh},
        {"dur", &KitTypeRec::durability},  {"fc", &KitTypeRec::fc},
        {"rf", &KitTypeRec::rf},           {"stab", &KitTypeRec::stab},
        {"vision", &KitTypeRec::vision},   {"ew", &KitTypeRec::ew},
        {"rof", &KitTypeRec::rof},         {"surv", &KitTypeRec::surv},
        {"smoke", &KitTypeRec::smoke},     {"carry", &KitTypeRec::carry},
        {"load", &KitTypeRec::load},       {"cost", &KitTypeRec::cost},
        {"radio", &KitTypeRec::radio},     {"rarity", &KitTypeRec::rarity},
        {"sorties", &KitTypeRec::sorties},
    };
    for (const IntField& f : kInts)
        if (name == f.name) return ToInt(v, &(t->*f.field));
    if (name == "ke") return ToInts(v, t->ke, 7);
    // The comma expression sets the flag and returns the result of ToInts. ReadTypes reads the
    // flag to decide whether heat must be filled from ke.
    if (name == "heat") return t->heatGiven = true, ToInts(v, t->heat, 7);
    if (name == "era") return ToInts(v, t->era, 7);
    if (name == "years") return ToYears(v, &t->firstYear, &t->lastYear);
    if (name == "art") return t->art = v, true;
    if (name == "abroad") return t->abroad = Blanks(v), t->abroad.size() <= 15;
    // "w1" to "w4" map to slot[0] to slot[3].
    if (name.size() == 2 && name[0] == 'w' && name[1] >= '1' && name[1] <= '4')
        return ReadSlot(c, v, &t->slot[name[1] - '1']);
    return false;
}

bool ReadTypes(const KitOutput& out, KitCatalogueRec* c) {
    std::string text;
    if (!ReadKitSource(out, "oob/units.txt", &text)) return false;
    for (const std::vector<std::string>& f : SplitKitSource(text)) {
        KitTypeRec t;
        if (f.size() < 3 || !ToInt(f[2], &t.unitClass) || t.unitClass < 0 || t.unitClass > 255)
            return Bad("units.txt", "bad line for " + f[0]);
        t.key = f[0];
        t.name = Blanks(f[1]);
        if (t.name.size() > 15) return Bad("units.txt", "name longer than 15 characters: " + f[1]);
        for (size_t i = 3; i < f.size(); ++i) {
            // Split at the first "=", so a value may itself contain one.
            const size_t eq = f[i].find('=');
            if (eq == std::string::npos ||
                !ReadTypeField(*c, f[i].substr(0, eq), f[i].substr(eq + 1), &t))
                return Bad("units.txt", "bad field \"" + f[i] + "\" of " + t.key);
        }
        // A type without a "heat" field gets the same seven values against HEAT as in ke. This has
        // to wait until all its fields are read, since they may come in any order.
        if (!t.heatGiven) std::copy(t.ke, t.ke + 7, t.heat);
        // The capacity is one byte whose hundreds digit is a size class 0..2.
        if (t.carry < 0 || t.carry > 255)
            return Bad("units.txt", "carry outside 0..255 for " + t.key);
        if (FindKitType(*c, t.key) >= 0) return Bad("units.txt", "type twice: " + t.key);
        // Equals the type's index plus 1, so a line inserted in units.txt shifts the picture
        // numbers of the types below it.
        t.picture = static_cast<int>(c->types.size()) + 1;
        c->types.push_back(t);
    }
    return true;
}

bool ReadTemplates(const KitOutput& out, KitCatalogueRec* c) {
    std::string text;
    if (!ReadKitSource(out, "oob/templates.txt", &text)) return false;
    for (const std::vector<std::string>& f : SplitKitSource(text)) {
        KitTemplateRec t;
        if (f.size() < 5 || !ToInt(f[0], &t.index) || !ToInt(f[1], &t.type) ||
            !ToInt(f[2], &t.group) || t.index < 1 || t.index > 999 || t.type < 0 || t.type > 5)
            return Bad("templates.txt", "bad line for " + f[0]);
        t.name = Blanks(f[3]);
        for (size_t i = 4; i < f.size(); ++i) {
            std::string e = f[i];
            // rfind with position 0 tests for a prefix. These named fields must be handled before
            // the "x" test below, because "exp=" contains an "x" and a name may too.
            if (e.rfind("abroad=", 0) == 0) {
                t.abroad = Blanks(e.substr(7));
                if (t.abroad.size() > 15) return Bad("templates.txt", "name too long: " + e);
                continue;
            }
            if (e.rfind("exp=", 0) == 0 || e.rfind("morale=", 0) == 0) {
                int* mod = e[0] == 'e' ? &t.expMod : &t.moraleMod;
                if (!ToInt(e.substr(e.find('=') + 1), mod) || *mod < -50 || *mod > 50)
                    return Bad("templates.txt", "bad modifier " + e);
                continue;
            }
            int times = 1, v = 0;
            const size_t x = e.find('x');
            // "42x3" adds class 42 three times, and "@12x2" adds 1012 twice. The count is cut off
            // before the number is parsed.
            if (x != std::string::npos) {
                if (!ToInt(e.substr(x + 1), &times) || times < 1 || times > 10)
                    return Bad("templates.txt", "bad entry " + e);
                e.resize(x);
            }
            const bool sub = !e.empty() && e[0] == '@';
            // A sub-template number may reach 999 but a unit class just 255, so the offset of 1000
            // keeps the two apart in one list.
            if (!ToInt(sub ? e.substr(1) : e, &v) || v < 0 || v > (sub ? 999 : 255))
                return Bad("templates.txt", "bad entry " + f[i]);
            for (int k = 0; k < times; ++k) t.entries.push_back(sub ? 1000 + v : v);
        }
        if (t.name.size() > 15 || t.entries.size() > 10)
            return Bad("templates.txt", "template " + f[0] + ": name or entries too long");
        c->templates.push_back(t);
    }
    return true;
}

// Clips a fielded range to the nation's own; false when nothing is left.
bool ClipToNation(const KitNationRec& n, KitFieldedRec* r) {
    // Compares running month numbers, year * 12 + month - 1. A range from 1/46 (552) for a nation
    // that begins in 5/48 (580) starts at 580, and 580 / 12 = 48 with remainder 4 turns back into
    // 5/48. On false the record is unchanged.
    const int first =
        std::max(r->firstYear * 12 + r->firstMonth - 1, n.firstYear * 12 + n.firstMonth - 1);
    const int last =
        std::min(r->lastYear * 12 + r->lastMonth - 1, n.lastYear * 12 + n.lastMonth - 1);
    if (first > last) return false;
    r->firstYear = first / 12, r->firstMonth = first % 12 + 1;
    r->lastYear = last / 12, r->lastMonth = last % 12 + 1;
    return true;
}

// A pending request: nation receives the list of like, moved later by delay years.
struct LikeRec {
    int nation, like, delay;
};

bool ReadForces(const KitOutput& out, KitCatalogueRec* c) {
    std::string text;
    if (!ReadKitSource(out, "oob/forces.txt", &text)) return false;
    c->fielded.assign(KIT_NATIONS, {});
    std::vector<LikeRec> likes;
    int nation = -1;
    for (const std::vector<std::string>& f : SplitKitSource(text)) {
        if (f[0] == "nation") {
            if (f.size() < 2 || !ToInt(f[1], &nation) || nation < 0 || nation >= KIT_NATIONS)
                return Bad("forces.txt", "bad nation line");
            if (f.size() == 6 && f[2] == "like" && f[4] == "delay") {
                LikeRec l{nation, 0, 0};
                if (!ToInt(f[3], &l.like) || !ToInt(f[5], &l.delay) || l.like < 0 ||
                    l.like >= KIT_NATIONS || l.delay < 0 || l.delay > 40)
                    return Bad("forces.txt", "bad like line for nation " + f[1]);
                likes.push_back(l);
                // A "like" line opens no block, so types directly below it are refused rather than
                // added to a nation.
                nation = -1;
            } else if (f.size() != 2) {
                return Bad("forces.txt", "bad nation line for " + f[1]);
            }
            continue;
        }
        if (nation < 0) return Bad("forces.txt", "types outside a nation block: " + f[0]);
        for (const std::string& item : f) {
            const size_t at = item.find('@');
            KitFieldedRec r;
            // Without "@", at is npos and substr takes the whole item. The type's own years then
            // apply unless the item gives others.
            r.type = FindKitType(*c, item.substr(0, at));
            if (r.type < 0) return Bad("forces.txt", "unknown unit type " + item);
            r.firstYear = c->types[r.type].firstYear;
            r.lastYear = c->types[r.type].lastYear;
            if (at != std::string::npos && !ToYears(item.substr(at + 1), &r.firstYear, &r.lastYear))
                return Bad("forces.txt", "bad years " + item);
            // An item whose years do not overlap the nation's existence is dropped without a
            // report.
            if (ClipToNation(c->nations[nation], &r)) c->fielded[nation].push_back(r);
        }
    }
    // "like" lists copy another nation's whole list (resolved in passes, so a nation may be like
    // one that is itself like another), each type moved by the delay.
    for (int pass = 0; pass < 8 && !likes.empty(); ++pass) {
        std::vector<LikeRec> waiting;
        for (const LikeRec& l : likes) {
            bool sourceWaits = false;
            // A source that is itself still in likes has an incomplete list. The vector is swapped
            // only after a pass, so the order of the lines does not matter: if A is like B and B
            // like C, the first pass fills B and the second fills A.
            for (const LikeRec& other : likes) sourceWaits |= other.nation == l.like;
            if (sourceWaits) {
                waiting.push_back(l);
                continue;
            }
            // r is a copy, so the source's list stays as it is. The push_back below cannot disturb
            // this loop, because l.nation is still waiting and l.like is not, so they are
            // different lists.
            for (KitFieldedRec r : c->fielded[l.like]) {
                r.copied = true;
                const bool fromStart =
                    r.firstYear * 12 + r.firstMonth <= 46 * 12 + 1 ||
                    r.firstYear * 12 + r.firstMonth - 1 <=
                        c->nations[l.like].firstYear * 12 + c->nations[l.like].firstMonth - 1;
                // A type the source had from its first month, or from 1/46, is not delayed. It
                // goes back to 1/46 and ClipToNation then moves it to the copying nation's own
                // start.
                if (fromStart) {
                    r.firstYear = 46, r.firstMonth = 1;
                } else {
                    r.firstYear = std::min(120, r.firstYear + l.delay);
                }
                // 120 stands for an open end and stays. With a delay of 5, a type of 60 to 118
                // becomes 65 to 120, as 123 is capped.
                if (r.lastYear < 120) r.lastYear = std::min(120, r.lastYear + l.delay);
                if (ClipToNation(c->nations[l.nation], &r)) c->fielded[l.nation].push_back(r);
            }
        }
        likes.swap(waiting);
    }
    // Nations that copy each other in a circle, or one that copies itself, wait forever and end
    // here, as does a chain too long for the passes.
    if (!likes.empty()) return Bad("forces.txt", "\"like\" lists that never resolve");
    return true;
}

} // namespace

int FindKitWeapon(const KitCatalogueRec& c, const std::string& key) {
    for (size_t i = 0; i < c.weapons.size(); ++i)
        if (c.weapons[i].key == key) return static_cast<int>(i);
    return -1;
}

int FindKitType(const KitCatalogueRec& c, const std::string& key) {
    for (size_t i = 0; i < c.types.size(); ++i)
        if (c.types[i].key == key) return static_cast<int>(i);
    return -1;
}

bool ReadKitCatalogue(const KitOutput& out, KitCatalogueRec* c) {
    *c = KitCatalogueRec{};
    return ReadKitNations(out, &c->nations) && ReadWeapons(out, c) && ReadTypes(out, c) &&
           ReadTemplates(out, c) && ReadForces(out, c);
}

const KitCatalogueRec* KitCatalogue(const KitOutput& out) {
    // A failed read is stored as null, so later calls return null without reading or reporting
    // again. The map owns the records, so returned pointers hold until the program ends and
    // callers must not free them.
    static std::map<std::string, std::unique_ptr<KitCatalogueRec>> cache;
    auto it = cache.find(out.dataDir);
    if (it == cache.end()) {
        auto c = std::make_unique<KitCatalogueRec>();
        if (!ReadKitCatalogue(out, c.get())) c.reset();
        it = cache.emplace(out.dataDir, std::move(c)).first;
    }
    return it->second.get();
}
