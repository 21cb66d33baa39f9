// The deployment screen's menu (see deployment_buttons.h).
#include "screens/deployment_buttons.h"

ButtonMenuRec gDeployMenu;
