// The order-of-battle files, pick lists and unit art the kit writes: every nation's file is well
// formed, the relations a player would notice hold, the check catches damaged files, the game's
// loader takes the files, and the pictures and icons the types name exist.
#include <cstdio>
#include <filesystem>

#include "gamedata/nation_flags.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/flags.h"
#include "tools/datakit/nation_table.h"
#include "tools/datakit/oob_check.h"
#include "tools/datakit/oob_compile.h"
#include "tools/datakit/unit_art.h"

namespace {

// Reads the built order-of-battle files as raw bytes and checks them at the OOB_ offsets, along
// with the pick lists, pictures and shapes that belong to them. Years are stored as counts from
// 1900, so 46 is 1946 and 120 is 2020. CheckOobImage returns a list of problems that is empty for
// a good file; the damage tests alter a copy of a good image and expect entries. Other tests
// rebuild images from the catalogue, use the game's loader with its global state, or run oobdump
// and datakit as programs.
std::vector<KitNationRec> Nations() {
    std::vector<KitNationRec> nations;
    ReadKitNations(KitOutput{SharedGameFolder(), KitDefaultDataDir()}, &nations);
    return nations;
}

// The record is filled by position, month before year at both ends; swapped values would compile
// without a word and shift the range.
OobNationRangeRec RangeOf(const KitNationRec& n) {
    return {n.firstMonth, n.firstYear, n.lastMonth, n.lastYear};
}

std::vector<uint8_t> OobImage(int nation) {
    return ReadBytes(KitFile(OobFileName(nation)));
}

// Words are stored low byte first. The cast to 16 bits brings back the sign, so FF FF is -1 and
// not 65535.
int Word(const std::vector<uint8_t>& b, int offset) {
    return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8));
}

// A zero first byte of the name marks an empty slot. Both years are inclusive and months are
// ignored, unlike in TemplateOnSale.
bool InService(const std::vector<uint8_t>& b, int t, int year) {
    return b[OOB_TYPE_NAME + t * OOB_NAME_LENGTH] != 0 && b[OOB_TYPE_FIRST_YEAR + t] <= year &&
           b[OOB_TYPE_LAST_YEAR + t] >= year;
}

// The in-service type of a class in the year with the highest (or lowest) value of a field.
int BestOfClass(const std::vector<uint8_t>& b, int cls, int year, int offset, bool word,
                bool highest) {
    // best just tells whether a type was found yet; the result is the field's value, not the
    // type's index.
    int best = -1, bestValue = 0;
    for (int t = 1; t < OOB_UNIT_TYPES; ++t) {
        if (b[OOB_TYPE_CLASS + t] != cls || !InService(b, t, year)) continue;
        // The two kinds of field have different strides: words lie two bytes apart, while the byte
        // form steps by a whole armour record. So word = false suits the armour table and not a
        // table of one byte a type.
        const int v = word ? Word(b, offset + 2 * t) : b[offset + t * OOB_TYPE_ARMOUR];
        // The first match is taken whatever its value, so zero or negative values need no special
        // start. Equal values keep the earlier type.
        if (best < 0 || (highest ? v > bestValue : v < bestValue)) best = t, bestValue = v;
    }
    // -1 stands for no such type in service, and callers test for it before they compare.
    return best < 0 ? -1 : bestValue;
}

// Year and month become one running number so that dates compare across a year's end: 12/1949 is
// 600 and 1/1950 is 601. The first and the last month both count as on sale.
bool TemplateOnSale(const std::vector<uint8_t>& b, int f, int month, int year) {
    const int d = year * 12 + month;
    return b[OOB_TEMPLATE_NAME + f * OOB_NAME_LENGTH] != 0 &&
           d >= b[OOB_TEMPLATE_FIRST_YEAR + f] * 12 + b[OOB_TEMPLATE_FIRST_MONTH + f] &&
           d <= b[OOB_TEMPLATE_LAST_YEAR + f] * 12 + b[OOB_TEMPLATE_LAST_MONTH + f];
}

// Nations held to the stricter tests of arms, armour and cost. A nation added here that begins
// after 1946 also needs its first year in the arms test.
constexpr int kRichNations[] = {12, 13, 11, 7, 44, 6, 4, 3, 1, 14, 19};

} // namespace

