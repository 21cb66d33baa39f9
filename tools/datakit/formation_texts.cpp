// Formation texts "game data/text/ftNNNTTT.txt": for every template of the nations with a list
// of their own (not copied from another nation's), its role, years of service and composition,
// read from the nation's compiled order-of-battle file so the text says what the game offers.
// The formation screen shows its "Information" button only where such a text exists.
#include <cstdio>
#include <string>

#include "gamedata/oob_layout.h"
#include "gamedata/unit_classes.h"
#include "tools/datakit/oob_catalogue.h"
#include "tools/datakit/oob_compile.h"
#include "tools/datakit/products.h"

namespace {

const char* const kRoles[6] = {
    "Platoon-level formation", "Headquarters", "Company (platoons under a headquarters)",
    "Company (platoons only)", "Battle group", "Single unit"};
const char* const kGroups[5] = {"by its lead unit", "Armour", "Artillery", "Infantry", "Misc"};

// Combines two bytes, low one first, and the cast makes the result signed: E9 03 gives 1001, FF FF
// gives -1. Offsets are not checked here; WriteFormationTexts checks the image size first.
int Word(const std::vector<uint8_t>& img, int offset) {
    return static_cast<int16_t>(img[offset] | (img[offset + 1] << 8));
}

// Names sit in fixed slots of OOB_NAME_LENGTH bytes. A name that fills its slot has no terminating
// zero; find then returns npos and substr keeps the whole slot.
std::string Name(const std::vector<uint8_t>& img, int base, int index) {
    std::string name(reinterpret_cast<const char*>(&img[base + index * OOB_NAME_LENGTH]),
                     OOB_NAME_LENGTH);
    return name.substr(0, name.find('\0'));
}

// Entries outside 1..OOB_UNIT_TYPES-1 add nothing, so zero and negative words need no test in the
// caller.
void AddTypeLine(std::string* text, const std::vector<uint8_t>& img, int type) {
    if (type < 1 || type >= OOB_UNIT_TYPES) return;
    char line[96];
    std::snprintf(line, sizeof line, "  %-24s %s\n", gUnitClassName[img[OOB_TYPE_CLASS + type]],
                  Name(img, OOB_TYPE_NAME, type).c_str());
    *text += line;
}

std::string FormationText(const std::vector<uint8_t>& img, int t) {
    std::string text = Name(img, OOB_TEMPLATE_NAME, t) + "\n\n";
    const int type = img[OOB_TEMPLATE_TYPE + t], group = img[OOB_TEMPLATE_GROUP + t];
    char line[160];
    std::snprintf(line, sizeof line, "Role: %s, listed under %s.\n", kRoles[type % 6],
                  kGroups[group % 5]);
    text += line;
    // Years are stored as one byte counted from 1900: 44 prints as 1944.
    std::snprintf(line, sizeof line, "In service: %d/%d to %d/%d.\n",
                  img[OOB_TEMPLATE_FIRST_MONTH + t], 1900 + img[OOB_TEMPLATE_FIRST_YEAR + t],
                  img[OOB_TEMPLATE_LAST_MONTH + t], 1900 + img[OOB_TEMPLATE_LAST_YEAR + t]);
    text += line;
    // The modifiers are signed bytes. Without the cast, FB would print as +251 instead of -5.
    const int exp = static_cast<int8_t>(img[OOB_TEMPLATE_EXP_MOD + t]);
    const int morale = static_cast<int8_t>(img[OOB_TEMPLATE_MORALE_MOD + t]);
    if (exp || morale) {
        std::snprintf(line, sizeof line, "Experience %+d, morale %+d.\n", exp, morale);
        text += line;
    }
    text += "\nComposition (the type in service at the battle date is bought):\n";
    for (int i = 0; i < OOB_TEMPLATE_ENTRIES; ++i) {
        // The entries form one table of two-byte words, OOB_TEMPLATE_ENTRIES per template, hence
        // the row times the row length plus i, doubled.
        const int e = Word(img, OOB_TEMPLATE_ENTRY + (t * OOB_TEMPLATE_ENTRIES + i) * 2);
        // A word from 1001 to 1999 names another template, so 1003 lists the units of template 3
        // under its name. Other values go to AddTypeLine as unit types.
        if (e >= 1001 && e < 2000) {
            const int sub = e - 1000;
            text += " " + Name(img, OOB_TEMPLATE_NAME, sub) + ":\n";
            // Only one level is opened. An entry of the inner template is always taken as a unit
            // type, so templates that refer to each other cannot recurse.
            for (int j = 0; j < OOB_TEMPLATE_ENTRIES; ++j)
                AddTypeLine(&text, img,
                            Word(img, OOB_TEMPLATE_ENTRY + (sub * OOB_TEMPLATE_ENTRIES + j) * 2));
        } else {
            AddTypeLine(&text, img, e);
        }
        // Type 5 is the single unit of kRoles: the test comes after the first entry is added, and
        // later slots are ignored.
        if (type == 5) break;
    }
    return text;
}

// One fielded record that is not copied is enough; a nation out of range or with an empty list has
// none.
bool HasOwnList(const KitCatalogueRec& c, int nation) {
    if (nation < 0 || nation >= static_cast<int>(c.fielded.size())) return false;
    for (const KitFieldedRec& f : c.fielded[nation])
        if (!f.copied) return true;
    return false;
}

} // namespace

void WriteFormationTexts(const KitOutput& out) {
    const KitCatalogueRec* catalogue = KitCatalogue(out);
    if (!catalogue) return;
    for (int nation = 0; nation < static_cast<int>(catalogue->fielded.size()); ++nation) {
        if (!HasOwnList(*catalogue, nation)) continue;
        const std::vector<uint8_t>* img = KitOobImage(out, nation);
        // The readers above index the image unchecked, so a short one must be dropped here.
        if (!img || img->size() < static_cast<size_t>(OOB_FILE_BYTES)) continue;
        // Template 0 is skipped, in step with the entry words, whose template references start at
        // 1001.
        for (int t = 1; t < OOB_TEMPLATES; ++t) {
            // An empty name marks an unused slot, which gets no file.
            if ((*img)[OOB_TEMPLATE_NAME + t * OOB_NAME_LENGTH] == 0) continue;
            char path[64];
            std::snprintf(path, sizeof path, "game data/text/ft%03d%03d.txt", nation, t);
            WriteKitText(out, path, FormationText(*img, t));
        }
    }
}
