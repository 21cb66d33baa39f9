// Small hex questions the move step and other subsystems share: the direction from one hex to
// another, the facing arc, water, and the removal of every bridge.
#pragma once

#include <cstdint>

int16_t GetHexDirection(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The hex lies within 45 degrees of the unit's facing (its turret's when it has one).
bool IsHexInFacingArc(int16_t unit, int16_t x, int16_t y);
// How far a unit turns toward a hex. The computer and the deployment screen turn the whole unit;
// the orders screen turns it as its kind allows, a little differently toward an empty hex, a seen
// enemy and an enemy it fires at.
struct FacingRuleRec {
    enum : uint8_t { FORT_TURNS, FORT_WITHOUT_TURRET_STAYS, FORT_STAYS } fortifications;
    bool hullFacingIfMobile;       // only a gun or a unit with speed turns its hull facing
    bool hullAngleIfMobile;        // the same for the hull angle
    bool infantryKeepsTurretAngle; // infantry turns no turret angle (its turret facing never turns)
    bool sameHexKeepsAngle;        // a hex under the unit gives the turret angle it has
};
constexpr FacingRuleRec FACE_WHOLE_UNIT{FacingRuleRec::FORT_TURNS, false, false, false, false};
constexpr FacingRuleRec FACE_AS_KIND_ALLOWS{FacingRuleRec::FORT_WITHOUT_TURRET_STAYS, true, true,
                                            true, false};
constexpr FacingRuleRec FACE_SEEN_ENEMY{FacingRuleRec::FORT_WITHOUT_TURRET_STAYS, false, true,
                                        false, false};
constexpr FacingRuleRec FACE_FIRING_AT{FacingRuleRec::FORT_STAYS, true, true, false, true};

// The unit turned toward the hex by the rule: hull facing the direction (GetHexDirection), turret
// facing the same but for infantry, the angles the bearing.
void FaceHex(int16_t unit, int x, int y, const FacingRuleRec& rule = FACE_WHOLE_UNIT);
bool IsWaterHex(int16_t x, int16_t y);
void RemoveAllBridges();
