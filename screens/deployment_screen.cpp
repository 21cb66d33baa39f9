// The deployment screen (see deployment_screen.h).
#include "screens/deployment_screen.h"

// Not built yet. The units stay where the placement put them.
void RunDeploymentScreen(int) {}

// Not built yet. Nobody digs in.
void DigInSideUnits(int) {}
