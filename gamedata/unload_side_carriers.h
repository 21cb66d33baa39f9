// Unloading every transport of a side at once: the deployment screen's "Unload all".
#pragma once

// Every carrier of the side puts its passengers down on its hex.
void UnloadSideCarriers(int side);
