// The computer's artillery may answer movement it notices on a hex. (see ai_react_bombard_hex.h).
#include "ai/ai_react_bombard_hex.h"

// Not built yet. The computer's artillery does not answer.
void AiReactBombardHex(int16_t, int16_t, int16_t, int16_t) {}