TEST(OobFiles, EveryNationsFileIsWellFormed) {
    const std::vector<KitNationRec> nations = Nations();
    for (int n = OOB_FIRST_NATION; n <= OOB_LAST_NATION; ++n) {
        // The nation's own dates go in with the image, so it is judged over the months the nation
        // exists.
        const std::vector<std::string> problems =
            CheckOobImage(OobImage(n), n, RangeOf(nations[n]));
        EXPECT_TRUE(problems.empty())
            << OobFileName(n) << ": " << problems.size()
            << " problems, first: " << (problems.empty() ? "" : problems[0]);
    }
}

TEST(OobFiles, EveryNationBuysAForceHeadquartersInEveryMonthItExists) {
    const std::vector<KitNationRec> nations = Nations();
    for (int n = OOB_FIRST_NATION; n <= OOB_LAST_NATION; ++n) {
        const std::vector<uint8_t> b = OobImage(n);
        const KitNationRec& k = nations[n];
        // Months are counted from zero so that the division gives back the right year: December
        // 1946 is 46 * 12 + 11 = 563, and 563 / 12 is 46 with remainder 11, month 12. Without the
        // -1 it would turn into January 1947.
        for (int d = k.firstYear * 12 + k.firstMonth - 1; d <= k.lastYear * 12 + k.lastMonth - 1;
             ++d) {
            const int month = d % 12 + 1, year = d / 12;
            ASSERT_TRUE(TemplateOnSale(b, OOB_TEMPLATE_FORCE_HQ, month, year))
                << n << " " << month << "/" << year;
            // Each template has OOB_TEMPLATE_ENTRIES words, hence the factor 2 in the stride. This
            // reads the first entry of the force headquarters, which is the index of a unit type.
            const int hq =
                Word(b, OOB_TEMPLATE_ENTRY + OOB_TEMPLATE_FORCE_HQ * OOB_TEMPLATE_ENTRIES * 2);
            // The class is tested and not the type itself, so another type of the same class may
            // serve in that month.
            ASSERT_TRUE(OobClassInService(b, b[OOB_TYPE_CLASS + hq], month, year))
                << n << " " << month << "/" << year;
        }
    }
}

TEST(OobFiles, RichNationsFieldEveryArmOfServiceFrom1946) {
    // Infantry, armour, artillery, anti-tank, anti-air, engineers, recce, helicopters, aircraft,
    // transport and boats: each by the classes that stand for it, at four dates.
    const std::vector<std::vector<int>> arms = {
        {68, 110, 67, 69},
        {13, 14, 12},
        {154, 155, 156, 130, 9},
        {2, 6, 157, 158, 206, 212, 208},
        {8, 22, 29, 30, 16},
        {20},
        {32, 11, 58, 26},
        {53, 203, 204, 205, 221, 222},
        {44, 62},
        {27, 28, 183, 25, 23, 24},
        {197, 198, 199, 239},
    };
    for (int n : kRichNations) {
        const std::vector<uint8_t> b = OobImage(n);
        // Nations 4 and 19 start in 1949 and nation 44 in 1957; the others are tested from 1946.
        const int first = n == 4 ? 49 : n == 44 ? 57 : n == 19 ? 49 : 46;
        for (int year : {first, 70, 90, 115}) {
            for (size_t a = 0; a < arms.size(); ++a) {
                // 7 is the position of the helicopter row in arms, so moving or inserting rows
                // above it means changing this number.
                if (a == 7 && year < 62) continue; // helicopters only from the sixties on
                bool found = false;
                // One class of the row in service in June is enough for the arm to count as
                // present.
                for (int cls : arms[a]) found |= OobClassInService(b, cls, 6, year);
                EXPECT_TRUE(found) << "nation " << n << " year " << 1900 + year << " arm " << a;
            }
        }
    }
}

