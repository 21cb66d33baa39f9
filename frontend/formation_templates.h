// Formation templates of the resident order-of-battle file turned into units a side can buy: the
// template and unit-type fields read safely from the file image, the template tests the purchase
// screens and the computer use, the table of types available now, and the list of concrete types
// a template gives at the battle date (gTemplateUnits), which BuyFormation buys from.
#pragma once

#include <cstdint>

#include "gamedata/oob_layout.h"

constexpr int TEMPLATE_UNIT_ENTRIES = 60;

struct TemplateUnitEntryRec {
    int16_t type;         // chosen unit-type index, 0 none
    int16_t group;        // formation number within the purchase: 0 the template's own entries
    int16_t formTemplate; // "template": the template whose name and type the group takes
};

extern TemplateUnitEntryRec gTemplateUnits[TEMPLATE_UNIT_ENTRIES];
extern uint8_t gTypeAvailable[OOB_UNIT_TYPES]; // 1 = the type is available to the side now
extern int16_t gClassBestType[256];            // per class the type the lists show, 0 none

// Fields of the resident file. Template and type indices outside 1..999 read as empty.
struct TemplateFieldsRec {
    char name[OOB_NAME_LENGTH + 1];
    uint8_t nationCode, firstYear, lastYear, group, type, firstMonth, lastMonth;
    int8_t expMod, moraleMod;
    int16_t entry[OOB_TEMPLATE_ENTRIES];
};
TemplateFieldsRec ReadTemplate(int formTemplate);
uint8_t TypeClass(int type);
int16_t TypeCost(int type);
const char* TypeName(int type); // a static buffer, NUL-terminated
int16_t TypePicture(int type);

// A template entry: a unit type 1..999, a sub-template 1..999 (its value less 1000), or neither.
bool IsTypeEntry(int16_t entry);
int SubTemplateOf(int16_t entry); // 0 for anything but a sub-template entry
// The unit types of the template's entries, each sub-template's own types in its place (a
// sub-template's sub-template entries are skipped); at most 100. Returns the count.
int ListTemplateTypes(int formTemplate, bool ownEntriesOnly, int16_t* types);

bool IsTemplateAvailableNow(int formTemplate);
bool TemplateHasHelicopter(int formTemplate);
bool TemplateHasAircraft(int formTemplate);
bool TemplateHasAirStrikeUnit(int formTemplate, bool ownEntriesOnly);
bool TemplateIsAllOffMapSupport(int formTemplate);

// Fills gTypeAvailable and gClassBestType for the side's nation from its file.
void BuildAvailableTypeTable(int side);
// The type the lists show for the template: the best available type of its first type's class.
int16_t GetTemplateLeadType(int formTemplate);
// Fills gTemplateUnits with the types the template gives the side at the battle date; the total
// price of the listed units (support reduction included). Nothing when the side's nation has no
// readable order-of-battle file.
int16_t BuildTemplateUnitList(int formTemplate, int side);
// The price of one listed type for the side under the template's modifiers.
int16_t PriceTemplateType(int type, int side, const TemplateFieldsRec& t);
