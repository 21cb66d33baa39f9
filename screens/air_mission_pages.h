// The AIRBORNE and SPOTTERS pages of the support-mission screen: one line of buttons per glider,
// paratroop transport or transport aircraft (landings and paradrops), or per light aircraft
// (observation passes), with paging and the air zone buttons. The support-mission screen builds
// the page into its menu whenever it draws and acts on the clicks (ids of fire_mission_list.h).
#pragma once

#include <cstdint>

struct ButtonMenuRec;

// The AIRBORNE page; returns the number of lines built.
int16_t ChooseLandingZone(ButtonMenuRec* menu, int16_t unit, bool showZones, int16_t shiftUnit,
                          int16_t firstIndex);
// The SPOTTERS page; returns the number of lines built.
int16_t ChooseObservationArea(ButtonMenuRec* menu, int16_t unit, bool showZones, int16_t shiftUnit,
                              int16_t firstIndex);