TEST(OobFiles, EveryNationFieldsTheMainArmsThroughoutItsExistence) {
    // Infantry, armour, artillery, anti-tank, anti-air, engineers, recce, aircraft and transport,
    // every fourth year; nations without their own catalogue field the families they copy.
    const std::vector<std::vector<int>> arms = {
        {68, 110, 67, 69, 230, 189, 96, 117, 111},
        {13, 14, 12},
        {154, 155, 156, 130, 9, 5, 152, 153},
        {2, 6, 157, 158, 206, 212, 208},
        {8, 22, 29, 30, 16},
        {20},
        {32, 11, 58, 26},
        {44, 62},
        {27, 28, 183, 25, 23, 24},
    };
    const std::vector<KitNationRec> nations = Nations();
    for (int n = OOB_FIRST_NATION; n <= OOB_LAST_NATION; ++n) {
        const std::vector<uint8_t> b = OobImage(n);
        // Starting a year late and stopping before the last year keeps June inside the nation's
        // life even when it begins or ends in mid-year. A nation whose last year directly follows
        // its first is passed over.
        for (int year = nations[n].firstYear + 1; year < nations[n].lastYear; year += 4) {
            for (size_t a = 0; a < arms.size(); ++a) {
                bool found = false;
                for (int cls : arms[a]) found |= OobClassInService(b, cls, 6, year);
                EXPECT_TRUE(found) << "nation " << n << " year " << 1900 + year << " arm " << a;
            }
        }
    }
}

TEST(OobFiles, RelationsAPlayerWouldNotice) {
    for (int n : kRichNations) {
        const std::vector<uint8_t> b = OobImage(n);
        for (int year : {75, 95, 110}) {
            // The weakest tank is set against the best carrier, so the relation holds for any pair
            // of the two in service that year.
            const int tankFront = BestOfClass(b, 13, year, OOB_TYPE_ARMOUR_AT, false, false);
            // With neither carrier class in service both values are -1, the maximum stays -1 and
            // the comparison is skipped.
            const int apcFront =
                std::max(BestOfClass(b, 25, year, OOB_TYPE_ARMOUR_AT, false, true),
                         BestOfClass(b, 23, year, OOB_TYPE_ARMOUR_AT, false, true));
            if (tankFront >= 0 && apcFront >= 0) {
                EXPECT_GT(tankFront, apcFront) << "nation " << n << " year " << year;
            }
            // Cost is a word field, so the word flag is set here; the dearest squad is compared
            // with the cheapest tank.
            const int squadCost = BestOfClass(b, 68, year, OOB_TYPE_COST, true, true);
            const int tankCost = BestOfClass(b, 13, year, OOB_TYPE_COST, true, false);
            if (squadCost >= 0 && tankCost >= 0) {
                EXPECT_LT(squadCost, tankCost) << "nation " << n << " year " << year;
            }
        }
    }
}

