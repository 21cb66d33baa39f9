// The two side styles (gMapFlags 0 and 1): which infantry figures, wrecks and effect pictures
// each side's units show, from the styles of the battle's two nations.
#pragma once

// Sets both side styles from the nations in gScenario.
void DeriveSideStyles();
