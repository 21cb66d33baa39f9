// Formation headquarters after losses: each formation's headquarters unit is picked again and its
// members renumbered. Called after a crew is freed, at deployment and by the formation rebuild.
#pragma once

void ReassignFormationHqs();