TEST(OobFiles, TheCheckNamesDamagedFiles) {
    const std::vector<KitNationRec> nations = Nations();
    const std::vector<uint8_t> good = OobImage(12);
    // The unharmed file has to pass first, or the problems found below would prove nothing about
    // the damage.
    ASSERT_TRUE(CheckOobImage(good, 12, RangeOf(nations[12])).empty());
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and act on the
        // copy they are handed.
        void (*damage)(std::vector<uint8_t>*);
    };
    // Offsets select the record by its index: 5 * OOB_TEMPLATE_ENTRIES * 2 leads to the first
    // entry of template 5, where 240 is put as the type.
    const Case cases[] = {
        {"short file", [](std::vector<uint8_t>* b) { b->resize(OOB_MIN_FILE_BYTES); }},
        {"HE kill 1", [](std::vector<uint8_t>* b) { (*b)[OOB_WEAPON_KILL + 2 * 1] = 1; }},
        {"no crew", [](std::vector<uint8_t>* b) { (*b)[OOB_TYPE_CLASS + 249] = 1; }},
        {"foreign type", [](std::vector<uint8_t>* b) { (*b)[OOB_TYPE_NATION + 1] = 11; }},
        {"missing weapon", [](std::vector<uint8_t>* b) { (*b)[OOB_TYPE_WEAPON + 4 * 1] = 249; }},
        {"template of a missing type",
         [](std::vector<uint8_t>* b) {
             (*b)[OOB_TEMPLATE_ENTRY + 5 * OOB_TEMPLATE_ENTRIES * 2] = 240;
         }},
        {"template beyond its types",
         [](std::vector<uint8_t>* b) {
             (*b)[OOB_TEMPLATE_LAST_YEAR + 7] = 120, (*b)[OOB_TEMPLATE_FIRST_YEAR + 7] = 46;
         }},
        {"no headquarters",
         [](std::vector<uint8_t>* b) { (*b)[OOB_TEMPLATE_FIRST_YEAR + 1] = 60; }},
        {"reserved bytes", [](std::vector<uint8_t>* b) { (*b)[OOB_RESERVED + 10] = 1; }},
        // Template 2, a company of type 2, holds template 6, a platoon of four tanks.
        {"sub-template a company does not take",
         [](std::vector<uint8_t>* b) { (*b)[OOB_TEMPLATE_TYPE + 6] = 2; }},
        {"entries a template of type 5 passes over",
         [](std::vector<uint8_t>* b) { (*b)[OOB_TEMPLATE_TYPE + 6] = 5; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one damage from hiding or causing the problems of the
        // next.
        std::vector<uint8_t> b = good;
        c.damage(&b);
        EXPECT_FALSE(CheckOobImage(b, 12, RangeOf(nations[12])).empty()) << c.what;
    }
}

// The file's first type of the class (-1 none), and the first weapon whose name holds the text.
int FirstOfClass(const std::vector<uint8_t>& b, int cls) {
    // Slot 0 is passed over, so a result above 0 means found.
    for (int t = 1; t < OOB_UNIT_TYPES; ++t)
        if (b[OOB_TYPE_NAME + t * OOB_NAME_LENGTH] != 0 && b[OOB_TYPE_CLASS + t] == cls) return t;
    return -1;
}
// The string is built with the full field length because a name may fill the field and leave no
// closing zero. The text may stand anywhere in the name.
int WeaponNamed(const std::vector<uint8_t>& b, const char* text) {
    for (int w = 1; w < OOB_WEAPONS; ++w)
        if (std::string(reinterpret_cast<const char*>(&b[OOB_WEAPON_NAME + w * OOB_NAME_LENGTH]),
                        OOB_NAME_LENGTH)
                .find(text) != std::string::npos)
            return w;
    return -1;
}

// The strike aircraft, bombs, SEAD, radar, laser observers, mission units and transports the
// artillery and air rules read: the U.S. Army's file has each, and the check names every breach.
TEST(OobFiles, TheMissionDataHoldsWhatTheAirAndArtilleryRulesRead) {
    const std::vector<KitNationRec> nations = Nations();
    const std::vector<uint8_t> good = OobImage(12);
    ASSERT_TRUE(CheckOobImage(good, 12, RangeOf(nations[12])).empty());
    const int fighter = FirstOfClass(good, 44), sead = FirstOfClass(good, 214);
    ASSERT_GT(fighter, 0);
    ASSERT_GT(sead, 0);
    ASSERT_GT(FirstOfClass(good, 215), 0) << "a gunship";
    ASSERT_GT(FirstOfClass(good, 47), 0) << "a glider";
    // The F-51 flies two extra sorties on its machine guns; its rounds are HE.
    EXPECT_EQ(good[OOB_TYPE_ARMOUR_AT + fighter * OOB_TYPE_ARMOUR + 13], 2);
    EXPECT_EQ(good[OOB_TYPE_ARMOUR_AT + fighter * OOB_TYPE_ARMOUR + 6], 0);
    // Ammunition takes two bytes a slot, so 2 * 2 is the first byte of slot 2. The cases below put
    // AP rounds into the second byte of a slot, the + 1.
    EXPECT_GT(good[OOB_TYPE_AMMO + fighter * OOB_TYPE_SLOTS * 2 + 2 * 2], 0);
    EXPECT_EQ(good[OOB_TYPE_RATE_OF_FIRE + FirstOfClass(good, 155)], 4) << "16 shells a phase";
    EXPECT_EQ(good[OOB_TYPE_EW + FirstOfClass(good, 57)], 15) << "a laser observer";

    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>*);
    };
    // The edits find their target by class or weapon name in the copy itself, so they depend on
    // nation 12's file holding such an entry, not on its position.
    const Case cases[] = {
        {"AP rounds on a fighter-bomber",
         [](std::vector<uint8_t>* b) {
             (*b)[OOB_TYPE_AMMO + FirstOfClass(*b, 44) * OOB_TYPE_SLOTS * 2 + 1] = 4;
         }},
        {"top armour on a fighter-bomber",
         [](std::vector<uint8_t>* b) {
             (*b)[OOB_TYPE_ARMOUR_AT + FirstOfClass(*b, 44) * OOB_TYPE_ARMOUR + 6] = 3;
         }},
        {"bombs reaching 20 hexes",
         [](std::vector<uint8_t>* b) { (*b)[OOB_WEAPON_RANGE + WeaponNamed(*b, "500lb")] = 20; }},
        {"a SEAD aircraft without its missiles",
         [](std::vector<uint8_t>* b) {
             (*b)[OOB_TYPE_AMMO + FirstOfClass(*b, 214) * OOB_TYPE_SLOTS * 2] = 0;
         }},
        {"an area SAM firing AP rounds",
         [](std::vector<uint8_t>* b) {
             const int t = FirstOfClass(*b, 16);
             (*b)[OOB_TYPE_AMMO + t * OOB_TYPE_SLOTS * 2 + 1] = 3;
         }},
        {"an area SAM without radar",
         [](std::vector<uint8_t>* b) { (*b)[OOB_TYPE_FIRE_CONTROL + FirstOfClass(*b, 16)] = 12; }},
        {"EW 15 on a tank",
         [](std::vector<uint8_t>* b) { (*b)[OOB_TYPE_EW + FirstOfClass(*b, 13)] = 15; }},
        {"a battery firing 8 volleys of 8",
         [](std::vector<uint8_t>* b) { (*b)[OOB_TYPE_RATE_OF_FIRE + FirstOfClass(*b, 155)] = 8; }},
        {"a mortar at rate 0",
         [](std::vector<uint8_t>* b) { (*b)[OOB_TYPE_RATE_OF_FIRE + FirstOfClass(*b, 5)] = 0; }},
        {"a transport too small for a para squad",
         [](std::vector<uint8_t>* b) {
             (*b)[OOB_TYPE_CARRY_CAPACITY + FirstOfClass(*b, 60)] = 205;
         }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = good;
        c.damage(&b);
        const std::vector<std::string> problems = CheckOobImage(b, 12, RangeOf(nations[12]));
        // Exactly one problem is wanted: an edit must break the rule it is meant for and no second
        // one. The message is printed so that a reader can see which rule answered.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        std::printf("%s: %s\n", c.what, problems[0].c_str());
    }
}

