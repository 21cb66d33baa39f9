// The side styles of the battle's two nations.
#include "frontend/side_styles.h"

// Not built yet. The side styles stay as they are.
void DeriveSideStyles() {}
