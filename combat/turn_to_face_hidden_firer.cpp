// A unit fired on by a firer it cannot see turns toward it. (see turn_to_face_hidden_firer.h)
#include "combat/turn_to_face_hidden_firer.h"

// Not built yet. The unit does not turn.
void TurnToFaceHiddenFirer(int16_t, int16_t) {}
