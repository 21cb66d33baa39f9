// What the kit makes of a unit class when a catalogue entry leaves it open: the art kind it is
// drawn as (unit_art.cpp) and its default size (oob_compile.cpp). Keyed by the game's class table;
// the kinds' numbers are the frame groups of the game's icon table (shell/icon_frames.h).
#pragma once

#include <cstdint>

// Art kinds: one sprite group (three frames) each in every icon file.
enum ArtKind {
    ART_TANK,
    ART_LIGHT_TANK,
    ART_RECCE_TANK,
    ART_TRACKED_APC,
    ART_WHEELED_APC,
    ART_IFV,
    ART_HALFTRACK,
    ART_AMPHIB,
    ART_ARMOURED_CAR,
    ART_SCOUT_CAR,
    ART_JEEP,
    ART_TRUCK,
    ART_SP_GUN,
    ART_ROCKET_VEHICLE,
    ART_SPAA,
    ART_SAM_VEHICLE,
    ART_ATGM_VEHICLE,
    ART_TOWED_GUN,
    ART_AA_GUN,
    ART_MORTAR,
    ART_INFANTRY,
    ART_HQ,
    ART_HELICOPTER,
    ART_ATTACK_HELICOPTER,
    ART_JET,
    ART_BOMBER,
    ART_TRANSPORT_PLANE,
    ART_LIGHT_PLANE,
    ART_BOAT,
    ART_BARGE,
    ART_OFFMAP,
    ART_SAM_SITE,
    ART_KINDS
};

// The kind a class is drawn as: its own where the kit gives it one, else by its category.
ArtKind KitClassArtKind(uint8_t unitClass);
// The size (1..6) of a vehicle or aircraft class whose size is not the usual 4; 0 for the rest.
int KitClassDefaultSize(uint8_t unitClass);
