// The unit record: 261 bytes, 1000 of them in gUnit. The layout is a file format (save block 1),
// so every field's offset is pinned below. Names used for a field elsewhere in the game are listed
// as "alias" in the field's comment.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct UnitRec {
    char name[16];           // NUL-terminated; messages print "%.15s"
    uint8_t unitClass;       // 0..255, index of the class tables
    uint8_t classExtra;      // copied with the class when hardware is copied to like units
    uint16_t icon;           // map icon number (seasonal variants: winterIcon, desertIcon)
    int16_t formation;       // index in gForm
    uint8_t formSlot;        // number within its formation; 0 = the formation's headquarters
    uint8_t rangingShots;    // shots already fired at the current target; 255 with it cleared
    uint8_t lastMoveDir;     // direction 0..5 of its last step; 9 = none
    uint8_t size;            // size class 1..6
    int16_t weapon[4];       // weapon-cache index per slot, -1 none
    uint8_t slotDisabled[4]; // 1 = the slot's weapon is knocked out
    uint8_t slotPresent[4];  // 1 = the slot is active and may fire
    uint8_t slotShots[4];    // shots fired recently per slot; part carries into the next turn
    uint8_t ammo[4][4];      // rounds per [slot][AMMO_*]
    uint8_t armour[9][4];    // [ARMOUR_ROW_*][AMMO_*]; [0][AMMO_HE] is an aircraft's durability
    uint8_t era[9];          // reactive armour per armour row: 0 none, 1..10 blocks, >10 advanced
    uint8_t slope[6];        // alias armourSlope; per face: front, side, rear hull, front, side,
                             // rear turret; 0 when bought (the top plate has no slope byte)
    uint8_t unused113[3];    // kept zero
    uint8_t men;             // men or crew
    uint8_t speed;           // land movement allowance per turn
    uint8_t suppression;     // 0..99
    uint8_t experience;
    uint8_t morale;
    uint8_t status; // UNIT_STATUS_*
    int16_t damage; // accumulated damage (some displays print it unsigned)
    int16_t target; // target unit, -1 none, or TARGET_*
    uint8_t unused126;
    uint8_t fireRange; // fire-range setting in hexes
    uint8_t vision;
    int16_t loadLink; // next unit of its load or reinforcement chain, -1 end
    uint8_t movePointsUsed;
    uint8_t radio;       // 1 = has a radio
    uint8_t fireControl; // above 99 = radar fire control
    int16_t cost;        // point cost (shown unsigned by the scenario utility)
    int16_t leader;      // its leader record (its own index), -1 none
    uint8_t missionX;    // target hex of an artillery or air mission
    uint8_t missionY;
    uint8_t missionDelay;  // counted in sixths of a turn: below 6 the mission is due
    int16_t missionCaller; // alias spotter, missionSpotter
    uint8_t chqLink;       // alias commandContact, radioContact (not FormationRec.radioContact)
    uint8_t smokeAmmo;
    uint8_t carriesBoat; // alias carriesRaft; 1 = an inflatable raft (or a barge, class 48)
    uint16_t picture;    // picture number of its type
    int16_t hullAngle;
    int16_t turretAngle;
    uint8_t hexesMoved;       // alias movedThisTurn; a count
    uint8_t aiBargeState;     // for a barge: the number of units the computer assigned to it
    uint8_t aiArtilleryCount; // alias artilleryMarks
    int16_t aiUnit;           // alias transportPartner; -1 none
    uint8_t aiOrdered;        // alias halted
    uint8_t movedLastTurn;    // hexes moved in its last turn (copied from hexesMoved)
    uint16_t veteranMark;     // 5 or more raises the between-battles floor to 70
    uint8_t changed;          // edited in the scenario editor: hardware kept when rebuilt
    uint8_t oobNation;        // order-of-battle number of its type
    int16_t oobIndex;         // unit-type index in that file; 249 = a crew
    int16_t typeCache;        // unit-type cache index, -1 none
    int16_t secondWeapon[4];  // alias weapon2; -1 each
    int16_t carrier;          // backward link of its load chain, -1 = not carried
    uint8_t inUse;
    uint8_t dugIn;
    uint8_t noReverse; // a vehicle may reverse only while this is 0
    uint8_t offMap;    // 1 = not on the map
    uint8_t core;      // alias refit; 1 = stays with the force between campaign battles
    uint8_t side;      // 0 or 1
    uint8_t rateOfFire;
    uint8_t stabiliser;
    uint8_t rangeFinder;
    uint8_t ew;            // on a vehicle 1, 2 close-in shots; 3, 4 active protection shots
    uint8_t carryCapacity; // hundreds digit = largest size class, value mod 100 = load points
    uint8_t unused188;     // cleared when the unit is set from its type; nothing reads it
    uint8_t carryCost;     // carrying space it needs
    int16_t crewLink;      // a crew's vehicle, a vehicle's bailed-out crew, -1 none
    uint8_t waterSpeed;    // 0 = not amphibious
    uint8_t shotsThisTurn;
    uint8_t hasFired;
    uint8_t survivability;
    uint8_t moveClass;          // MOVE_*
    uint8_t airborne;           // 1 = an air unit (aircraft and helicopter classes), set by class
    uint8_t sheltersPassengers; // alias enclosedCarrier, troopBay
    uint8_t offMapSupport;      // 1 = air strike or off-map artillery unit
    uint8_t offBoard;           // 1 = can fire bombardment missions
    uint8_t landingState;       // alias airLanded; 1 = set down by a landed air unit this turn
    uint8_t isVehicle;          // 1 = its class movement type is not MOVE_FOOT
    uint8_t leavesWreck;        // alias vehicleOrGun, hasCrew; 0 for foot units, teams, air
    uint8_t weaponNation[4];    // order-of-battle number each slot comes from (0 = its own)
    uint8_t weaponIndex[4];     // weapon index in that file per slot
    uint8_t smokeDischargers;   // shots left
    uint8_t airEntry;           // alias airEntryZone, approachDir
    uint8_t airExit;            // alias airExitZone, exitDir
    int16_t heliAltitude;       // HELI_*
    int16_t aiBargeLink;        // the barge the computer assigned it to, 0 none (a unit index)
    uint8_t unitSound;          // movement sound; 0 = chosen by class, size and movement class
    uint8_t slotSound[4];
    uint8_t flagNation;  // alias idTag; nation whose flag its map tag shows, 1..92
    uint8_t auxStatus;   // AUX_*
    uint8_t routMark;    // 223 while a routed unit retreats at the end of turn
    uint8_t bombardMark; // alias programmedTarget; 172 = this phase's target came from
                         // the barrage programme
    uint8_t aiDestX;     // computer destination hex
    uint8_t aiDestY;
    uint8_t reinfTurn;     // reinforcement turn 1..50, 0 none
    uint8_t arrivalChance; // 10..100
    uint8_t arrivalX;
    uint8_t arrivalY;
    uint8_t aiBoardedBarge; // 1 = boarded a barge through the computer's barge loading
    uint8_t unloadedThisTurn;
    uint8_t noAutoLoad; // alias aiBuyTag; never put into transports automatically
    uint8_t unused237;
    uint8_t firedNoMove; // alias firingMovePoints, fireMoveCount; movement points charged
                         // for firing this turn
    int16_t placed;      // 0 or 1, written by the battle-start placement
    int16_t landingX;    // landing hex of a passenger of a landed air unit
    int16_t landingY;
    uint8_t unloadMark;       // alias dismountTag, coreMark; 13 after an unload
    uint8_t dischargersHeld;  // alias smokeDischargersOff, holdDischargers
    uint8_t aiDelay;          // computer move delay
    uint16_t winterIcon;      // 0 = use icon
    uint16_t desertIcon;      // 0 = use icon
    uint8_t casualties;       // alias losses, menLost; men lost in this battle
    uint8_t fireSupportGrade; // alias supportMode; 0 none
    int16_t savedSprite;      // a paradropped unit's own pictures while it shows a parachute
    int16_t savedTurretSprite;
    uint8_t unused258[3];
};

