// A vehicle's or gun's crew leaves it as a unit of its own: the vehicle stays Abandoned on its
// hex, the crew (type 249 of its order-of-battle file) stands beside it, and the two are linked
// through crewLink. The end of turn, the hit resolution and CarrierHitCasualties call it.
#pragma once

#include <cstdint>

// forced 0: only an immobile unit that is Retreating or Routed; forced 1: any unit that can, then
// suppressionDelta goes to the crew. The crew's index, -1 when nothing happened.
int16_t BailOutCrew(int16_t unit, int16_t forced, int16_t suppressionDelta);
