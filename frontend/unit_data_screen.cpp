// The unit review screen (see unit_data_screen.h): the one unit screen of screens/ in review mode.
#include "frontend/unit_data_screen.h"

#include "screens/unit_info_screen.h"

uint8_t RunUnitDataScreen(int16_t unit) {
    return RunUnitReviewScreen(unit);
}
