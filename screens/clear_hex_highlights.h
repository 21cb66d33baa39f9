// Clears the hex highlights the orders screen draws (move range, arcs, paths).
#pragma once

void ClearHexHighlights();
