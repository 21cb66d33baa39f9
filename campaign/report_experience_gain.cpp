// The report of a unit's new grade (see report_experience_gain.h): a framed panel over the map
// with the unit's name, its grade and its badge, held until a key or a second.
#include "campaign/report_experience_gain.h"

#include "campaign/leader_promotion.h"
#include "combat/message_pause.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"

namespace {

struct GradeRec {
    int below; // experience below this
    const char* text;
    int badge; // frame of the action-menu shapes
};
constexpr GradeRec kGrades[] = {
    {50, "and is a green unit\n", 6},
    {80, "and is an average unit\n", 7},
    {100, "and is veteran unit\n", 8},
    {1000, "and is an elite unit\n", 9},
};

const GradeRec& GradeOf(int experience) {
    for (const GradeRec& g : kGrades)
        if (experience < g.below) return g;
    return kGrades[3];
}

} // namespace

void ReportExperienceGain(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || !gPanes[0]) return;
    const UnitRec& u = gUnit[unit];
    gCurrentTextPane = 0;
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    RedrawMapView(0, gCurrentSide);
    DrawFramedReport(160, 30, 450, 190);
    SetTextInk(PALETTE_TEXT);
    gTextBackColour = -1;
    const GradeRec& grade = GradeOf(u.experience);
    PrintTextAt(168, 40, "%s%d> %.15s improves\n\n", GetFormationLetter(u.formation), u.formSlot,
                u.name);
    PrintTextAt(168, 60, "%s", grade.text);
    PrintTextAt(168, 80, "\nExperience : %d\n\n", u.experience);
    if (u.status != UNIT_STATUS_DESTROYED && !u.offMapSupport)
        DrawUnitSideViewPanel(168, 110, unit, 1, 0);
    if (gActionMenuShapes) DrawShapeFrame(gPanes[0], gActionMenuShapes, grade.badge, 380, 40);
    PumpAndPresentPane(PANE_SLOT_FULL);
    DelayMsOrKey(1000);
    DelayScaledByMessageSpeed(500);
}