TEST(OobFiles, CompilingTwiceGivesTheSameBytes) {
    KitCatalogueRec a, b;
    const KitOutput out{SharedGameFolder(), KitDefaultDataDir()};
    // The catalogue is read twice as well, so a difference that arises in reading shows up as
    // clearly as one in building.
    ASSERT_TRUE(ReadKitCatalogue(out, &a));
    ASSERT_TRUE(ReadKitCatalogue(out, &b));
    std::vector<uint8_t> x, y;
    for (int n : {0, 12, 47, 92}) {
        // x and y are used again for each nation, so BuildOobImage has to replace their contents
        // and not append to them.
        ASSERT_TRUE(BuildOobImage(a, n, &x));
        ASSERT_TRUE(BuildOobImage(b, n, &y));
        EXPECT_EQ(x, y) << n;
        // Comparing with the file on disk also shows that the built folder matches the present
        // catalogue.
        EXPECT_EQ(x, OobImage(n)) << n;
    }
}

TEST(OobFiles, TheGamesLoaderTakesTheFiles) {
    // LoadOobFile gets just a nation number and finds the file through the game root, so the root
    // must be set first.
    paths::SetGameRoot(SharedGameFolder());
    for (int n : {12, 44, 92}) {
        ASSERT_NE(LoadOobFile(n), nullptr) << n;
        EXPECT_EQ(gOobLoaded, n);
        // The nation byte of the crew type shows that the loaded image really belongs to nation n,
        // beyond what gOobLoaded says.
        EXPECT_EQ(OobByteAt(OOB_TYPE_NATION + OOB_TYPE_CREW), n);
    }
}