#pragma pack(pop)

#define KORVAN_AT(rec, field, offset)                                                              \
    static_assert(offsetof(rec, field) == (offset), #rec "." #field " offset")

static_assert(sizeof(UnitRec) == 261);
KORVAN_AT(UnitRec, name, 0);
KORVAN_AT(UnitRec, unitClass, 16);
KORVAN_AT(UnitRec, classExtra, 17);
KORVAN_AT(UnitRec, icon, 18);
KORVAN_AT(UnitRec, formation, 20);
KORVAN_AT(UnitRec, formSlot, 22);
KORVAN_AT(UnitRec, rangingShots, 23);
KORVAN_AT(UnitRec, lastMoveDir, 24);
KORVAN_AT(UnitRec, size, 25);
KORVAN_AT(UnitRec, weapon, 26);
KORVAN_AT(UnitRec, slotDisabled, 34);
KORVAN_AT(UnitRec, slotPresent, 38);
KORVAN_AT(UnitRec, slotShots, 42);
KORVAN_AT(UnitRec, ammo, 46);
KORVAN_AT(UnitRec, armour, 62);
KORVAN_AT(UnitRec, era, 98);
KORVAN_AT(UnitRec, slope, 107);
KORVAN_AT(UnitRec, unused113, 113);
KORVAN_AT(UnitRec, men, 116);
KORVAN_AT(UnitRec, speed, 117);
KORVAN_AT(UnitRec, suppression, 118);
KORVAN_AT(UnitRec, experience, 119);
KORVAN_AT(UnitRec, morale, 120);
KORVAN_AT(UnitRec, status, 121);
KORVAN_AT(UnitRec, damage, 122);
KORVAN_AT(UnitRec, target, 124);
KORVAN_AT(UnitRec, unused126, 126);
KORVAN_AT(UnitRec, fireRange, 127);
KORVAN_AT(UnitRec, vision, 128);
KORVAN_AT(UnitRec, loadLink, 129);
KORVAN_AT(UnitRec, movePointsUsed, 131);
KORVAN_AT(UnitRec, radio, 132);
KORVAN_AT(UnitRec, fireControl, 133);
KORVAN_AT(UnitRec, cost, 134);
KORVAN_AT(UnitRec, leader, 136);
KORVAN_AT(UnitRec, missionX, 138);
KORVAN_AT(UnitRec, missionY, 139);
KORVAN_AT(UnitRec, missionDelay, 140);
KORVAN_AT(UnitRec, missionCaller, 141);
KORVAN_AT(UnitRec, chqLink, 143);
KORVAN_AT(UnitRec, smokeAmmo, 144);
KORVAN_AT(UnitRec, carriesBoat, 145);
KORVAN_AT(UnitRec, picture, 146);
KORVAN_AT(UnitRec, hullAngle, 148);
KORVAN_AT(UnitRec, turretAngle, 150);
KORVAN_AT(UnitRec, hexesMoved, 152);
KORVAN_AT(UnitRec, aiBargeState, 153);
KORVAN_AT(UnitRec, aiArtilleryCount, 154);
KORVAN_AT(UnitRec, aiUnit, 155);
KORVAN_AT(UnitRec, aiOrdered, 157);
KORVAN_AT(UnitRec, movedLastTurn, 158);
KORVAN_AT(UnitRec, veteranMark, 159);
KORVAN_AT(UnitRec, changed, 161);
KORVAN_AT(UnitRec, oobNation, 162);
KORVAN_AT(UnitRec, oobIndex, 163);
KORVAN_AT(UnitRec, typeCache, 165);
KORVAN_AT(UnitRec, secondWeapon, 167);
KORVAN_AT(UnitRec, carrier, 175);
KORVAN_AT(UnitRec, inUse, 177);
KORVAN_AT(UnitRec, dugIn, 178);
KORVAN_AT(UnitRec, noReverse, 179);
KORVAN_AT(UnitRec, offMap, 180);
KORVAN_AT(UnitRec, core, 181);
KORVAN_AT(UnitRec, side, 182);
KORVAN_AT(UnitRec, rateOfFire, 183);
KORVAN_AT(UnitRec, stabiliser, 184);
KORVAN_AT(UnitRec, rangeFinder, 185);
KORVAN_AT(UnitRec, ew, 186);
KORVAN_AT(UnitRec, carryCapacity, 187);
KORVAN_AT(UnitRec, unused188, 188);
KORVAN_AT(UnitRec, carryCost, 189);
KORVAN_AT(UnitRec, crewLink, 190);
KORVAN_AT(UnitRec, waterSpeed, 192);
KORVAN_AT(UnitRec, shotsThisTurn, 193);
KORVAN_AT(UnitRec, hasFired, 194);
KORVAN_AT(UnitRec, survivability, 195);
KORVAN_AT(UnitRec, moveClass, 196);
KORVAN_AT(UnitRec, airborne, 197);
KORVAN_AT(UnitRec, sheltersPassengers, 198);
KORVAN_AT(UnitRec, offMapSupport, 199);
KORVAN_AT(UnitRec, offBoard, 200);
KORVAN_AT(UnitRec, landingState, 201);
KORVAN_AT(UnitRec, isVehicle, 202);
KORVAN_AT(UnitRec, leavesWreck, 203);
KORVAN_AT(UnitRec, weaponNation, 204);
KORVAN_AT(UnitRec, weaponIndex, 208);
KORVAN_AT(UnitRec, smokeDischargers, 212);
KORVAN_AT(UnitRec, airEntry, 213);
KORVAN_AT(UnitRec, airExit, 214);
KORVAN_AT(UnitRec, heliAltitude, 215);
KORVAN_AT(UnitRec, aiBargeLink, 217);
KORVAN_AT(UnitRec, unitSound, 219);
KORVAN_AT(UnitRec, slotSound, 220);
KORVAN_AT(UnitRec, flagNation, 224);
KORVAN_AT(UnitRec, auxStatus, 225);
KORVAN_AT(UnitRec, routMark, 226);
KORVAN_AT(UnitRec, bombardMark, 227);
KORVAN_AT(UnitRec, aiDestX, 228);
KORVAN_AT(UnitRec, aiDestY, 229);
KORVAN_AT(UnitRec, reinfTurn, 230);
KORVAN_AT(UnitRec, arrivalChance, 231);
KORVAN_AT(UnitRec, arrivalX, 232);
KORVAN_AT(UnitRec, arrivalY, 233);
KORVAN_AT(UnitRec, aiBoardedBarge, 234);
KORVAN_AT(UnitRec, unloadedThisTurn, 235);
KORVAN_AT(UnitRec, noAutoLoad, 236);
KORVAN_AT(UnitRec, unused237, 237);
KORVAN_AT(UnitRec, firedNoMove, 238);
KORVAN_AT(UnitRec, placed, 239);
KORVAN_AT(UnitRec, landingX, 241);
KORVAN_AT(UnitRec, landingY, 243);
KORVAN_AT(UnitRec, unloadMark, 245);
KORVAN_AT(UnitRec, dischargersHeld, 246);
KORVAN_AT(UnitRec, aiDelay, 247);
KORVAN_AT(UnitRec, winterIcon, 248);
KORVAN_AT(UnitRec, desertIcon, 250);
KORVAN_AT(UnitRec, casualties, 252);
KORVAN_AT(UnitRec, fireSupportGrade, 253);
KORVAN_AT(UnitRec, savedSprite, 254);
KORVAN_AT(UnitRec, savedTurretSprite, 256);
KORVAN_AT(UnitRec, unused258, 258);
