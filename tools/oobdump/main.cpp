// oobdump: prints an order-of-battle file readably (its weapons, unit types and formation
// templates), or with --check tests the files of a game folder for well-formedness.
//   oobdump FILE.obf...              print each file
//   oobdump --check GAMEFOLDER       check game data/oobs/obat000..092.obf; exit 1 on a problem
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/oob_layout.h"
#include "gamedata/unit_classes.h"
#include "tools/datakit/nation_table.h"
#include "tools/datakit/oob_check.h"
#include "tools/datakit/oob_compile.h"

namespace {

// A file that cannot be opened gives an empty vector, which Dump then rejects by its size.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads a little-endian 16-bit value with its sign: bytes E8 03 give 1000, FF FF give -1. The
// offset is not checked here, so the caller must have made sure of the size.
int Word(const std::vector<uint8_t>& b, int offset) {
    return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8));
}

// The rarity code as the purchase weighs it.
const char* RarityName(int code) {
    switch (code) {
    case 1:
        return "rare";
    case 2:
        return "common";
    case 3:
        return "template";
    default:
        return "ordinary";
    }
}

// A name fills a fixed-length field and may use all of it without a terminator; find then returns
// npos and substr keeps the whole field.
std::string Name(const std::vector<uint8_t>& b, int base, int i) {
    std::string s(reinterpret_cast<const char*>(b.data() + base + i * OOB_NAME_LENGTH),
                  OOB_NAME_LENGTH);
    return s.substr(0, s.find('\0'));
}

void Dump(const std::string& path, const std::vector<uint8_t>& b) {
    // Every table below is read at a fixed offset without further checks, so only an image of
    // exactly this size may pass.
    if (b.size() != OOB_FILE_BYTES) {
        std::printf("%s: %zu bytes, not an order-of-battle file of %d bytes\n", path.c_str(),
                    b.size(), OOB_FILE_BYTES);
        return;
    }
    std::string title(reinterpret_cast<const char*>(b.data()), OOB_TITLE_LENGTH);
    std::printf("%s: %s\n\nWEAPONS\n", path.c_str(), title.substr(0, title.find('\0')).c_str());
    std::printf("  #  name            cls wh  pen:HE  AP SAB HEAT kill:HE AP  acc rng min\n");
    // Number 0 is left out because a 0 in a unit's weapon slot stands for no weapon. Entries whose
    // name starts with a zero byte are unused and skipped, as in the two tables further down.
    for (int w = 1; w < OOB_WEAPONS; ++w) {
        if (b[OOB_WEAPON_NAME + w * OOB_NAME_LENGTH] == 0) continue;
        std::printf(
            "%3d  %-15s %3d %2d  %6d %3d %3d %4d %7d %2d %4d %3d %3d\n", w,
            Name(b, OOB_WEAPON_NAME, w).c_str(), b[OOB_WEAPON_CLASS + w], b[OOB_WEAPON_WARHEAD + w],
            b[OOB_WEAPON_PEN + 2 * w], b[OOB_WEAPON_PEN + 2 * w + 1], b[OOB_WEAPON_SABOT_PEN + w],
            b[OOB_WEAPON_HEAT_PEN + w], b[OOB_WEAPON_KILL + 2 * w], b[OOB_WEAPON_KILL + 2 * w + 1],
            b[OOB_WEAPON_ACCURACY + w], b[OOB_WEAPON_RANGE + w], b[OOB_WEAPON_MIN_RANGE + w]);
    }
    std::printf("\nUNIT TYPES\n");
    std::printf("  #  name            class                 men sz spd  armour F/S/R T:F/S/R top  "
                "cost  service         radio rarity    weapons\n");
    for (int t = 0; t < OOB_UNIT_TYPES; ++t) {
        if (b[OOB_TYPE_NAME + t * OOB_NAME_LENGTH] == 0) continue;
        // Seven bytes in a row for each type, in the order of the heading: three for F/S/R, three
        // for T:F/S/R, then top.
        const uint8_t* a = &b[OOB_TYPE_ARMOUR_AT + t * OOB_TYPE_ARMOUR];
        std::printf(
            "%3d  %-15s %-21.21s %3d %2d %3d  %3d/%3d/%3d %3d/%3d/%3d %3d  %4d  %02d/%d-%02d/%d  "
            "%3d%%  %-8s ",
            t, Name(b, OOB_TYPE_NAME, t).c_str(), gUnitClassName[b[OOB_TYPE_CLASS + t]],
            b[OOB_TYPE_MEN + t], b[OOB_TYPE_SIZE + t], b[OOB_TYPE_SPEED + t], a[0], a[1], a[2],
            a[3], a[4], a[5], a[6], Word(b, OOB_TYPE_COST + 2 * t), b[OOB_TYPE_FIRST_MONTH + t],
            1900 + b[OOB_TYPE_FIRST_YEAR + t], b[OOB_TYPE_LAST_MONTH + t],
            1900 + b[OOB_TYPE_LAST_YEAR + t], OobRadioChance(b[OOB_TYPE_RARITY + t]),
            RarityName(OobRarityCode(b[OOB_TYPE_RARITY + t])));
        for (int s = 0; s < OOB_TYPE_SLOTS; ++s) {
            // Weapons lie OOB_TYPE_SLOTS to a type, and ammunition as a pair of bytes for each
            // slot: slot 1 of type 2 has its pair at (2 * 4 + 1) * 2, bytes 18 and 19 of that
            // table. Numbers outside the weapon table print nothing.
            const int w = b[OOB_TYPE_WEAPON + t * OOB_TYPE_SLOTS + s];
            if (w > 0 && w < OOB_WEAPONS)
                std::printf(" %s(%d/%d)", Name(b, OOB_WEAPON_NAME, w).c_str(),
                            b[OOB_TYPE_AMMO + (t * 4 + s) * 2],
                            b[OOB_TYPE_AMMO + (t * 4 + s) * 2 + 1]);
        }
        std::printf("\n");
    }
    std::printf("\nFORMATION TEMPLATES\n");
    for (int f = 1; f < OOB_TEMPLATES; ++f) {
        if (b[OOB_TEMPLATE_NAME + f * OOB_NAME_LENGTH] == 0) continue;
        // Years are stored as offsets from 1900. The experience and morale modifiers are signed
        // bytes, so a stored 251 prints as -5.
        std::printf("%3d  %-15s type %d group %d  %02d/%d-%02d/%d  exp %+d morale %+d :", f,
                    Name(b, OOB_TEMPLATE_NAME, f).c_str(), b[OOB_TEMPLATE_TYPE + f],
                    b[OOB_TEMPLATE_GROUP + f], b[OOB_TEMPLATE_FIRST_MONTH + f],
                    1900 + b[OOB_TEMPLATE_FIRST_YEAR + f], b[OOB_TEMPLATE_LAST_MONTH + f],
                    1900 + b[OOB_TEMPLATE_LAST_YEAR + f],
                    static_cast<int8_t>(b[OOB_TEMPLATE_EXP_MOD + f]),
                    static_cast<int8_t>(b[OOB_TEMPLATE_MORALE_MOD + f]));
        for (int e = 0; e < OOB_TEMPLATE_ENTRIES; ++e) {
            // An entry from 1000 up refers to another template, 1005 being template 5, and the
            // remainder keeps the index inside the table. A smaller positive one is a unit type,
            // shown by the name of its class; 0 and negative values print nothing.
            const int v = Word(b, OOB_TEMPLATE_ENTRY + (f * OOB_TEMPLATE_ENTRIES + e) * 2);
            if (v >= 1000)
                std::printf(" [%s]",
                            Name(b, OOB_TEMPLATE_NAME, (v - 1000) % OOB_TEMPLATES).c_str());
            else if (v > 0 && v < OOB_UNIT_TYPES)
                std::printf(" %s", gUnitClassName[b[OOB_TYPE_CLASS + v]]);
        }
        std::printf("\n");
    }
}