TEST(OobFiles, PickListsCoverEveryNationFrom1946To2020) {
    for (int n = OOB_FIRST_NATION; n <= OOB_LAST_NATION; ++n) {
        char name[64];
        // The three name patterns differ in where the nation stands: nation 12 has pk201200.dat
        // for opponents, pk012001.dat for the periods and, for id 1, p0120001.dat for the slots.
        std::snprintf(name, sizeof name, "game data/picklists/pk2%03d00.dat", n);
        const std::vector<std::string> opponents = ReadLines(KitFile(name));
        ASSERT_EQ(opponents.size(), 99u) << name;
        EXPECT_EQ(opponents[11], "1");
        std::snprintf(name, sizeof name, "game data/picklists/pk%03d001.dat", n);
        const std::vector<std::string> table = ReadLines(KitFile(name));
        ASSERT_EQ(table.size(), 4u) << name;
        // Each period must begin the year after the one before it ended, so gaps and overlaps both
        // fail. The last must end in 120 to leave 121 after the loop.
        int expectYear = 46;
        for (const std::string& line : table) {
            int sm = 0, sy = 0, em = 0, ey = 0, id = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %d %d", &sm, &sy, &em, &ey, &id), 5)
                << line;
            EXPECT_EQ(sm, 1);
            EXPECT_EQ(sy, expectYear);
            expectYear = ey + 1;
            std::snprintf(name, sizeof name, "game data/picklists/p%03d%04d.dat", n, id);
            const std::vector<std::string> slots = ReadLines(KitFile(name));
            ASSERT_EQ(slots.size(), 146u) << name;
            // The basic template of the main line is one the nation offers during the period.
            const int basic = std::atoi(slots[8].c_str());
            const std::vector<uint8_t> b = OobImage(n);
            if (basic > 0) {
                // Overlap in years is enough: for a period of 46 to 60, a template offered from 58
                // to 70 passes.
                EXPECT_TRUE(b[OOB_TEMPLATE_FIRST_YEAR + basic] <= ey &&
                            b[OOB_TEMPLATE_LAST_YEAR + basic] >= sy)
                    << name;
            }
        }
        EXPECT_EQ(expectYear, 121) << n;
    }
}

TEST(OobFiles, PicturesAndIconsTheTypesNameExist) {
    const std::vector<uint8_t> b = OobImage(12);
    // Seven entries let the file number serve as the index; entry 0 stays empty.
    std::vector<std::vector<uint8_t>> iconFiles(7);
    for (int f = 1; f <= 6; ++f) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/graphics/icon%04d.shp", f);
        iconFiles[f] = ReadBytes(KitFile(name));
        ASSERT_GT(VfxShapeCount(iconFiles[f].data()), 0) << name;
    }
    for (int t = 1; t < OOB_UNIT_TYPES; ++t) {
        if (b[OOB_TYPE_NAME + t * OOB_NAME_LENGTH] == 0) continue;
        char name[64];
        std::snprintf(name, sizeof name, "game data/pictures/pm%05d.lbm",
                      Word(b, OOB_TYPE_PICTURE + 2 * t));
        EXPECT_TRUE(std::filesystem::is_regular_file(KitFile(name))) << name;
        for (int offset : {OOB_TYPE_ICON, OOB_TYPE_WINTER_ICON, OOB_TYPE_DESERT_ICON}) {
            // An icon number is the file times 100 plus the shape: 234 means shape 34 of
            // icon0002.shp.
            const int icon = Word(b, offset + 2 * t);
            ASSERT_GE(icon / 100, 1);
            ASSERT_LE(icon / 100, 3);
            // The shape and the two after it must exist, so for shape 34 the file needs at least
            // 37.
            EXPECT_LT(icon % 100 + 2, VfxShapeCount(iconFiles[icon / 100].data()));
            // A negative result means no turret. Otherwise the number splits into file and shape
            // as the icon's does.
            const int turret = KitIconTurretSprite(icon);
            if (turret >= 0) {
                EXPECT_LT(turret % 100 + 2, VfxShapeCount(iconFiles[turret / 100].data()));
            }
        }
    }
    for (const char* flags : {"icon0095.shp", "icon0096.shp", "icon0097.shp", "icon0098.shp"}) {
        const std::vector<uint8_t> table =
            ReadBytes(KitFile(std::string("game data/graphics/") + flags));
        EXPECT_GE(VfxShapeCount(table.data()), 52) << flags;
    }
}

TEST(OobFiles, OobdumpPrintsAFileAndChecksTheFolder) {
    const std::string dump = MakeTempFolder("oobdump") + "/dump.txt";
    // The test stops here if the program fails, since the searches below need its output.
    ASSERT_EQ(RunBuiltProgram("'" + BuiltProgram("oobdump") + "' '" +
                              KitFile(OobFileName(12)).string() + "' > '" + dump + "'"),
              0);
    std::string text;
    for (const std::string& line : ReadLines(dump)) text += line + "\n";
    EXPECT_NE(text.find("M1A1 Abrams"), std::string::npos);
    EXPECT_NE(text.find("FORMATION TEMPLATES"), std::string::npos);
    EXPECT_NE(text.find("Force HQ"), std::string::npos);
    // In this mode oobdump takes the game folder instead of one file, and exit code 0 means the
    // check passed.
    EXPECT_EQ(RunBuiltProgram("'" + BuiltProgram("oobdump") + "' --check '" + SharedGameFolder() +
                              "' > /dev/null"),
              0);
    std::filesystem::remove_all(std::filesystem::path(dump).parent_path());
}

