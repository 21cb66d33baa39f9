// The report of a unit's new grade (see report_experience_gain.h).
#include "campaign/report_experience_gain.h"

// Not built yet. No report is shown.
void ReportExperienceGain(int16_t) {}
