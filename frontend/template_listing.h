// Which formation templates the purchase screen lists under a class group, and in which order:
// by the category and class of the template's lead unit, then by index. A pure reading of the
// resident file and the purchase state, so the screen and its tests share it.
#pragma once

#include <cstdint>

constexpr int GROUP_ARMOUR = 1;
constexpr int GROUP_ARTILLERY = 2;
constexpr int GROUP_INFANTRY = 3;
constexpr int GROUP_MISC = 4;
constexpr int GROUP_AIR = 5; // a template byte only: listed under INFANTRY while air strikes last

// The lead unit type of a template: its first type, the second when the first is a barge
// carrier; the first type of the first sub-template when the template starts with one.
int16_t TemplateLeadEntry(int formTemplate);
// True when the template is listed for the side under the group now.
bool IsTemplateListed(int side, int group, int formTemplate);
// The listed templates in the screen's order into out (room for 999); their count.
int ListPurchaseTemplates(int side, int group, int16_t* out);