TEST(FlagPictures, EveryEmblemTheFlagTableUsesIsDrawnFromARowOfItsOwn) {
    const KitOutput out{SharedGameFolder(), KitDefaultDataDir()};
    const std::map<int, int> sheet = KitFlagSheetFrames();
    // An empty table would let the loop pass without testing an emblem.
    ASSERT_FALSE(sheet.empty());
    for (const auto& [frame, emblem] : sheet) {
        EXPECT_TRUE(KitHasFlag(out, emblem))
            << "emblem " << emblem << " of flag-sheet frame " << frame;
        for (int state = 0; state < 5; ++state)
            EXPECT_FALSE(DrawFlagButton(out, emblem, state).empty());
    }
    // The map flags and the emblem sheets hold every emblem the table names.
    const std::vector<uint8_t> map97 = ReadBytes(KitFile("game data/graphics/icon0097.shp"));
    const std::vector<uint8_t> map98 = ReadBytes(KitFile("game data/graphics/icon0098.shp"));
    const std::vector<uint8_t> emblems = ReadBytes(KitFile("game data/graphics/icon0095.shp"));
    for (int nation = 1; nation <= 92; ++nation) {
        for (int year : {46, 60, 79, 90, 100, 120}) {
            // Taking off 9700 leaves the shape for icon0097 and 100 plus the shape for icon0098:
            // 9712 gives 12, and 9805 gives 105, shape 5 of the second file.
            const int map = NationFlagIconAt(nation, FLAG_KIND_MAP, 6, year) - 9700;
            EXPECT_LT(map % 100, VfxShapeCount((map < 100 ? map97 : map98).data())) << nation;
            // Emblem numbers carry no file part and index the emblem sheet directly.
            EXPECT_LT(NationFlagIconAt(nation, FLAG_KIND_EMBLEM, 6, year),
                      VfxShapeCount(emblems.data()));
        }
    }
}

// One line to append to a catalogue file, whose path is relative to the data folder. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BrokenCatalogueLine {
    const char* name;
    const char* file;
    const char* line;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter;
// otherwise it would print the struct's raw bytes, which are pointers.
static void PrintTo(const BrokenCatalogueLine& c, std::ostream* os) {
    *os << c.name;
}

// Each case runs the whole kit, so a few that reach the reader's different paths, each a test of
// its own so that the runs go in parallel.
class OobSources : public ::testing::TestWithParam<BrokenCatalogueLine> {};

TEST_P(OobSources, ABrokenCatalogueLineFailsTheKit) {
    const BrokenCatalogueLine& c = GetParam();
    const std::string data = MakeTempFolder("oobdata"), out = MakeTempFolder("oobout");
    // The line is appended to a copy, so the real data folder stays as it is for tests running at
    // the same time.
    std::filesystem::copy(KitDefaultDataDir(), data, std::filesystem::copy_options::recursive);
    // The temporary stream closes at the end of the statement, so the line is on disk before
    // datakit starts.
    std::ofstream(std::filesystem::path(data) / c.file, std::ios::app) << c.line;
    EXPECT_EQ(RunBuiltProgram("'" + BuiltProgram("datakit") + "' --out '" + out + "' --data '" +
                              data + "' 2>/dev/null"),
              1)
        << c.file << ": " << c.line;
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(out);
}

// The first case names a weapon that does not exist; the second makes 60 copy 61 and 61 copy 60, a
// circle without a list to start from.
static constexpr BrokenCatalogueLine kBrokenCatalogueLines[] = {
    {"UnknownWeapon", "oob/units.txt", "bad_tank Bad_Tank 13 w1=no_such_gun:10:10\n"},
    {"NationsCopyingEachOther", "oob/forces.txt",
     "nation 60 like 61 delay 0\nnation 61 like 60 delay 0\n"},
};

INSTANTIATE_TEST_SUITE_P(Lines, OobSources, ::testing::ValuesIn(kBrokenCatalogueLines),
                         [](const auto& info) { return std::string(info.param.name); });
