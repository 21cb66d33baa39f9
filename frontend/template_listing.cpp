// The purchase screen's template list (see template_listing.h).
#include "frontend/template_listing.h"

#include <algorithm>

#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/battle_date.h"

namespace {

// The group a lead category lists under when the template names none.
constexpr int kCategoryGroup[8] = {
    0,          GROUP_ARMOUR,   GROUP_INFANTRY, GROUP_ARTILLERY, GROUP_INFANTRY, GROUP_INFANTRY,
    GROUP_MISC, GROUP_ARTILLERY};

bool Attacking(int side) {
    return gScenario.mission[side] == MISSION_ASSAULT || gScenario.mission[side] == MISSION_ADVANCE;
}

bool IsBeachLeadClass(int c) {
    return c == 10 || c == 31 || c == 155 || c == 156 || c == 210 || c == 211;
}

bool HasEntries(const TemplateFieldsRec& t) {
    for (int16_t e : t.entry)
        if (e > 0) return true;
    return false;
}

} // namespace

int16_t TemplateLeadEntry(int formTemplate) {
    TemplateFieldsRec t = ReadTemplate(formTemplate);
    // Only one level is followed: if the sub-template's own first entry is no type entry, the
    // result is 0.
    if (const int sub = SubTemplateOf(t.entry[0])) t = ReadTemplate(sub);
    int16_t lead = t.entry[0];
    if (IsTypeEntry(lead) && TypeClass(lead) == UNIT_CLASS_BARGE_CARRIER && IsTypeEntry(t.entry[1]))
        lead = t.entry[1];
    return IsTypeEntry(lead) ? lead : 0;
}

bool IsTemplateListed(int side, int group, int formTemplate) {
    if (side < 0 || side > 1) return false;
    const TemplateFieldsRec t = ReadTemplate(formTemplate);
    if (!HasEntries(t)) return false;
    const bool editor = gMapFlags[MAPFLAG_SCENARIO] != 0;
    const bool airLeft = gAirControl[side] > 0;
    const int lead = TemplateLeadEntry(formTemplate);
    int leadClass = TypeClass(lead);
    int templateGroup = t.group;
    bool byAir = TemplateHasAircraft(formTemplate);
    const bool helicopter = TemplateHasHelicopter(formTemplate);

    // An air template is judged as an infantry one with a substitute lead class. With no air
    // strikes left it is forced to count as aircraft, so the next test drops it outside the
    // editor, save for helicopters in the first core purchase.
    if (templateGroup == GROUP_AIR) {
        if (gExpandCore) return false;
        templateGroup = GROUP_INFANTRY;
        leadClass = airLeft ? 1 : UNIT_CLASS_FIGHTER_BOMBER;
        if (!airLeft) byAir = true;
    }
    if (byAir && !airLeft && !editor) {
        const bool corePurchase = gCamp != 0 && gScenario.battlesFought == 0 && gCorePurchase;
        if (!(corePurchase && helicopter)) return false;
    }
    if (byAir && (gExpandCore || gCorePurchase) && !helicopter) return false;
    // Type 4 templates pass the type test below only for an attacker on a beach, the same case in
    // which other templates with these lead classes are dropped here.
    if (IsBeachLeadClass(leadClass) && gBeach && t.type != 4 && Attacking(side)) return false;
    if (leadClass == UNIT_CLASS_FORTIFICATIONS && gScenario.mission[side] != MISSION_DEFEND)
        return false;
    if ((leadClass == UNIT_CLASS_FORTIFICATIONS || leadClass == UNIT_CLASS_DEMOLITION) &&
        (gExpandCore || gCorePurchase))
        return false;
    if ((t.type == 2 || t.type == 3) && TemplateHasAirStrikeUnit(formTemplate, false)) return false;

    // A group named by the template is final; the lead's category decides only when it is 0.
    if (templateGroup > 0) {
        if (templateGroup != group) return false;
    } else {
        const uint8_t category = gUnitClassCategory[leadClass];
        // The mask keeps the index inside the eight-entry table. Category 0 maps to group 0, which
        // matches none of the screen's groups, so the exceptions below must add what should still
        // appear: fortifications move to MISC, fighter-bombers and class 223 to ARTILLERY.
        bool shown = kCategoryGroup[category & 7] == group;
        if (group == GROUP_MISC && leadClass == UNIT_CLASS_FORTIFICATIONS) shown = true;
        if (group == GROUP_ARMOUR &&
            (leadClass == UNIT_CLASS_FORTIFICATIONS || leadClass == UNIT_CLASS_DEMOLITION ||
             leadClass == UNIT_CLASS_FIGHTER_BOMBER || leadClass == 223))
            shown = false;
        if (group == GROUP_ARTILLERY &&
            (leadClass == UNIT_CLASS_FIGHTER_BOMBER || leadClass == 223))
            shown = true;
        if (!shown) return false;
    }

    // This query writes a global, and only for templates that got past the tests above.
    gSupportModeOn = gSupportMode > 0 && (group == GROUP_ARTILLERY || group == GROUP_MISC);
    if (gSupportModeOn && !TemplateIsAllOffMapSupport(formTemplate)) return false;

    // A first year of 0 counts as 10: year 9 is refused, year 10 meets the lower bound.
    const int firstYear = t.firstYear == 0 ? 10 : t.firstYear;
    const int year = gScenario.year;
    if (!IsDateInRange(t.firstMonth, static_cast<int16_t>(firstYear), t.lastMonth, t.lastYear))
        return false;
    if (t.nationCode != gScenario.nation[side]) return false;
    if (t.type > 3 && !(t.type == 4 && gBeach && Attacking(side))) return false;
    if (year < firstYear || year > t.lastYear) return false;
    return true;
}

int ListPurchaseTemplates(int side, int group, int16_t* out) {
    struct Keyed {
        int category, leadClass;
        int16_t index;
    };
    // The buffer is static, so calls share it and must not overlap. Index 0 is skipped, so n stays
    // below its size.
    static Keyed keyed[OOB_TEMPLATES];
    int n = 0;
    for (int t = 1; t < OOB_TEMPLATES; ++t) {
        if (!IsTemplateListed(side, group, t)) continue;
        // The sort key uses the real lead class, not the substitute that the listing test gives
        // air templates.
        const uint8_t c = TypeClass(TemplateLeadEntry(t));
        keyed[n++] = {gUnitClassCategory[c], c, static_cast<int16_t>(t)};
    }
    // The index breaks ties, so the order is fully determined although std::sort is not stable.
    std::sort(keyed, keyed + n, [](const Keyed& a, const Keyed& b) {
        if (a.category != b.category) return a.category < b.category;
        if (a.leadClass != b.leadClass) return a.leadClass < b.leadClass;
        return a.index < b.index;
    });
    for (int i = 0; i < n; ++i) out[i] = keyed[i].index;
    // Set again here because the loop may end without any template reaching the assignment in
    // IsTemplateListed, which would leave the value of an earlier group.
    gSupportModeOn = gSupportMode > 0 && (group == GROUP_ARTILLERY || group == GROUP_MISC);
    return n;
}