// Returns the exit code: 2 when the nation table cannot be read, 1 when there was a problem, 0
// when there was none. It goes on after a bad file, so one run lists the problems of all nations.
int Check(const std::string& folder, const std::string& dataDir) {
    std::vector<KitNationRec> nations;
    if (!ReadKitNations(KitOutput{folder, dataDir}, &nations)) return 2;
    int bad = 0;
    for (int n = OOB_FIRST_NATION; n <= OOB_LAST_NATION; ++n) {
        const std::string path = folder + "/" + OobFileName(n);
        // Records are indexed by nation number, so the table must reach OOB_LAST_NATION. The
        // nation's first and last dates go into the check along with the image.
        const KitNationRec& k = nations[n];
        for (const std::string& p : CheckOobImage(
                 ReadFile(path), n, {k.firstMonth, k.firstYear, k.lastMonth, k.lastYear})) {
            std::printf("%s: %s\n", path.c_str(), p.c_str());
            ++bad;
        }
    }
    std::printf("%d problem%s\n", bad, bad == 1 ? "" : "s");
    return bad ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    // The data folder is recognised only directly after the game folder, as --check GAMEFOLDER
    // --data DIR; otherwise the kit's default is used.
    if (argc >= 3 && std::strcmp(argv[1], "--check") == 0)
        return Check(argv[2], argc >= 5 && std::strcmp(argv[3], "--data") == 0
                                  ? argv[4]
                                  : KitDefaultDataDir());
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: oobdump FILE.obf... | oobdump --check GAMEFOLDER [--data DIR]\n");
        return 2;
    }
    // A file of the wrong size gets its own line in the output, and the remaining files are still
    // printed.
    for (int i = 1; i < argc; ++i) Dump(argv[i], ReadFile(argv[i]));
    return 0;
}
